/*
 * Checks a tree of lit marks in which B and C hang under A: how a child's state reaches its
 * parent, how long a registered callback is kept, and how delayed changes outlive a restart.
 * Launch plays the restart by killing the game and loading the table afresh.
 */
#include "core/red_dots.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/save/save_folder.h"
#include "engine/assets/assets.h"
#include "engine/time/frame.h"
#include "support/rules.h"
#include "support/sandbox.h"

namespace {

using RedDotManager::IsLit;
using RedDotManager::UpdateRedDot;

void Launch(double hours_later = 0) {
    Frame::End();
    KillGame();
    Clock::Advance(TimeSpan::FromHours(hours_later));
    Assets::Override("CSV/RedDot", "id,parent\nA,\nB,A\nC,A\n");
    RedDotManager::Init();
}

// The fallback starts with three blanks because substr cuts three characters from whichever text
// it gets.
std::string FileText() {
    Frame::End();
    return SaveFolder::Read(SaveFile::RedDots).value_or("   none").substr(3);
}

TEST(RedDots, AParentIsLitWhileAnyChildIs) {
    Launch();
    UpdateRedDot("undeclared", true);
    EXPECT_EQ(FileText(), "none");

    std::vector<bool> shown;
    RedDotManager::RegisterRedDotUI("A", [&shown](bool lit) {
        shown.push_back(lit);
        return lit;  // gone once it has been put out
    });
    // These four updates make four calls, since A is told again even while it stays lit. The
    // fourth returns false, so lighting A itself goes unheard.
    UpdateRedDot("B", true);
    UpdateRedDot("C", true);
    UpdateRedDot("B", false);
    UpdateRedDot("C", false);
    UpdateRedDot("A", true);
    EXPECT_THAT(shown, testing::ElementsAre(true, true, true, false));
    EXPECT_TRUE(IsLit("A"));
}

TEST(RedDots, BadgesThatAreGoneAreLetGoEvenIfTheirNodeNeverChanges) {
    Launch();
    int asked = 0;
    for (int i = 0; i < 100; ++i) {
        RedDotManager::RegisterRedDotUI("B", [&asked](bool) {
            ++asked;
            return false;  // its screen was unloaded
        });
    }
    // One call means that 99 of the hundred callbacks were dropped while B stayed unchanged.
    asked = 0;
    UpdateRedDot("B", true);
    EXPECT_EQ(asked, 1);
}

TEST(RedDots, TimedChangesRunOnAcrossRestarts) {
    Launch();
    UpdateRedDot("B", true);
    UpdateRedDot("C", true, TimeSpan::FromHours(4));
    UpdateRedDot("B", false, TimeSpan::FromHours(5));
    EXPECT_EQ(FileText(),
              "A;B;@RDM:C;True;04:00:00;01/01/2030 12:00:00;@RDE:B;False;05:00:00;01/01/2030 12:00:00;@RDE:");

    // After 2 hours and 7199 seconds C is one second short of its 4 hours. The later three hours
    // pass with the game down, yet B's change at 5 hours still takes effect.
    Launch(2);
    PassTime(2 * 3600 - 1);
    EXPECT_TRUE(IsLit("B"));
    EXPECT_FALSE(IsLit("C"));
    PassTime(2);
    EXPECT_TRUE(IsLit("C"));
    Launch(3);
    EXPECT_FALSE(IsLit("B"));

    UpdateRedDot("B", true, TimeSpan::FromSeconds(5));
    RedDotManager::Clear();
    PassTime(10);
    EXPECT_EQ(FileText(), "@RDM:");
}

}  // namespace
