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

std::weak_ptr<SpriteData> Watch(std::string_view path) {
    const Sprite sprite = Sprites::TryGet(path);
    EXPECT_TRUE(sprite) << path;
    return sprite ? sprite.data()->weak_from_this() : std::weak_ptr<SpriteData>();
}

void SwitchTo(std::string_view screen) {
    Screens::LoadHeld(screen, {});
    Screens::AllowActivation();
    RunFrames();
}

TEST(Sprites, ReadTheirPixelsOnlyWhenFirstDrawn) {
    // Known by its size alone, the sprite is made before its file exists: drawing it is what reads the pixels.
    const Files::Path file = Files::SaveDirectory() / "late.png";
    const Sprite sprite(std::make_shared<SpriteData>("late", file, Vec2{8, 8}));
    ASSERT_TRUE(Bitmap(8, 8, Pixel{0, 0, 255, 255}).SavePng(file));
    const Bitmap drawn =
        DrawToBitmap({{{}, {{0, 0}, {8, 8}}, {{0, 0}, {8, 8}}, kWhite, ImageDraw{.sprite = sprite}}}, {8, 8}, 1);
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
        const Sprite sprite(std::make_shared<SpriteData>(file.stem(), file, Vec2{side, side}));
        const DrawItem item{{}, each.rect, {{0, 0}, {96, 80}}, kWhite, ImageDraw{.sprite = sprite}};
        together.push_back(item);
        alone.push_back({item});
    }
    const Bitmap all = DrawToBitmap(together, {96, 80}, 1);
    EXPECT_EQ(TakeLoggedErrors(), "cannot read sprite \"3\"\n");
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Vec2 middle = cases[i].rect.Center();
        const Pixel drawn = DrawToBitmap(alone[i], {96, 80}, 1).At(ToInt(middle.x), ToInt(80 - middle.y));
        const Pixel among = all.At(ToInt(middle.x), ToInt(80 - middle.y));
        EXPECT_EQ(std::tie(among.r, among.g, among.b), std::tie(drawn.r, drawn.g, drawn.b)) << i;
        if (cases[i].colour.a > 0) {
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
    const std::weak_ptr<SpriteData> asked_in_passing = Watch("UI/paper");
    EXPECT_FALSE(panel.expired());

    SwitchTo("Bare");
    EXPECT_TRUE(panel.expired());
    EXPECT_TRUE(asked_in_passing.expired());
    EXPECT_FALSE(window.expired());
}

}  // namespace
