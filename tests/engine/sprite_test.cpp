/*
 * Checks bitmaps and sprites by drawing and reading real pixels. The bitmap tests halve small
 * pictures in memory, then hold the reader that halves while it loads against a load followed by a
 * halving. The sprite tests build sprites over PNG files in the save directory, draw them to a
 * bitmap and look at single pixels, so a sprite counts as read when its colour shows. The last
 * test follows weak pointers through screen changes to see when sprite data is let go.
 */
#include <array>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/base/numbers.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_data.h"
#include "engine/scene/screens.h"
#include "support/sandbox.h"
#include "support/scene.h"

namespace {

// The strong handle lives only inside this function, so the caller watches the data without
// keeping it alive. A failed lookup returns an empty weak pointer, which also counts as expired.
// The expectation here is what stops a missing sprite from passing later as one that was released.
std::weak_ptr<SpriteData> Watch(std::string_view path) {
    const Sprite sprite = Sprites::TryGet(path);
    EXPECT_TRUE(sprite) << path;
    return sprite ? sprite.data()->weak_from_this() : std::weak_ptr<SpriteData>();
}

// The load is held until activation is allowed, and the frames after that let the change of screen
// take place. Without them the old screen would still be up when the caller looks.
void SwitchTo(std::string_view screen) {
    Screens::LoadHeld(screen, {});
    Screens::AllowActivation();
    RunFrames();
}

TEST(Bitmaps, HalveByMeansInWhichEachColourCountsAsMuchAsItShows) {
    // Blue, green, red, alpha. Row 0 holds the first two of each case, row 1 the other two.
    struct Case {
        std::array<Pixel, 4> quad;
        Pixel mean;
    };
    // Colours are weighted by alpha and cut down to whole numbers, while alpha is a plain mean
    // rounded to the nearest. In the third case blue is 200 * 255 / 306 = 166.7, so 166, and green
    // is 200 * 51 / 306 = 33.3, so 33. Its alpha is 306 / 4 = 76.5, so 77. Four clear pixels have
    // no weight to divide by and give the empty pixel, whatever colours they hid.
    const Case cases[] = {
        {{{{0, 10, 255, 255}, {1, 20, 255, 255}, {2, 30, 0, 255}, {3, 41, 0, 255}}}, {1, 25, 127, 255}},
        {{{{40, 0, 0, 90}, {0, 40, 0, 90}, {0, 0, 40, 90}, {40, 40, 40, 90}}}, {20, 20, 20, 90}},
        {{{{200, 0, 0, 255}, {0, 200, 0, 51}, {9, 9, 9, 0}, {9, 9, 9, 0}}}, {166, 33, 0, 77}},
        {{{{9, 9, 9, 0}, {7, 7, 7, 0}, {5, 5, 5, 0}, {3, 3, 3, 0}}}, {}},
    };
    Bitmap quads(2 * std::size(cases), 2);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Case i fills columns 2i and 2i + 1, so halving keeps the cases apart: corner 3 of case 1
        // lies at column 3, row 1 and ends in pixel 1 of the result.
        for (int corner = 0; corner < 4; ++corner) quads.At(2 * i + corner % 2, corner / 2) = cases[i].quad[corner];
    }
    const Bitmap half = quads.Halved();
    // Asserted rather than expected, because the loop below reads a pixel for each case and would
    // run outside a narrower bitmap.
    ASSERT_EQ(half.width, std::ssize(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Pixel got = half.At(i, 0);
        const Pixel& want = cases[i].mean;
        // The unary plus turns the byte channels into ints, which print as numbers and not as
        // characters.
        EXPECT_EQ(got, want) << "case " << i << ": " << +got.b << " " << +got.g << " " << +got.r << " " << +got.a;
    }

    // An odd row or column is averaged with itself.
    Bitmap odd(3, 1, {10, 10, 10, 255});
    // Column 2 has no partner. Had it been mixed with column 1 or with nothing, the 50, 60, 70
    // expected below would come out darker.
    odd.At(2, 0) = {50, 60, 70, 255};
    const Bitmap odd_half = odd.Halved();
    ASSERT_EQ(odd_half.width, 2);
    EXPECT_EQ(odd_half.At(1, 0), (Pixel{50, 60, 70, 255}));
}

TEST(Bitmaps, ReadHalvedAsTheyWouldBeReadAndThenHalvedButNeverWhenDamaged) {
    // Odd sides, and every kind of pixel: opaque, clear, and half seen.
    Bitmap whole(7, 5);
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            const auto value = [&](int factor) { return static_cast<uint8_t>((x * factor + y * 31) % 256); };
            // Clear pixels keep a colour of their own here, so a reader that forgot to weigh by
            // alpha would let it leak into the result.
            whole.At(x, y) = {value(37), value(53), value(71), static_cast<uint8_t>((x + y) % 3 == 0 ? 0 : value(97))};
        }
    }
    const Files::Path file = Files::SaveDirectory() / "whole.png";
    ASSERT_TRUE(whole.SavePng(file));
    const std::optional<Bitmap> half = Bitmap::LoadPngHalved(file);
    ASSERT_TRUE(half);
    // Compared with the file read back, not with the bitmap in memory, so anything that saving
    // does to the pixels touches both sides alike.
    const Bitmap expected = Bitmap::LoadPng(file)->Halved();
    EXPECT_EQ(half->width, expected.width);
    EXPECT_EQ(half->height, expected.height);
    EXPECT_EQ(half->pixels, expected.pixels);

    const std::string bytes = *Files::Read(file);
    // The second cut is the subtle one: a PNG ends in a 12-byte closing chunk, so losing 20 bytes
    // also bites into the chunk before it, though nearly the whole picture is there.
    for (const size_t kept : {bytes.size() / 2, bytes.size() - 20}) {
        const Files::Path cut = Files::SaveDirectory() / "cut.png";
        ASSERT_TRUE(Files::Write(cut, bytes.substr(0, kept)));
        EXPECT_FALSE(Bitmap::LoadPngHalved(cut)) << kept << " of " << bytes.size() << " bytes";
    }
    EXPECT_FALSE(Bitmap::LoadPngHalved(Files::SaveDirectory() / "missing.png"));
}

TEST(Sprites, ReadTheirPixelsOnlyWhenFirstDrawn) {
    // Known by its size alone, the sprite is made before its file exists: drawing it is what reads the pixels.
    const Files::Path file = Files::SaveDirectory() / "late.png";
    const Sprite sprite(std::make_shared<SpriteData>("late", file, Vec2{8, 8}));
    ASSERT_TRUE(Bitmap(8, 8, Pixel{0, 0, 255, 255}).SavePng(file));
    const Bitmap drawn =
        DrawToBitmap({{{}, {{0, 0}, {8, 8}}, {{0, 0}, {8, 8}}, kWhite, ImageDraw{.sprite = sprite}}}, {8, 8}, 1);
    // Pixels list blue first, so the saved colour is red. Testing blue as well catches swapped
    // channels.
    EXPECT_EQ(drawn.At(4, 4).r, 255);
    EXPECT_EQ(drawn.At(4, 4).b, 0);
}

TEST(Sprites, NewInOneFrameAreReadSideBySideYetDrawnAsEachAlone) {
    // A small picture, a large one shrunk to an eighth, and one whose file is missing, side by side in one frame.
    struct Case {
        Pixel colour;
        int side;
        Rect rect;
    };
    // An alpha of zero marks the case whose file is never written. The third picture is 640 wide
    // and is drawn 80 wide.
    const Case cases[] = {{{255, 0, 0, 255}, 8, {{0, 0}, {8, 8}}},
                          {{0, 255, 0, 255}, 8, {{8, 0}, {16, 8}}},
                          {{0, 0, 255, 255}, 640, {{16, 0}, {96, 80}}},
                          {{}, 8, {{0, 8}, {8, 16}}}};
    DrawList together;
    std::vector<DrawList> alone;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& each = cases[i];
        const Files::Path file = Files::SaveDirectory() / fmt::format("{}.png", i);
        if (each.colour.a > 0) {
            ASSERT_TRUE(Bitmap(each.side, each.side, each.colour).SavePng(file));
        }
        const auto side = static_cast<float>(each.side);
        // The file's stem becomes the sprite's name, which is how the missing one turns up as "3"
        // in the logged error.
        const Sprite sprite(std::make_shared<SpriteData>(file.stem(), file, Vec2{side, side}));
        const DrawItem item{{}, each.rect, {{0, 0}, {96, 80}}, kWhite, ImageDraw{.sprite = sprite}};
        together.push_back(item);
        alone.push_back({item});
    }
    const Bitmap all = DrawToBitmap(together, {96, 80}, 1);
    // The exact text also shows that the three good files logged nothing and that the missing one
    // was reported once.
    EXPECT_EQ(TakeLoggedErrors(), "cannot read sprite \"3\"\n");
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Vec2 middle = cases[i].rect.Center();
        // Rects measure y upwards and bitmap rows run down, hence the 80 - y: the centre of the
        // last rect, (4, 12), is read at row 68.
        const Pixel drawn = DrawToBitmap(alone[i], {96, 80}, 1).At(ToInt(middle.x), ToInt(80 - middle.y));
        const Pixel among = all.At(ToInt(middle.x), ToInt(80 - middle.y));
        EXPECT_EQ(std::tie(among.r, among.g, among.b), std::tie(drawn.r, drawn.g, drawn.b)) << i;
        if (cases[i].colour.a > 0) {
            // The three colours have one full channel and two empty ones, so a sum of 255 rules
            // out a sprite that was left undrawn or blended. Equality with the lone drawing would
            // not, since both could be blank.
            EXPECT_EQ(among.r + among.g + among.b, 255) << i;
        }
    }
    TakeLoggedErrors();
}

TEST(Sprites, LeaveWithTheScreenThatShowedThemUnlessAPersistentCanvasStillDoes) {
    Assets::Override("layouts/shelf/screen.xml", R"(<canvas name="Main"><image sprite="UI/panel"/></canvas>)");
    Assets::Override("layouts/bare/screen.xml", R"(<canvas name="Main"/>)");
    Assets::Override("layouts/top/screen.xml", R"(<canvas name="Top" order="1"><image sprite="UI/window"/></canvas>)");
    Screens::LoadPersistent("Top");
    SwitchTo("Shelf");
    const std::weak_ptr<SpriteData> panel = Watch("UI/panel");
    const std::weak_ptr<SpriteData> window = Watch("UI/window");
    // No layout here shows this sprite; the lookup alone brought it in, and it must go with the
    // screen all the same.
    const std::weak_ptr<SpriteData> asked_in_passing = Watch("UI/paper");
    EXPECT_FALSE(panel.expired());

    SwitchTo("Bare");
    EXPECT_TRUE(panel.expired());
    EXPECT_TRUE(asked_in_passing.expired());
    // The persistent canvas outlives the change of screen and still shows the window, so its data
    // has to stay.
    EXPECT_FALSE(window.expired());
}

}  // namespace
