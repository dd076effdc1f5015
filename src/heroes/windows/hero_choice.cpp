/*
 * Fills the details of one hero on the page of heroes and offers to use or unlock that hero.
 * ChooseHeroDetail is the entry: it remembers the hero for the screen, resets the frame, binds the
 * buttons and lets ShowOwnership choose between the two offers. The story and the bonds open over
 * these details, and a further call to ChooseHeroDetail closes them both. Since statistics exist
 * for the current hero alone, the preview switches heroes for a moment and switches back.
 */
#include "heroes/windows/hero_choice.h"

#include "core/language.h"
#include "core/player_data.h"
#include "engine/base/format.h"
#include "engine/base/state.h"
#include "heroes/hero_roster.h"
#include "heroes/hero_stats.h"
#include "heroes/talents.h"
#include "heroes/upgrade_checks.h"
#include "heroes/windows/status.h"
#include "home/red_dot_checks.h"
#include "items/item_catalogue.h"
#include "shell/details.h"
#include "shell/item_slots.h"
#include "shell/prices.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

constexpr int kNameSize = 50;
constexpr float kSlideSeconds = 0.3f;
// The frame rests at x 0 and makes room for the story by moving to this place.
constexpr float kFrameBesideStoryX = -500;
constexpr float kBondsShownX = 345;
constexpr float kBondsHiddenX = 1193;

struct ShownHero {
    int hero_class = 0;
};

Node Page() { return StatusWindow().Find("ChooseHeroPanel"); }
Node HeroFrame() { return Page().Find("frame"); }

void SlideFrame(float x) { HeroFrame().KillTweens().TweenAnchorX(x, kSlideSeconds); }

void OpenStory(int hero_class) {
    HeroFrame().Find("StoryPanel").Show().SetText(Language::GetWithCommas(Format("HeroStory_{0}", hero_class)));
    for (const char* part : {"BuffPanel", "des"}) HeroFrame().Find(part).Hide();
    SlideFrame(kFrameBesideStoryX);
    // While the story is open the first press leads back to the details and the next one to the
    // status window. The hero is read from the screen's state at the press and not captured,
    // because the carousel may have moved on meanwhile.
    Page().Find("BackBtn").OnClick([] {
        ChooseHeroDetail(ScreenState<ShownHero>().hero_class);
        Page().Find("BackBtn").OnClick([] { OpenStatusWindow(); });
    });
}

void ToggleBonds(int hero_class) {
    // A slide still under way is stopped first, so that a second tap turns the panel round from
    // where it stands.
    const Node panel = HeroFrame().Find("BuffPanel").KillTweens();
    HeroBuffHelper(panel, hero_class);
    // Sliding out ends at x 1193, and the panel is hidden on arrival. Sliding in starts from there
    // and ends at 345.
    if (panel.IsActive())
        panel.TweenAnchorX(kBondsHiddenX, kSlideSeconds).OnComplete([panel] { panel.Hide(); });
    else
        panel.Show().SetAnchorX(kBondsHiddenX).TweenAnchorX(kBondsShownX, kSlideSeconds);
}

// Statistics are only ever computed for the current hero.
void PreviewStats(int hero_class) {
    const int current = DataManager::CurHero().HeroClass;
    // Nothing between the two changes may leave early, or the player would be left with the
    // previewed hero as the current one.
    GameManager::ChangeHeroTo(hero_class);
    ViewManager::ShowHeroDetailStatus(StatusWindow().Find("HeroDetail"), false);
    GameManager::ChangeHeroTo(current);
}

void OfferUse(int hero_class) {
    const bool current = hero_class == DataManager::CurHero().HeroClass;
    const Node button = Page().Find("usepanel/btn").SetText(Language::Get(current ? "info_71" : "use"));
    ShowAvailable(button, !current, "green");
    // The current hero's button gets no handler at all.
    if (current) return;
    button.OnClick([hero_class] {
        GameManager::ChangeHeroTo(hero_class);
        // Runs whatever the back button is bound to at that moment. Normally that opens the status
        // window; with the story open it returns to the details, which then show this hero as
        // current.
        Page().Find("BackBtn").Press();
    });
}

void OfferUnlock(int hero_class) {
    const Item clips = MemoryClips(hero_class, GameManager::HeroUnlockClips(hero_class));
    const double held = HeldMemoryClips(hero_class);
    const Node clip = Page().Find("usepanel/clip").SetSprite(ViewManager::ItemIconPath(clips));
    clip.Find("name").SetText(ItemManager::GetName(clips.id));
    clip.Find("num").SetText(HeldOfNeeded(held, clips.num));
    ShowAvailable(Page().Find("usepanel/btn").SetText(Language::Get("info_169")), false);

    const Node button = HeroFrame().Find("unlockBtn");
    // The dot speaks for the clips alone: with 30 held of 30 it is lit, whatever the stones come
    // to.
    button.Find("reddot").SetActive(held >= clips.num);
    button.Find("stone").SetText(Format("{0:N0}", TalentManager::StarupStoneCost(hero_class, 1)));
    button.OnClick([hero_class] {
        // After a success the same details are drawn again and now take the owned branch. The
        // card's lock and the red dot also depend on the purchase, so they are refreshed too.
        if (!GameManager::UnlockHero(hero_class)) return;
        ChooseHeroDetail(hero_class);
        ShowHeroLocks();
        CheckHeroClipReddot();
    });
}

// The two groups of nodes are opposites, so each call sets both and nothing remains from the hero
// shown before.
void ShowOwnership(int hero_class) {
    const bool owned = DataManager::IfHaveHero(hero_class);
    for (const char* path : {"frame/statusBtn", "usepanel/hint"}) Page().Find(path).SetActive(owned);
    for (const char* path : {"frame/unlockBtn", "frame/locked", "usepanel/clip", "usepanel/info"})
        Page().Find(path).SetActive(!owned);
    // Tinting with black leaves just the outline of a hero who is not owned.
    Page().Find("frame/mask/ca").SetColor(owned ? kWhite : kBlack);
    // The old click has to go first: neither the current hero nor a locked one binds a new one,
    // and the button would still act for the hero shown earlier.
    Page().Find("usepanel/btn").ClearClicks().SetInteractable(owned);
    owned ? OfferUse(hero_class) : OfferUnlock(hero_class);
}

}  // namespace

void ShowHeroTitle(const Node& title, int hero_class, int name_size) {
    title.Find("career").SetSprite(Format("DmgType/car_{0}", TalentManager::GetCareerType(hero_class)));
    title.Find("name").SetText(TalentManager::GetNameForHeroClass(hero_class, name_size));
}

void ChooseHeroDetail(int hero_class) {
    // Stored first, since the story's back button looks the hero up here.
    ScreenState<ShownHero>().hero_class = hero_class;
    const Node frame = HeroFrame();
    for (const char* picture : {"mask/ca", "ca", "locked"})
        frame.Find(picture).SetSprite(ViewManager::HeroFigurePath(hero_class));
    ShowHeroTitle(frame.Find("Title"), hero_class, kNameSize);
    frame.Find("des").Show().SetText(Language::GetWithCommas(Format("HeroDes_{0}", hero_class)));
    SlideFrame(0);
    for (const char* panel : {"StoryPanel", "BuffPanel"}) frame.Find(panel).Hide();

    frame.Find("StoryBtn").OnClick([hero_class] { OpenStory(hero_class); });
    frame.Find("buffBtn")
        .SetText(Format("{0}:{1}", Language::Get("羁绊等级"), DataManager::GetHeroStar(hero_class)))
        .OnClick([hero_class] { ToggleBonds(hero_class); });
    frame.Find("statusBtn").OnClick([hero_class] { PreviewStats(hero_class); });
    ShowOwnership(hero_class);
}

// Needs one row for each star up to kTopHeroStar, named "buff1" onwards. For a hero with 3 stars,
// bonds 1 to 3 show "frame1" with their effect, and the later ones show "frame2" with the star
// that unlocks them. The other face is hidden each time, as a row changes sides when a star is
// gained.
void HeroBuffHelper(const Node& panel, int hero_class) {
    for (int bond = 1; bond <= kTopHeroStar; ++bond) {
        const Node row = panel.Find(Format("Content/buff{0}", bond));
        const bool reached = DataManager::GetHeroStar(hero_class) >= bond;
        row.Find(reached ? "frame2" : "frame1").Hide();
        const Node face = row.Find(reached ? "frame1" : "frame2").Show();
        face.Find("head").SetText(Format("{0} {1}", Language::Get("羁绊"), bond));
        face.Find("des").SetText(reached ? BondText(hero_class, bond) : Format(Language::Get("UnlockatRank"), bond));
    }
}

}  // namespace ViewHome
