/*
 * Checks text layout and the renderer down to single characters and pixels. The text tests lay out
 * a TextBlock and compare its lines, sizes, colours or pens. The first renderer tests draw a
 * striped sprite and probe pixels, since the stripe shows how the picture was turned and
 * stretched. The last two keep one window over a series of frames and compare each with the same
 * list drawn from nothing. The order of those frames matters, because each one tests the change
 * from the frame before it.
 */
#include <gtest/gtest.h>

#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_data.h"
#include "engine/gfx/text_layout.h"
#include "support/sandbox.h"

namespace {

constexpr Pixel kBlackPixel{0, 0, 0, 255};
// Channels run blue, green, red, alpha, so red is the third number.
constexpr Pixel kRedPixel{0, 0, 255, 255};
constexpr Pixel kBluePixel{255, 0, 0, 255};
constexpr Rect kWindow{{0, 0}, {100, 100}};

std::vector<std::u32string> LinesOf(const TextBlock& block) {
    std::vector<std::u32string> lines;
    float baseline = -1;
    for (const PlacedCharacter& character : block.layout()->characters) {
        // A new pen height means a new line. The exchange stores the height while comparing it,
        // and the start value of -1 lets the first character open a line as well.
        if (character.pen.y != std::exchange(baseline, character.pen.y)) lines.emplace_back();
        lines.back() += character.code;
    }
    return lines;
}

/// Blue, with a red stripe 4 pixels wide down its left side.
Sprite StripedSprite() {
    Bitmap bitmap(16, 16, kBluePixel);
    // Runs through 64 pixels, 4 to a row, which covers all 16 rows.
    for (int i = 0; i < 4 * 16; ++i) bitmap.At(i % 4, i / 4) = kRedPixel;
    const Files::Path file = Files::SaveDirectory() / "striped.png";
    EXPECT_TRUE(bitmap.SavePng(file));
    return Sprite(std::make_shared<SpriteData>("striped", file, Vec2{16, 16}));
}

Bitmap DrawImage(const ImageDraw& image, const Affine& transform = {}, const Rect& clip = kWindow) {
    // The picture fills the window before the transform applies: 16 pixels become 100, so the
    // stripe is 25 wide unless borders are given.
    return DrawToBitmap({{transform, kWindow, clip, kWhite, image}}, kWindow.Size(), 1);
}

TEST(Text, WrapsAtBlanksAndBetweenIdeographsButNeverBeforePunctuation) {
    const TextStyle style{.size = 40};
    using Lines = std::vector<std::u32string>;
    EXPECT_EQ(LinesOf({"sleep well\ncat", style, {150, 0}}), (Lines{U"sleep ", U"well\n", U"cat"}));
    // Four ideographs of 40 fit into 170, but the comma may not open a line, so 梦 goes down with
    // it.
    EXPECT_EQ(LinesOf({"今晚好梦，猫神", style, {170, 0}}), (Lines{U"今晚好", U"梦，猫神"}));
    EXPECT_EQ(TextBlock("a\nb", style, {}).Size().y, 100);
}

TEST(Text, IdeographsNeitherStandAloneOnTheLastLineNorLeaveTheirPunctuation) {
    const TextStyle style{.size = 40};
    using Lines = std::vector<std::u32string>;
    // Four ideographs fit, so a plain wrap would leave 看 alone on the last line. 梦 is brought down
    // to join it, and punctuation does not count as company. Nothing is moved after a written line
    // break, when two ideographs already stand there, or for Latin words. A word wider than the
    // box is cut between its letters.
    const struct {
        const char* text;
        float width;
        Lines lines;
    } cases[] = {
        {"今晚好梦看。", 170, {U"今晚好", U"梦看。"}},
        {"今晚好梦看！”", 170, {U"今晚好", U"梦看！”"}},
        {"今晚好梦看", 170, {U"今晚好", U"梦看"}},
        {"今晚好梦看。\n猫神", 170, {U"今晚好", U"梦看。\n", U"猫神"}},
        {"今晚好梦\n看。", 170, {U"今晚好梦\n", U"看。"}},
        {"今晚好梦猫看。", 170, {U"今晚好梦", U"猫看。"}},
        {"sleep well cat A.", 180, {U"sleep ", U"well cat ", U"A."}},
        {"Dreamwalker!", 140, {U"Dream", U"walke", U"r!"}},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(LinesOf({text, style, {width, 0}}), lines) << text;
}

TEST(Text, ShrinksRatherThanOverflowOrSplitAWord) {
    // min_size lets the text shrink, which comes before splitting a word. It is also the floor:
    // the essay stops at 20 and overflows.
    const TextStyle style{.size = 40, .min_size = 20};
    const TextBlock word("Dreamwalker", style, {180, 200});
    EXPECT_EQ(LinesOf(word).size(), 1U);
    EXPECT_LT(word.FontSize(), 40);
    EXPECT_FALSE(word.Overflows());
    const TextBlock essay("far too many words for so small a box", style, {100, 30});
    EXPECT_EQ(essay.FontSize(), 20);
    EXPECT_TRUE(essay.Overflows());
}

TEST(Text, MarkupNestsAndStrayBracketsAreText) {
    const TextBlock block("<color=#ff0000ff>a<size=80><color=white>b</color>c</size></color>d", {}, {});
    const auto& characters = block.layout()->characters;
    // Only a, b, c and d count, as tags take no place. Closing a tag brings back the one around
    // it, so c is red again but still 80 large.
    ASSERT_EQ(block.Length(), 4);
    EXPECT_EQ(characters[1].color, kWhite);
    EXPECT_EQ(characters[2].color, kRed);
    EXPECT_EQ(characters[2].size, 80);
    EXPECT_EQ(characters[3].color, std::nullopt);
    EXPECT_EQ(StripMarkup("1 < 2 <b>and</b> <3>"), "1 < 2 and <3>");
}

TEST(Text, GapsWidenLettersAndLines) {
    // Left alignment keeps the start of each line in place, so the gaps can be read directly from
    // the pens.
    const TextStyle plain{.size = 40, .horizontal = HorizontalAlign::Left};
    TextStyle spaced = plain;
    spaced.extra_letter_gap = 10;
    spaced.extra_line_gap = 30;
    const auto pens = [](const TextStyle& style) {
        const TextBlock block("ab\ncd", style, {});
        std::vector<Vec2> pens;
        for (const PlacedCharacter& character : block.layout()->characters) pens.push_back(character.pen);
        return pens;
    };
    const std::vector<Vec2> before = pens(plain);
    const std::vector<Vec2> after = pens(spaced);
    // The line break has a pen too, which puts c at index 3. Pen heights grow downwards, so a
    // wider gap raises the number.
    ASSERT_EQ(after.size(), 5u);
    EXPECT_NEAR(after[1].x - before[1].x, 10, 0.01);
    EXPECT_NEAR(after[3].x, before[3].x, 0.01);  // a new line starts at the left edge again
    EXPECT_NEAR(after[3].y - before[3].y, 30, 0.01);
}

TEST(Renderer, SlicesKeepTheirWidthWhileThePictureStretches) {
    const Sprite sprite = StripedSprite();
    EXPECT_EQ(DrawImage({sprite}).At(10, 50), kRedPixel);
    // With borders of 4 the whole stripe lies in the left edge, which is not stretched: red up to
    // x 3, blue from 4.
    const Bitmap sliced = DrawImage({sprite, {4, 4, 4, 4}});
    EXPECT_EQ(sliced.At(3, 50), kRedPixel);
    EXPECT_EQ(sliced.At(4, 50), kBluePixel);
}

TEST(Renderer, MirrorsTurnsCropsAndClipsWithYUp) {
    const Sprite sprite = StripedSprite();
    // Mirrored about x 100, the stripe lies between 75 and 100.
    EXPECT_EQ(DrawImage({sprite}, Affine::Place({100, 0}, 0, {-1, 1})).At(95, 50), kRedPixel);
    // A quarter turn about the lower right corner lays the stripe along the bottom. Bitmap rows
    // count from the top, so that is near row 95.
    EXPECT_GT(DrawImage({sprite}, Affine::Place({100, 0}, 90, {1, 1})).At(50, 95).r, 240);
    // Showing half of the picture fills only half of the rectangle and does not stretch it, so
    // nothing is drawn at 60.
    EXPECT_EQ(DrawImage({.sprite = sprite, .shown = {{0, 0}, {0.5f, 1}}}).At(60, 50), kBlackPixel);
    // With y up, 0 to 50 is the lower half, so bitmap row 25 stays black and row 75 is drawn.
    const Bitmap lower_half = DrawImage({sprite}, {}, {{0, 0}, {100, 50}});
    EXPECT_EQ(lower_half.At(60, 25), kBlackPixel);
    EXPECT_EQ(lower_half.At(60, 75), kBluePixel);
}

TEST(Renderer, FramesDrawnOnlyWhereTheyChangedLookAsIfDrawnAfresh) {
    OffscreenRenderer window(kWindow.Size());
    const Sprite sprite = StripedSprite();
    const DrawItem stretched{
        Affine::Place({5, 5}, 0, {1, 1}), {{0, 0}, {70, 90}}, kWindow, kWhite.WithAlpha(0.8f), ImageDraw{sprite}};
    const DrawItem shade{{}, {{20, 0}, {100, 60}}, kWindow, Color{1, 0, 0, 0.5f}, ImageDraw{}};
    // Turned by 20 degrees, the picture covers a wider area than its 30 by 30, and that whole area
    // has to be renewed when it moves.
    const auto mover = [&](float x) {
        return DrawItem{Affine::Place({x, 30}, 20, {1, 1}), {{0, 0}, {30, 30}}, kWindow, kWhite, ImageDraw{sprite}};
    };
    // Takes the place of shade halfway through, so an item changes colour without moving while the
    // mover moves in the same frame.
    const DrawItem darker{shade.transform, shade.rect, shade.clip, Color{0, 0, 1, 0.7f}, ImageDraw{}};
    // Over the mover's way: where that is drawn again, the badge must be drawn whole.
    const DrawItem badge{Affine::Place({45, 25}, 0, {1, 1}), {{0, 0}, {37, 23}}, kWindow, kWhite, ImageDraw{sprite}};
    const std::vector<DrawList> frames = {{stretched, shade, mover(0), badge},
                                          {stretched, shade, mover(10), badge},
                                          {stretched, shade, mover(20), badge},
                                          {stretched, shade, mover(30), badge},
                                          {stretched, darker, mover(40), badge},
                                          {stretched, darker, mover(50), badge},
                                          {stretched, darker, mover(60), badge},
                                          {stretched, darker, mover(60), mover(70), badge},
                                          {stretched, darker, mover(60), mover(80), badge},
                                          {stretched, darker, mover(60), mover(90), badge},
                                          {stretched, badge},
                                          {stretched}};
    // A renderer that drew everything afresh each time would pass the pixel comparison too, so the
    // kept items are counted as well.
    size_t most_kept = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Bitmap shown = window.Draw(frames[i], 1);
        most_kept = std::max(most_kept, window.renderer().KeptItems());
        EXPECT_TRUE(shown.pixels == DrawToBitmap(frames[i], kWindow.Size(), 1).pixels) << "frame " << i;
    }
    EXPECT_EQ(most_kept, 3u);

    // A picture that moves by less than a pixel stays as it was drawn, until it crosses into the next pixel.
    for (const float y : {10.0f, 10.2f, 10.4f, 10.6f, 10.8f, 11.6f}) {
        const DrawList list{
            stretched, {Affine::Place({20, y}, 0, {1, 1}), {{0, 0}, {33, 21}}, kWindow, kWhite, ImageDraw{sprite}}};
        EXPECT_TRUE(window.Draw(list, 1).pixels == DrawToBitmap(list, kWindow.Size(), 1).pixels) << "at " << y;
    }
}

TEST(Renderer, TextsDrawnOnlyWhereTheyChangedLookAsIfDrawnAfresh) {
    OffscreenRenderer window(kWindow.Size());
    const Sprite sprite = StripedSprite();
    const DrawItem backdrop{
        Affine::Place({3, 2}, 0, {1, 1}), {{0, 0}, {90, 95}}, kWindow, kWhite.WithAlpha(0.9f), ImageDraw{sprite}};
    const TextStyle style{.size = 20, .outline = 0.09f};
    // Each call lays its text out anew, so the first two frames hold equal but separate gold
    // blocks and must still look the same.
    const auto text = [&](std::string_view value, Vec2 at, float scale = 1, float alpha = 1) {
        return DrawItem{Affine::Place(at, 0, {scale, scale}),
                        {{0, 0}, {60, 30}},
                        kWindow,
                        kWhite.WithAlpha(alpha),
                        TextDraw{TextBlock(value, style, {60, 30})}};
    };
    // Laid out once, as a node's text is until it changes.
    const DrawItem counter = text("12", {20, 60});
    // The box of 60 by 30 grows to 78 by 39 from (5, 35), so the sparks at height 45 and x 0, 20
    // and 40 all touch it.
    const DrawItem zoomed = text("Dream", {5, 35}, 1.3f);
    const auto spark = [&](float x) {
        return DrawItem{Affine::Place({x, 45}, 0, {1, 1}), {{0, 0}, {6, 6}}, kWindow, kWhite, ImageDraw{}};
    };
    const std::vector<DrawList> frames = {{backdrop, counter, text("gold", {10, 10})},
                                          {backdrop, counter, text("gold", {10, 10})},
                                          {backdrop, counter, text("gold", {10.4f, 10})},
                                          {backdrop, counter, text("gold", {11.6f, 10.5f})},
                                          {backdrop, text("13", {20, 60}), text("gold", {11.6f, 10.5f})},
                                          {backdrop, text("13", {20, 60}), text("gold", {15, 12}, 1.2f)},
                                          {backdrop, text("13", {20, 60}), text("gold", {15, 12}, 1.4f, 0.5f)},
                                          {backdrop, text("13", {20, 60}, 1, 0.3f), text("gems", {15, 12})},
                                          // Where a spark passes over part of a zoomed text, that is drawn again whole.
                                          {backdrop, spark(0), zoomed},
                                          {backdrop, spark(20), zoomed},
                                          {backdrop, spark(40), zoomed},
                                          {backdrop, zoomed},
                                          {backdrop}};
    for (size_t i = 0; i < frames.size(); ++i) {
        // The last two frames only take items away, so what lay beneath them must be restored.
        const Bitmap shown = window.Draw(frames[i], 1);
        EXPECT_TRUE(shown.pixels == DrawToBitmap(frames[i], kWindow.Size(), 1).pixels) << "frame " << i;
    }
}

}  // namespace
