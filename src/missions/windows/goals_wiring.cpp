/*
 * Connects the commission logic to the home screen and registers the goal windows as named
 * actions. WireGoals plugs in one Commissions object as the QuestView, through which the offer
 * timer asks for redraws without knowing any window. WireGoals must run before a layout can use
 * the action names.
 */
#include "missions/windows/goals_wiring.h"

#include <memory>

#include "engine/base/state.h"
#include "engine/layout/actions.h"
#include "home/page_parts.h"
#include "home/phone.h"
#include "missions/quests.h"
#include "missions/windows/calendar_window.h"
#include "missions/windows/quest_window.h"
#include "shell/screens.h"

namespace {

class Commissions : public QuestView {
public:
    void RefreshQuestList() override {
        ViewHome::RefreshQuestList();
        RefreshPinboard();
    }
    void QuestCountDown(int seconds_left) override { ViewHome::QuestCountDown(seconds_left); }
    void RefreshPhone() override {
        ViewHome::RefreshPhone();
        RefreshPinboard();
    }

private:
    // The timer runs on every screen, but the pinboard button is updated only while the home page
    // is loaded.
    static void RefreshPinboard() {
        if (ViewManager::IsHomeLoaded()) ViewHome::UpdateQuestBtn();
    }
};

}  // namespace

void WireGoals() {
    Plug<QuestView>(std::make_shared<Commissions>());
    Actions::Register("OpenAchieveWindow", ViewHome::OpenAchieveWindow);
    Actions::Register("OpenRoutineWindow", ViewHome::OpenRoutineWindow);
    Actions::Register("OpenQuestWindow", ViewHome::OpenQuestWindow);
    Actions::Register("QuestCheckNew", ViewHome::QuestCheckNew);
}
