// The tutorial's second half: the player is led by the hand to a hero, a mission and the first dream.
#include <vector>

#include "core/game_data.h"
#include "core/notices.h"
#include "dungeon/entering.h"
#include "heroes/windows/hero_choice.h"
#include "heroes/windows/status.h"
#include "home/dream_map.h"
#include "home/home_page.h"
#include "home/results_panel.h"
#include "home/tutorial/steps.h"
#include "home/tutorial/tutorial.h"
#include "items/inventory.h"
#include "missions/mission_catalogue.h"
#include "missions/quests.h"
#include "missions/story.h"
#include "shell/canvases.h"
#include "shell/screens.h"

namespace Tutorial {
namespace {

using ConversationManager::StartConversation;
using ViewManager::StartTutorialIntro;

constexpr int kFirstHeroClass = 0;
constexpr char kGiftClip[] = "MemoryClip_0";
constexpr int kGiftClips = 10;
constexpr int kGiftCoins = 1000;
constexpr char kFirstMission[] = "Mission_0";
constexpr char kFirstDream[] = "Dungeon_0";
constexpr Vec2 kLabelOnFace{0, 6};
constexpr Vec2 kLocationCloseUp{115, 392};

Node HeroChoice() { return FindWindow("StatusWindow/ChooseHeroPanel"); }
Node FirstArea() { return FindWindow("DreamMap-ENV/Map/ScrollView/Viewport/Content/Areas/area0"); }

/// Needed anew after each dialogue, whose end closes the windows of the home page.
void OpenHeroChoice() {
    ViewHome::OpenStatusWindow(false);
    ViewHome::ChooseHeroPanel(0);
}

void PointAtTheHeroCard() {
    FadeVeil(0.5f, 2);
    HighlightOnly("HomePage/BotLine/Chara", GoTo("init18"));
}

void IntroduceTheHeroes() {
    OpenHeroChoice();
    DimAfresh(2);
    StartConversation("tutor_intro_16", GoTo("init19"));
}

void GiveTheMemories() {
    SetVeil(0);
    const Item clips = ItemOf(kGiftClip, kGiftClips);
    // The gifts are granted here, because the panel below only lists things. It lists a copy of
    // the clips and does not mention the 1000 coins.
    DataManager::AddItem(clips);
    DataManager::AddCoin(kGiftCoins);
    ViewHome::ShowInstantClearResult({New<Item>(clips)}, {});
    // This handler closes the panel itself and moves on to init20, instead of taking the usual way
    // from "OkBtn" to a dream's page.
    Highlight("ClaimItemPanel/OkBtn", [] {
        FindWindow("ClaimItemPanel").Hide();
        StartTutorialIntro("init20");
    });
}

void RememberTheKnight() {
    OpenHeroChoice();
    StartConversation("tutor_intro_18", GoTo("init21"));
}

/// Only a rehearsal: the first hero is owned from the start.
void PointAtUnlock() {
    OpenHeroChoice();
    const Node copy = Highlight("StatusWindow/ChooseHeroPanel/frame/unlockBtn", GoTo("init22"));
    // Only the highlighted copy loses its "stone" and has its label moved. The two buttons hidden
    // below are the window's own: init22 shows "statusBtn" again and init23 the other, so a change
    // to this chain must keep both steps or restore the buttons elsewhere.
    copy.Find("stone").Hide();
    copy.Find("Text").SetLocalPosition(kLabelOnFace);
    HeroChoice().Find("frame/statusBtn").Hide();
    HeroChoice().Find("usepanel/btn").Hide();
}

void PointAtSelect() {
    HeroChoice().Find("frame/statusBtn").Show();
    DimAfresh(2);
    const auto select = [] {
        // The hero is chosen before the next step starts, so init23 finds class 0 already
        // selected.
        ViewHome::ChooseHeroDetail(kFirstHeroClass);
        StartTutorialIntro("init23");
    };
    Highlight("StatusWindow/ChooseHeroPanel/usepanel/btn", select).SetTextKey("Select");
}

void LeadOutOfTheChoice() {
    HeroChoice().Find("usepanel/btn").Show();
    Highlight("StatusWindow/ChooseHeroPanel/BackBtn", [] {
        ViewHome::OpenStatusWindow(true);
        StartTutorialIntro("init24");
    });
}

void LeadHome() {
    DimAfresh(2);
    HighlightOnly("StatusWindow/MainPanel/BackBtn", [] {
        // The next step is stored rather than started, because init25 works on the home page,
        // which is only now being opened.
        GameManager::data().toturIndex = "init25";
        ViewManager::HomePage();
    });
}

void PointAtTheMission() {
    GameManager::data().curMission = New<Quest>("");
    GameManager::data().missionIndex = 0;
    // Away from the home screen the step only resets the mission records and asks for the page. It
    // runs again when the page resumes the tutorial, so the lines above must bear being run twice.
    if (!ViewManager::IsHomeLoaded()) return ViewManager::HomePage();
    ShowPlainPanel();
    DimAfresh(1);
    for (const char* path : kOutOfTheStory) ViewHome::HomeRoot().Find(path).Show();
    ViewHome::HomePage(false);
    Highlight("HomePage/BotLine/mission", GoTo("init26"));
}

void StartTheMission() {
    ClearPanel();
    FindWindow("MissionWindow").Hide();
    // `mission` and the record refer to the same Quest, so the point set below reaches the current
    // mission.
    const Ref<Quest> mission = GameManager::data().curMission = New<Quest>(kFirstMission);
    GameManager::CheakIfFinshMission(kFirstMission);
    const std::vector<int> points = QuestManager::GetEmptyPoints(true);
    // With no empty point the quest keeps the `randomPoint` it was created with; front() on an
    // empty vector would be undefined.
    if (!points.empty()) mission->randomPoint = points.front();
    // The page is rebuilt and init27 started only when the dialogue has ended, since that end
    // closes the home page's windows.
    StartConversation(MissionManager::GetStartDialog(kFirstMission), [] {
        ViewHome::HomePage(false);
        StartTutorialIntro("init27");
    });
}

void PointAtAccept() {
    SetVeil(0);
    Highlight("MissionWindow/OkBtn", StartTheMission);
    // Makes the mission current while its window still waits for the tap. StartTheMission then
    // puts a fresh Quest with the same id in its place.
    GameManager::data().curMission = New<Quest>(kFirstMission);
}

/// The copy keeps the bed's own binding, which opens the map.
void PointAtTheBed() {
    FadeVeil(0.5f, 2);
    Highlight("HomePage/bg/HomeBtn-Middle/sleep", GoTo("init28"));
}

void IntroduceTheMap() {
    SetVeil(0);
    StartConversation("tutor_intro_26", GoTo("init29"));
}

void PointAtTheFirstDream() {
    FadeVeil(0.5f, 2);
    PointAt(Copy(FirstArea().Show()), GoTo("init31")).Find("Image").Hide();
}

/// Another way from the map to the dream's page, by the mission's marker. No step leads here.
void PointAtTheLocation() {
    FirstArea().Show();
    SetVeil(0);
    // The map's own marker is hidden and a copy does the moving. The copy's sequences are stopped
    // before the two tweens begin, so that they do not work against each other on it.
    const Node copy = Copy(FindWindow("DreamMap-ENV/Map/content/Location/0-0").Hide()).StopSequences();
    copy.TweenAnchor(kLocationCloseUp, 0.5f);
    copy.TweenScale(1.2f, 0.5f);
    copy.Find("frame").OnClick([] {
        GameManager::data().inMissionDungeon = true;
        StartTutorialIntro("init31");
    });
}

void EnterTheDream() {
    // No row of kSteps is called "null". It is stored before the dungeon is entered, so init31 is
    // no longer the step on record when the screen changes.
    GameManager::data().toturIndex = "null";
    StartTutorialIntro("null");
    GameManager::EnterDungeon(1, true);
}

void PointAtEnter() {
    // The dream's page is opened first, because the button copied below belongs to it.
    ViewHome::OpenDreamDetail(kFirstDream);
    FirstArea().Show();
    FadeVeil(0.5f, 2);
    PointAt(Copy(FindWindow("DreamMap-ENV/DreamDetail/EnterDream")), EnterTheDream, 1.1f);
}

// Ties each step's name to its function. The functions name their own successors, so the order of
// the rows does not set the order of play: init29, for one, goes straight to init31. A renamed
// step must also be changed in the function that leads to it.
constexpr Step kSteps[] = {
    {"init17", PointAtTheHeroCard},   {"init18", IntroduceTheHeroes},
    {"init19", GiveTheMemories},      {"init20", RememberTheKnight},
    {"init21", PointAtUnlock},        {"init22", PointAtSelect},
    {"init23", LeadOutOfTheChoice},   {"init24", LeadHome},  // the home page then resumes the tutorial
    {"init25", PointAtTheMission},    {"init26", PointAtAccept},
    {"init27", PointAtTheBed},        {"init28", IntroduceTheMap},
    {"init29", PointAtTheFirstDream}, {"init30", PointAtTheLocation},
    {"init31", PointAtEnter},
};

}  // namespace

// The span refers to a constant array that lives as long as the program, so a caller may keep it.
std::span<const Step> GuidedSteps() { return kSteps; }

}  // namespace Tutorial
