// The page on which a doll is given gifts, and warms to the player.
#include <algorithm>
#include <string>

#include "companions/doll_gifts.h"
#include "companions/dolls.h"
#include "companions/windows/doll_case/pages.h"
#include "core/language.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/widgets/animator.h"
#include "items/item_catalogue.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

// Size of the cover that hides the favour bar when nothing has been earned. ShowFavour narrows it
// to uncover the bar.
constexpr Vec2 kWholeCover{510, 24};
constexpr float kCoverSeconds = 0.7f;
constexpr int kFull = 100;
constexpr int kFondFrom = 40;
// Whole-number division: four stages would give steps of 25, while three would give 33 and a last
// threshold of 99.
constexpr int kPercentPerStage = kFull / DollManager::kFavourStages;
constexpr Color kSelectedGift{0.5f, 0.5f, 0.5f, 1};

// The number chosen of each gift kind, indexed by kind. It is kept as screen state so that the
// click handlers and the redraws all work on the same counts.
struct GiftChoice {
    DollGifts::Selection selection{};
};

DollGifts::Selection& Selection() { return ScreenState<GiftChoice>().selection; }
Node GiftPanel() { return DollCasePart("Favour/giftPanel"); }

// The extra favour is what the chosen gifts would add. The cap keeps a generous selection from
// previewing more than 100.
int FavourPercent(const Doll& doll, int extra = 0) {
    return std::min(kFull, ToInt(DollManager::GetDollFavourPercentage(doll, extra)));
}

// For "Doll_7" the part from the underscore on is kept, so at 40 percent the key is
// "DollLine_7_fond"; at 39 it ends in "shy" and at 100 in "devoted". An ID without an underscore
// would make substr throw.
std::string LineKey(const Doll& doll) {
    const int percent = FavourPercent(doll);
    const char* mood = percent == kFull ? "devoted" : percent >= kFondFrom ? "fond" : "shy";
    return Format("DollLine{0}_{1}", doll.ID.substr(doll.ID.find('_')), mood);
}

void ShowFavour(const Doll& doll, const Node& page) {
    const int percent = FavourPercent(doll);
    const Node bar = page.Find("ScrollView/favour_bar");
    bar.Find("Text").SetText(FavourText(doll));
    // At 25 percent the cover shrinks to 510 * 75 / 100 = 382.5 wide. The running tween is killed
    // first so that two do not pull at the same size.
    const Vec2 cover{kWholeCover.x * static_cast<float>(kFull - percent) / kFull, kWholeCover.y};
    bar.Find("pro").KillTweens().TweenSizeDelta(cover, kCoverSeconds);

    for (int stage = 0; stage < DollManager::kFavourStages; ++stage) {
        const Node row = ListContent(page).Child(stage);
        // Stages count from 0, so the first opens after one full step, not at 0 percent. The list
        // must already hold a row for each stage.
        const int threshold = (stage + 1) * kPercentPerStage;
        row.Find("unlocked").SetActive(percent >= threshold);
        if (percent >= threshold) row.Find("unlocked/text").SetText(DollManager::GetDollBuffDes(doll.ID, stage));
        row.Find("locked").SetActive(percent < threshold);
        row.Find("locked/text").SetText(Format(Language::Get("doll_favour_locked"), threshold));
    }
}

void RefreshDollFavourGiftPanelPreview(const Doll& doll) {
    for (int kind = 0; kind < DollGifts::kKinds; ++kind) {
        const Node slot = GiftPanel().Child(kind);
        const int count = Selection()[kind];
        slot.Find("selectNum").SetActive(count > 0).SetText(std::to_string(count));
        slot.Find("minusBtn").SetActive(count > 0);
        for (const char* part : {"icon", "bg"}) slot.Find(part).SetColor(count > 0 ? kSelectedGift : kWhite);
    }
    GiftPanel().Find("preview/old").SetText(FavourText(doll));
    GiftPanel().Find("preview/new").SetText(Format("{0:D}%", FavourPercent(doll, DollGifts::FavourOf(Selection()))));
}

void PresentGift(const Ref<Doll>& doll, int kind) {
    const Node slot = GiftPanel().Child(kind);
    slot.Find("Num/Text").SetText(NumberText(DollGifts::Held(kind)));
    slot.Find("name").SetText(ItemManager::GetName(DollGifts::ItemId(kind)));
    slot.Find("worth").SetText(Format("+{0}", ItemManager::GetDollFavorItemEffect(kind)));
    // SelectOneMore decides whether another gift of this kind may be added; the preview is redrawn
    // only when it agrees.
    slot.OnClick([doll, kind] {
        if (DollGifts::SelectOneMore(Selection(), kind, *doll)) RefreshDollFavourGiftPanelPreview(*doll);
    });
    slot.Find("minusBtn").OnClick([doll, kind] {
        Selection()[kind] = std::max(0, Selection()[kind] - 1);
        RefreshDollFavourGiftPanelPreview(*doll);
    });
}

void DollFavourGiftPanelSelectAll(const Doll& doll) {
    Selection() = DollGifts::SelectEnough(doll);
    RefreshDollFavourGiftPanelPreview(doll);
}

// The order matters: Doll_favour redraws the page, hides the hearts and clears the selection, so
// the hop and the hearts must come after it. A refused gift leaves the page and the selection as
// they were.
void GiveSelection(const Ref<Doll>& doll, const Node& page) {
    if (!DollGifts::Give(Selection(), *doll)) return;
    Doll_favour(doll);
    page.Find("ca").Get<Animator>().Play("hop");
    page.Find("hearts").Hide().Show();
}

}  // namespace

void Doll_favour(const Ref<Doll>& doll) {
    DollCasePart("Detail").Hide();
    const Node page = DollCasePart("Favour").Show();
    page.Find("BackBtn").OnClick([doll, page] {
        // The cover goes back to full width so that the next visit sweeps from empty. Its tween
        // must stop first, or it would go on resizing the cover. A redraw after a gift skips this,
        // so the bar moves on from where it stood.
        page.Find("ScrollView/favour_bar/pro").KillTweens().SetSizeDelta(kWholeCover);
        page.Hide();
        Doll_detail(doll);
    });
    page.Find("hearts").Hide();
    ShowDollPortrait(*doll, page);
    ShowDollTitle(*doll, page.Find("title"));
    page.Find("says/Text").SetTextKey(LineKey(*doll));
    ShowFavour(*doll, page);

    // Cleared before the slots are drawn, so every visit, and every redraw after a gift, starts
    // from zero and no choice carries over to another doll.
    Selection() = {};
    for (int kind = 0; kind < DollGifts::kKinds; ++kind) PresentGift(doll, kind);
    RefreshDollFavourGiftPanelPreview(*doll);
    GiftPanel().Find("selectAllBtn").OnClick([doll] { DollFavourGiftPanelSelectAll(*doll); });
    // Once the doll needs no more favour the button cannot be pressed.
    const bool wants_more = DollManager::GetFavourNeed(*doll) > 0;
    GiftPanel().Find("giftBtn").SetInteractable(wants_more).OnClick([doll, page] { GiveSelection(doll, page); });
}

}  // namespace ViewHome
