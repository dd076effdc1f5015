// The rooms that hold neither a chest nor a monster.
#include <utility>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/dreams.h"
#include "dungeon/rooms.h"
#include "dungeon/run.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/panels/blessings/blessing_choice.h"
#include "dungeon_view/panels/shops/skill_shop.h"
#include "dungeon_view/screen/page.h"
#include "dungeon_view/screen/rooms/room_objects.h"
#include "engine/base/format.h"
#include "engine/widgets/animator.h"
#include "shell/canvases.h"
#include "shell/effects/effects.h"
#include "shell/widgets/frames.h"

namespace ViewDungeon {
namespace {

/// Something that hovers over the pedestal, and vanishes when it is touched.
struct Apparition {
    const char* name;
    // The child whose Animator runs until the tap, and which then carries the vanishing frames.
    const char* picture;
    const char* vanishing;
    int frames;
    bool backwards;
};

constexpr Apparition kBlessing = {"Buff", "Image", "RoomAnimation/BuffAppear/disappear", 12, true};
constexpr Apparition kEventCard = {"Event", "card", "RoomAnimation/EventDisappear/disappear", 13, false};
// The 12 frames of the blessing take 0.6 seconds, and the 13 of the event card 0.65.
constexpr double kVanishingFrameSeconds = 0.05;
constexpr float kStairsPulseSeconds = 0.8f;

// The pedestal is the treasure chest's object with both its lids hidden, so that only the stand
// remains. Clearing the clicks keeps a chest's handler from an earlier room from answering here.
Node ShowPedestal() {
    const Node pedestal = ShowRoomObject("Treature").ClearClicks();
    pedestal.Find("stand").Show();
    pedestal.Find("close").Hide();
    pedestal.Find("open").Hide();
    return pedestal;
}

// The shared slot is emptied before its action runs. The action therefore runs once, and whatever
// it may put into the slot is not wiped out afterwards.
void ReportVanished() { Run(std::exchange(EventAnimation::PlayOver(), {})); }

void ShowApparition(const Apparition& kind, const Action& on_vanished) {
    const Node pedestal = ShowPedestal();
    // The tap below leaves the object untouchable, shielded and with its Animator off. All three
    // are reset here, because the next room of this kind uses the same object.
    const Node object = ShowRoomObject(kind.name).SetInteractable(true);
    const Node picture = object.Find(kind.picture);
    picture.Get<Animator>().SetEnabled(true);
    object.Find("Shield").Hide();

    // Hiding comes before `on_vanished`, which may redraw the room; the other way round, it could
    // hide what the redraw has just shown.
    const Action finish = [pedestal, object, on_vanished] {
        pedestal.Hide();
        object.Hide();
        on_vanished();
    };
    OnRoomTap(object, [kind, object, picture, finish] {
        // Locked at once, so that a second tap cannot start the vanishing again while it plays.
        object.SetInteractable(false).Find("Shield").Show();
        picture.Get<Animator>().SetEnabled(false);
        // This has to be in place before the frames start, as ReportVanished takes the action from
        // this slot when they end.
        EventAnimation::PlayOver() = finish;
        object.Run(ViewManager::newSpritePlayer(kind.vanishing, kind.frames, picture, ReportVanished, false,
                                                kVanishingFrameSeconds, kind.backwards));
    });
}

void OfferBlessings() {
    const bool opened = ChooseBuffWindow();
    // The blessing is used up whether or not a window has opened, so the result is kept for the
    // check that follows.
    GameManager::UseUpBlessing();
    // No window will close and bring the arrows back.
    if (!opened) RefreshDungeonRoom();
}

void BrowseScrolls() {
    // The room is finished at the tap, before the shop opens, so it does not matter whether the
    // player buys anything.
    GameManager::FinishRoom();
    // The count starts from zero at each stand.
    state().refreshtimes = 0;
    OpenSkillShopWindow(DungeonManager::GetCurRoom());
    RefreshDungeonRoom();
}

/// The rest has already emptied the room, so the fire comes back to die down.
void PutOutFire() {
    // ShowCampfire leaves "loop" visible and "show" hidden. Here they change places, and the
    // frames of "show" run backwards until nothing is left of the fire.
    const Node camp = ShowRoomObject("Camp");
    camp.Find("loop").Hide();
    const Node embers = camp.Find("show").Show();
    embers.Get<SpritePlayer>().PlayBackwards([embers] { embers.Hide(); });
}

void Rest() {
    GameManager::RestAtCampfire();
    PutOutFire();
}

// Handed to the yes-or-no window to replace its button texts with those for resting. It writes
// straight into the shared pop-up, so it is of use only for that window.
void LabelRestChoices() {
    const Node dialog = ToolCanvas().Find("PopUpWindow/Info");
    dialog.Find("OKBtn/Times").SetText(Format("<color=#F99235>({0}/3)</color>", GameManager::data().FireNumOfFreeAd));
    dialog.Find("OKBtn/Text").SetText(Language::Get("info_258"));
    dialog.Find("NoBtn/Image/Text").SetText(Language::Get("info_259"));
}

/// The fire is used up at the tap, whatever the answer, or none, to the question that follows.
void OfferRest() {
    if (!GameManager::SitByCampfire()) return;
    const std::string title = Language::Get("info_31");
    const std::string body = Language::Get("info_32");
    // Without the double rest there is nothing to choose, and a plain message leads to Rest.
    if (!GameManager::CanDoubleRest()) return ViewManager::PopUpInfo(title, body, Rest);
    // PutOutFire is passed along as a callback here, while Rest calls it directly after resting.
    const Action rest_with_video = [] { GameManager::RestAtCampfireWithVideo(PutOutFire); };
    ViewManager::PopUpYesOrNo(title, body, rest_with_video, Rest, LabelRestChoices);
}

}  // namespace

void ShowBlessing() { ShowApparition(kBlessing, OfferBlessings); }

void ShowEventCard() { ShowApparition(kEventCard, GameManager::TurnEventCard); }

void ShowScrollStand() {
    const Node stand = ShowRoomObject("Skill");
    Conjure(stand);
    OnRoomTap(stand, BrowseScrolls);
}

// The fire burns from the start and skips Conjure, because its "show" frames serve for going out.
void ShowCampfire() {
    const Node camp = ShowRoomObject("Camp");
    camp.Find("loop").Show();
    camp.Find("show").Hide();
    OnRoomTap(camp, OfferRest);
}

void ShowStairs() {
    // OnRoomTap would ignore a room that is done, but the stairs must work there too. Only its
    // check for swipes is repeated.
    const Node stairs = ShowRoomObject("Exit").OnClick([] {
        if (state().canOpenContent) GameManager::TakeStairs();
    });
    stairs.Find("Hint").SetTextKey(DungeonManager::IsOnLastFloor() ? "room_hint_wake" : "room_hint_stairs");
    // The old pulse is killed before a new one starts from invisible. It rises for 0.8 seconds,
    // falls for as long, and goes on until it is killed.
    stairs.Find("circle2").KillTweens().SetAlpha(0).TweenAlpha(1, kStairsPulseSeconds).Ease(Ease::Linear).Yoyo();
}

}  // namespace ViewDungeon
