/*
 * Plays short scripts through the conversation manager and checks the window, the figures, the log
 * and the callbacks that result. A well-formed line holds speaker, shown name, number, effect and
 * text, split by #, and the text or each option ends in > and a step counted from the current
 * line. The fixture opens the shell of a new game, and the tests then alternate simulated time
 * with taps, because a tap that comes too early in a line is ignored.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/language.h"
#include "engine/assets/assets.h"
#include "engine/base/state.h"
#include "engine/scene/screens.h"
#include "shell/canvases.h"
#include "shell/dialogue/conversation_manager.h"
#include "shell/dialogue/script.h"
#include "shell/screens.h"
#include "shell/shell_wiring.h"
#include "support/rules.h"
#include "support/sandbox.h"
#include "support/scene.h"

namespace {

using ConversationManager::Next;
using testing::HasSubstr;

class DialogueTest : public testing::Test {
protected:
    // The window is looked up last, since it belongs to the canvas of the opened shell.
    DialogueTest() {
        StartNewGame();
        WireShell();
        OpenShell();
        ConversationManager::Init();
        window = ToolCanvas().Find("AdjustFrame/DialogWindow");
    }

    void Play(std::vector<std::string> lines) {
        ConversationManager::PlayLines(std::move(lines), [this] { ++endings; });
    }
    // Waits past the time in which taps are ignored. A text of one character is fully typed by
    // then, so the tap moves on to the next line.
    void ReadAndTap() const {
        RunFrames(1.1);
        Next();
    }
    std::string Sentence() const { return window.Find("DialogPanel/Text").GetText(); }
    Node Figure(std::string_view speaker) const { return window.Find("ImagePanel").Find(speaker); }

    Node window;
    int endings = 0;
};

TEST_F(DialogueTest, AHastyTapIsIgnoredAndTheNextFinishesTheTyping) {
    const std::string long_sentence(60, 'a');
    // In a text < stands for a comma, so the second line reads "Yes, cat.", and its trailing
    // carriage return must not spoil the step.
    Play({"cat#Orvulan#1#none#" + long_sentence + ">1", "me#x#1#none#Yes< cat.>1\r"});
    RunFrames(0.9);
    // At 0.9 s the tap does nothing and the typing goes on; the one at 1.1 s completes all 60
    // characters without leaving the line.
    Next();
    EXPECT_TRUE(window.Find("DialogPanel/Text").IsTweening());
    RunFrames(0.2);
    Next();
    EXPECT_FALSE(window.Find("DialogPanel/Text").IsTweening());
    EXPECT_EQ(Sentence(), long_sentence);

    Next();
    RunFrames(1.1);
    EXPECT_EQ(Sentence(), "Yes, cat.");
    EXPECT_FALSE(Figure("me").IsActive());
    EXPECT_EQ(endings, 0);
    Next();
    Next();
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(endings, 1);
}

TEST_F(DialogueTest, AChoiceWaitsThenJumpsAndIsLogged) {
    Play({"choose#null#1#none#Stay>1&Go>3", "cat#Orvulan#1#none#one>1", "cat#Orvulan#1#none#two>1",
          "cat#Orvulan#1#none#three>1", "Choose#null#1#none#Bye>1&null>1"});
    ReadAndTap();
    TapOn(window.Find("ChoosePanel/2"));
    EXPECT_FALSE(window.Find("ChoosePanel").IsActive());
    ReadAndTap();
    const Node log = window.Find("LogPanel/ScrollView/Viewport/Content/log");
    EXPECT_EQ(log.GetText(), Language::Get("info_16") + ": Go\n\nOrvulan: three");
    EXPECT_FLOAT_EQ(log.Parent().Size().y, log.PreferredHeight() + 200);

    ReadAndTap();
    EXPECT_TRUE(window.Find("ChoosePanel/1").IsVisible());
    EXPECT_FALSE(window.Find("ChoosePanel/2").IsVisible());
}

TEST_F(DialogueTest, AThirdSpeakerPushesTheOldestOffTheStage) {
    Play({"cat#a#1#none#1>1", "Doll_5#b#1#none#2>1", "nobody#c#1#none#3>1", "Doll_6#d#1#shake#4>1"});
    // Three taps lead to the fourth line. The nobody line takes no place on the stage, so cat is
    // still the oldest when Doll_6 rises from below.
    for (int line = 0; line < 3; ++line) ReadAndTap();
    EXPECT_LT(Figure("Doll_6").AnchoredPosition().y, -1000);
    RunFrames(1);
    EXPECT_FALSE(Figure("cat").IsActive());
    EXPECT_EQ(Figure("Doll_5").Child(0).AnchoredPosition().x, -200);
    EXPECT_FLOAT_EQ(Figure("Doll_5").Scale().x, 0.9f);
    EXPECT_EQ(Figure("Doll_6").Child(0).AnchoredPosition().x, 200);
    EXPECT_EQ(Figure("Doll_6").AnchoredPosition(), Vec2());
}

TEST_F(DialogueTest, FaultsAreLoggedAndNeverLeaveTheCallerWaiting) {
    ConversationManager::PlayScene("no such scene", [this] { ++endings; });
    EXPECT_THAT(TakeLoggedErrors(), HasSubstr("no such scene"));
    // None of these lines can be shown, so the dialogue ends within the call, without a tap. With
    // the unknown scene's ending that makes two.
    Play({"", "cat#a#x#none#bad number>1", "cat#a#1#none#no step", "choose#a#1#none#one option>1"});
    EXPECT_THAT(TakeLoggedErrors(), testing::AllOf(HasSubstr("bad number"), HasSubstr("one option")));
    EXPECT_EQ(endings, 2);
    EXPECT_FALSE(window.IsActive());
}

TEST_F(DialogueTest, OnlyTheLatestDialogueCallsBackAndItMayStartAnother) {
    GameManager::flags().Debug_Mode = true;
    Play({"me#a#1#none#replaced>1"});
    // In debug mode taps count at once, two for each line: the three below finish "first", close
    // it and so start "second", then finish that. Endings stay at 0 because the replaced
    // dialogue's callback is dropped.
    ConversationManager::PlayLines({"me#a#1#none#first>1"}, [this] { Play({"me#a#1#none#second>1"}); });
    for (int tap = 0; tap < 3; ++tap) Next();
    EXPECT_EQ(Sentence(), "second");
    EXPECT_EQ(endings, 0);
    Next();
    EXPECT_EQ(endings, 1);
}

TEST_F(DialogueTest, EveryShippedLineCanBeReadAndEverySpeakerSeen) {
    const auto scenes = ReadScenes(Assets::ReadText("OrvulanConversation").value_or(""));
    ASSERT_FALSE(scenes.empty());
    for (const auto& [name, chinese] : scenes) {
        for (const auto& lines : {chinese, Language::GetConversations("Conversation_" + name)}) {
            for (const std::string& text : lines) {
                const auto line = DialogueLine::Parse(text);
                ASSERT_TRUE(line) << name << ": " << text;
                // The call is made for the lookup alone, to check that the speaker has a figure.
                if (!line->IsChoice() && line->speaker != "nan" && line->speaker != "neighbour") Figure(line->speaker);
            }
        }
    }
}

}  // namespace
