/*
 * Draws the commission window from QuestManager's data and turns taps into calls on QuestManager.
 * Redraw rewrites the counter, prices, cards and offer state together, and RefreshQuestList
 * repeats that after a change while keeping the scroll position. An offer travels separately:
 * QuestCheckNew shows it in its own panel, and CloseOffer decides where the player goes after the
 * answer. The cards and panels keep no state of their own, so whatever alters the quests has to be
 * followed by a redraw.
 */
#include "missions/windows/quest_window.h"

#include <string>
#include <utility>
#include <vector>

#include "companions/dolls.h"
#include "companions/windows/doll_case.h"
#include "core/language.h"
#include "core/notices.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "items/inventory.h"
#include "missions/quest_catalogue.h"
#include "missions/quests.h"
#include "missions/windows/reward_slot.h"
#include "shell/canvases.h"
#include "shell/prices.h"
#include "shell/screens.h"
#include "shell/widgets/self_adap_content.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

Node Window() { return FindWindow("QuestWindow"); }

/// The goal's words are followed by `progress`.
void ShowCommission(const Node& frame, const Quest& quest, const std::string& progress) {
    frame.Find("Title").SetText(QuestManager::GetQuestName(quest.ID));
    frame.Find("Dialog").SetText(QuestManager::GetDes(quest.ID));
    frame.Find("Goal").SetText(QuestManager::GetTarget(quest.ID) + progress);
    frame.Find("Goal/employer").SetText(Language::Get("info_223") + DollManager::GetName(quest.employer));
    frame.Find("CA").SetSprite("Doll/head/" + quest.employer);
    ShowStars(frame.Find("Stars"), QuestManager::GetQuestStar(quest.ID));
    FillList(ListContent(frame.Find("Reward")), QuestManager::GetRewardData(quest.ID), PresentReward);
}

// Progress comes from the quest's own feed count, unless the demand names a subject. Then the
// current stock counts, and an item that is not held counts as 0. Holding 3 of 5 gives "(3/5)".
std::string ProgressOf(const Quest& quest) {
    const Demand& demand = QuestManager::dataDict()[quest.ID].demand;
    double reached = quest.feed;
    if (!demand.subject.empty()) {
        const Ref<Item> stack = DataManager::GetItem(demand.subject);
        reached = stack ? stack->num : 0;
    }
    return Format("({0:N0}/{1:S})", reached, NumberText(demand.count));
}

// The yes button is bound at each opening, because one panel serves all the cards and must act on
// the quest whose card was tapped.
void QuestGiveupPanel(const Ref<Quest>& quest) {
    const Node panel = Window().Find("GiveupQuestPanel").Show();
    panel.Find("yesbtn").OnClick([panel, quest] {
        QuestManager::GiveupQuest(quest);
        panel.Hide();
        RefreshQuestList();
    });
}

// A card holds all its faces as children. Hiding the others matters because the same card may have
// shown another face before.
Node ShowFace(const Node& card, const char* name) {
    for (const Node& face : card.Children()) face.SetActive(face.Name() == name);
    return card.Find(name);
}

void FillCommissionCard(const Node& card, const Ref<Quest>& quest) {
    const Node frame = ShowFace(card, "frame");
    const bool finished = QuestManager::IfQuestFinished(*quest);
    ShowCommission(frame, *quest, ProgressOf(*quest));
    // Giving up and finishing exclude each other: a finished quest offers only "Finish". Both
    // callbacks hold the Ref, so they keep their quest even if the list changes.
    frame.Find("GiveUp").SetActive(!finished).OnClick([quest] { QuestGiveupPanel(quest); });
    frame.Find("Finish").SetActive(finished).OnClick([quest] {
        QuestManager::FinishQuest(quest);
        ViewManager::UpdateAllTagUI();
        RefreshQuestList();
    });
}

void FillEmptyCard(const Node& card) {
    const Node button = ShowFace(card, "frame2").Find("btn");
    button.SetTextKey(QuestManager::data().newQuest ? "quest_see_offer" : "quest_ask_now").OnClick([] {
        // Asked again at the tap, since an offer can arrive after the card was drawn. In that case
        // the offer opens instead of the question about paying.
        if (QuestManager::data().newQuest) return QuestCheckNew(false);
        Window().Find("AcceleratePanel").Show();
    });
}

// Builds the cards in a fixed order: accepted quests, empty slots, then one "frame3" card while
// more slots can be had. With 2 quests and 3 slots, resize adds one empty card. It would also cut
// off quests beyond questSlot, so the list must not outgrow the slots.
void ShowCards(ListStart start) {
    const QuestManager::Data& quests = QuestManager::data();
    std::vector<SelfAdapContent::Filler> cards;
    for (const Ref<Quest>& quest : quests.questList)
        cards.emplace_back([quest](Node card) { FillCommissionCard(card, quest); });
    cards.resize(static_cast<size_t>(quests.questSlot), FillEmptyCard);
    if (quests.questSlot < QuestManager::kMaxSlots) cards.emplace_back([](Node card) { ShowFace(card, "frame3"); });
    PresentFillers(Window().Find("ScrollView"), std::move(cards), start);
}

void ShowOfferState() {
    const bool waiting = QuestManager::data().newQuest != nullptr;
    const Node tips = Window().Find("Bot/TimeTips");
    tips.SetTextKey(waiting ? "info_224" : "info_225");
    tips.Find("NewQuest").SetActive(waiting);
    tips.Find("Time").SetActive(!waiting);
    tips.Find("Accelerate").SetActive(!waiting);
    // QuestCountDown fills this bar while time runs. Once an offer waits, the last fill would
    // otherwise stay visible.
    if (waiting) tips.Find("Bar/Pro").SetFill(0);
}

void Redraw(ListStart start) {
    const QuestManager::Data& quests = QuestManager::data();
    Window().Find("QuestCount").SetText(Format(Language::Get("info_222"), quests.questList.size(), quests.questSlot));
    ShowPrice(Window().Find("AddSlotPanel/yesbtn/Price"), Currency::Gem, QuestManager::kSlotPrice);
    ShowPrice(Window().Find("AcceleratePanel/yesbtn/Price"), Currency::Gem, QuestManager::kInstantOfferPrice);
    ShowCards(start);
    ShowOfferState();
}

void BuySlot() {
    // A failed purchase leaves the question open and the list as it was.
    if (!QuestManager::AddSlot()) return;
    RefreshQuestList();
    Window().Find("AddSlotPanel").Hide();
}

// The order of the test matters: GetAQuestNow is called only when no offer is waiting. If it
// fails, the question stays open.
void BuyOffer() {
    // The timer may have brought one for free while the question was open.
    if (!QuestManager::data().newQuest && !QuestManager::GetAQuestNow()) return;
    Window().Find("AcceleratePanel").Hide();
    QuestCheckNew(false);
}

// The way back to the doll case skips the redraw of the quest list.
void CloseOffer(bool is_doll) {
    FindWindow("NewQuestPanel").Hide();
    if (is_doll) return Open_doll_case();
    RefreshQuestList();
}

}  // namespace

void OpenQuestWindow() {
    const Node window = Window().Show();
    // A question left open when the window was last closed would otherwise reappear with it.
    for (const char* question : {"AddSlotPanel", "AcceleratePanel", "GiveupQuestPanel"}) window.Find(question).Hide();
    Redraw(ListStart::Top);
    window.Find("BackBtn").OnClick([window] { window.Hide(); });
    window.Find("AddSlotPanel/yesbtn").OnClick(BuySlot);
    window.Find("AcceleratePanel/yesbtn").OnClick(BuyOffer);
}

void QuestCheckNew(bool is_doll) {
    const Ref<Quest> offer = QuestManager::data().newQuest;
    if (!offer) return;
    const Node frame = FindWindow("NewQuestPanel").Show().Find("quest/frame");
    ShowCommission(frame, *offer, "");
    // The offer is captured here, so the confirmation gives up the quest that was on display, even
    // if newQuest has changed by then.
    frame.Find("GiveUp").OnClick([offer, is_doll] {
        ViewManager::PopUpYesOrNo(Language::Get("info_226"), [offer, is_doll] {
            QuestManager::GiveupQuest(offer);
            CloseOffer(is_doll);
        });
    });
    frame.Find("Accept").OnClick([is_doll] {
        // AcceptQuest takes no argument and works on the manager's own offer. When it refuses, the
        // panel stays open for another answer.
        if (QuestManager::AcceptQuest()) CloseOffer(is_doll);
    });
}

void RefreshQuestList() {
    if (ViewManager::IsHomeLoaded()) Redraw(ListStart::WhereItWas);
}

void QuestCountDown(int seconds_left) {
    if (!ViewManager::IsHomeLoaded()) return;
    const Node tips = Window().Find("Bot/TimeTips");
    const TimeSpan left = TimeSpan::FromSeconds(seconds_left);
    tips.Find("Time").SetText(Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds()));
    // The bar grows as time runs out: 0 with all of kOfferSeconds left, 0.5 at half, 1 at zero.
    // The cast keeps the division from dropping the fraction.
    tips.Find("Bar/Pro").SetFill(1 - static_cast<float>(seconds_left) / QuestManager::kOfferSeconds);
}

}  // namespace ViewHome
