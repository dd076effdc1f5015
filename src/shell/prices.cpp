/*
 * Turns the player's coins, gems and energy into label text and handles paying with the first two.
 * Labels are found by their tag and rewritten together, either when an amount changes or when a
 * node with the refresher comes into view. A payment goes through the player data, whose answer
 * decides between success and a toast, so the colour of a price is only a hint and never the check
 * itself.
 */
#include "shell/prices.h"

#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "engine/scene/stage.h"
#include "items/inventory.h"

namespace {

constexpr Color kAffordable = Color::Hex(0xFFF6E6);
constexpr Color kTooDear = Color::Hex(0xFF6F86);
constexpr float kPunch = 1.2f;
constexpr float kPunchSeconds = 0.2f;

double Held(Currency currency) {
    return currency == Currency::Coin ? DataManager::GetCoinNum() : DataManager::GetGemNum();
}

std::string LabelText(std::string_view tag) {
    // A tag that is neither energy nor coin is read as gems, so a new currency needs its own
    // branch here and in Held.
    if (tag != kEnergyTag) return NumberText(Held(tag == kCoinTag ? Currency::Coin : Currency::Gem));
    const DataManager::Data& player = DataManager::data();
    return Format("{0:S}<size=30>/<color=#F99235>{1:N0}</color></size>",
                  ViewManager::Color_string(NumberText(player.energy)), player.maxEnergy);
}

// A hidden label misses the changes, so it catches up when it is shown.
class CurrencyRefresher : public ComponentOf<CurrencyRefresher> {
    // Updates the labels of all three tags, not just those under this node.
    void OnEnable() override { ViewManager::UpdateAllTagUI(); }
};

}  // namespace

void ShowPrice(const Node& tag, Currency currency, double amount) {
    tag.Find("icon").SetSprite(currency == Currency::Coin ? "UI/icon_coin" : "UI/icon_gem");
    // Holding exactly the price counts as enough.
    ShowAffordable(tag.Find("num").SetText(NumberText(amount)), Held(currency) >= amount);
}

void ShowAffordable(const Node& label, bool affordable) { label.SetColor(affordable ? kAffordable : kTooDear); }

std::string HeldOfNeeded(double held, double needed) {
    // Holding 3 of 5 gives a red 3 before "/5", while 5 of 5 stays plain.
    return Format(held < needed ? "<color=red>{0}</color>/{1}" : "{0}/{1}", held, needed);
}

bool Pay(Currency currency, double amount) {
    const bool coins = currency == Currency::Coin;
    if (coins ? DataManager::SpendCoin(amount) : DataManager::SpendGem(amount)) return true;
    ViewManager::PopUpMessage(Language::Get(coins ? "no_coin" : "no_gem"));
    return false;
}

void AskAndPay(const std::string& question, Currency currency, double amount, const Action& on_paid) {
    // The lambda keeps copies, as the answer comes after this call has returned. The amount is
    // checked on the yes, so `on_paid` is skipped if the player can't pay by then.
    ViewManager::PopUpYesOrNo(question, [=] {
        if (Pay(currency, amount)) Run(on_paid);
    });
}

namespace ViewManager {

std::string Color_string(std::string_view text) {
    // Works on whole characters, since tags put between the bytes of one UTF-8 character would
    // break it.
    const std::u32string characters = DecodeUtf8(text);
    std::string striped;
    for (size_t i = 0; i < characters.size(); ++i) {
        const std::string character = EncodeUtf8(characters.substr(i, 1));
        // In "120" the distances from the end are 3, 2 and 1, so the 1 and the 0 are coloured. In
        // "45" only the 5 is.
        const bool coloured = (characters.size() - i) % 2 == 1;
        striped += coloured ? Format("<color=#F99235>{0}</color>", character) : character;
    }
    return striped;
}

void RefreshCurrencyLabels(std::string_view tag, bool punch) {
    const std::string text = LabelText(tag);
    for (const Node& label : Stage::FindTagged(tag)) {
        label.SetText(text);
        // A label that is still tweening gets its new text but no second punch, so quick changes
        // don't pile up their scaling.
        if (punch && !label.IsTweening()) label.PunchScale(kPunch, kPunchSeconds);
    }
}

void RefreshCurrenciesWhenShown(const Node& node) { node.Add<CurrencyRefresher>(); }

}  // namespace ViewManager
