// The content check, on what the game ships. A fault is a logged error, which fails the test.
#include <gtest/gtest.h>

#include "content/checks.h"

namespace {

TEST(ShippedContent, TablesAndTextsAreSound) {
    Content content(ReadTexts(ReadSources("assets/text")));
    CheckCells(content);
    CheckDemands(content);
    CheckAmounts(content);
    CheckNamesInCode(content, ReadSources("src"));
}

TEST(ShippedContent, TheFontsHaveEveryCharacter) {
    for (const char* folder : {"assets/text", "assets/dialogue", "assets/tables", "assets/layouts"}) {
        CheckCharacters(ReadSources(folder));
    }
}

TEST(ShippedContent, LayoutsFindTheirSpritesTextsAndActions) { CheckLayouts(); }

}  // namespace
