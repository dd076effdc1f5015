/*
 * Shows the close-up of the front door, as the lock or, once the saved Door_opened flag is set, as
 * the morning behind it. Using the key spends it, sets the flag and fades the morning in, and the
 * end of that fade starts the closing conversation. Without the key the chain just rattles.
 */
#include "home/door.h"

#include <string>
#include <vector>

#include "core/key_value_store.h"
#include "core/language.h"
#include "core/notices.h"
#include "engine/base/format.h"
#include "home/home_page.h"
#include "home/room.h"
#include "items/inventory.h"

namespace ViewHome {
namespace {

constexpr char kKeyId[] = "Item_SP_60";
constexpr Vec2 kDoorCloseUp{639, -235};
constexpr int kFirstLine = 15;
constexpr int kLastLine = 22;
constexpr float kFirstFadeSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr Vec2 kRattle{3, 3};
constexpr float kRattleSeconds = 0.5f;

Node DoorView() { return HomeRoot().Find("LockView"); }

Tween RevealMorning(float seconds) {
    DoorView().Find("Lock").Hide();
    HomeRoot().Find("bg/chain").Hide();
    HomeRoot().Find("bg/cat").Hide();  // she sits in the doorway
    // An earlier fade is stopped first, or it would go on changing the alpha that is set to 0
    // here.
    return DoorView().Find("lalaiye").Show().KillTweens().SetColor(kWhite).SetAlpha(0).TweenAlpha(1, seconds);
}

void TellTheEnding() {
    std::vector<std::string> lines;
    // Both ends count: cat_talk_15 to cat_talk_22 make eight lines.
    for (int line = kFirstLine; line <= kLastLine; ++line) lines.push_back(Language::Get(Format("cat_talk_{0}", line)));
    ConversationManager::StartConversation(lines);
}

void UseKey() {
    DataManager::RemoveItem(ItemOf(kKeyId, 1));
    // Saved before the fade, so the door counts as open even if the animation is never finished.
    DataManager::Zr_SaveInt_InOtherKeyValueSavePairs(PrefKey::Door_opened, 1);
    RevealMorning(kFirstFadeSeconds).OnComplete(TellTheEnding);
}

void RattleChain() {
    ViewManager::PopUpMessage(Language::Get("no_key"));
    // Completing a running shake puts the chain back in place, so quick taps do not push it away
    // bit by bit.
    HomeRoot().Find("bg/chain").CompleteTweens().ShakeAnchor(kRattle, kRattleSeconds);
}

void ShowLock() {
    const bool has_key = DataManager::CheckIfItemEnough(ItemOf(kKeyId, 1));
    DoorView().Find("lalaiye").Hide();
    const Node lock = DoorView().Find("Lock").Show();
    lock.Find("Text").SetText(Language::Get(kKeyId) + (has_key ? " 1 /1" : " 0/1"));
    lock.Find("Button").OnClick(has_key ? UseKey : RattleChain);
}

}  // namespace

bool IsDoorOpen() { return DataManager::Zr_GetInt_InOtherKeyValueSavePairs(PrefKey::Door_opened) != 0; }

void Open_the_door() {
    ZoomRoomTo(kDoorCloseUp);
    ShowHeaderShop(false);
    const Node view = DoorView().Show();
    if (IsDoorOpen())
        RevealMorning(kFadeSeconds);
    else
        ShowLock();
    view.Find("lalaiye").OnClick([] { ViewManager::PopUpInfo("", Language::Get("info_213")); });
    view.Find("BackBtn").OnClick([view] {
        view.Hide();
        // RevealMorning may have hidden the cat for the close-up, so leaving brings her back.
        HomeRoot().Find("bg/cat").Show();
        ZoomRoomBack();
    });
}

}  // namespace ViewHome
