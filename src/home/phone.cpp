/*
 * Opens the phone window and fills in its errands: a line for the current mission, then the quests
 * taken. Opening shows the window, hides the header and goes through the same refresh that can
 * also be called on its own. The refresh stops early when the home screen is not loaded; otherwise
 * it writes the texts and then reruns four red-dot checks.
 */
#include "home/phone.h"

#include <string>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/entering.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "home/red_dot_checks.h"
#include "missions/mission_progress.h"
#include "missions/quest_catalogue.h"
#include "missions/quests.h"
#include "shell/canvases.h"
#include "shell/screens.h"

namespace ViewHome {
namespace {

/// The progress goes on a line of its own after a name of this many characters.
constexpr size_t kLongName = 6;

std::string MissionLine() {
    if (!GameManager::HasMission()) return Language::Get(GameManager::IsStoryOver() ? "no_mission" : "check_mission");
    const std::string& id = GameManager::data().curMission->ID;
    const std::string name = MissionManager::GetMissonName(id);
    // The length is counted in decoded characters, not bytes: six Chinese characters of 3 bytes
    // each break the line, while two of them, also 6 bytes, do not.
    return name + (DecodeUtf8(name).size() >= kLongName ? "\n" : "") + GameManager::MissionProgress(id);
}

void PresentQuests(const Node& card) {
    const auto& accepted = QuestManager::data().questList;
    card.Find("Text").SetText(Language::Get("info_188") + Format("(<color=#F99235>{0:N0}</color>/{1:N0})",
                                                                 accepted.size(), QuestManager::data().questSlot));
    card.Find("q1").SetText(accepted.empty() ? Language::Get("info_187") : QuestManager::GetQuestName(accepted[0]->ID));
    // Only the first two quests have a line. The second is switched off unless there are at least
    // two, which also guards the read of accepted[1].
    const Node second = card.Find("q2").SetActive(accepted.size() > 1);
    if (second.IsActive()) second.SetText(QuestManager::GetQuestName(accepted[1]->ID));
}

}  // namespace

void OpenPhoneWindow() {
    FindWindow("PhoneWindow").Show().Find("ScrollableContents/Panel/Page1/anonymous/Lock").Hide();
    FindWindow("Header").Hide();
    ViewManager::UpdateAllTagUI();
    RefreshPhone();
    GameManager::Unload_supply_item();
}

void RefreshPhone() {
    if (!ViewManager::IsHomeLoaded()) return;
    const Node contents = FindWindow("PhoneWindow/Contents");
    contents.Find("mission/des").SetText(MissionLine());
    PresentQuests(contents.Find("Quest"));
    Cat_check_reddot();
    Check_equip_reddot();
    CheckDollReddot();
    CheckHeroClipReddot();
}

}  // namespace ViewHome
