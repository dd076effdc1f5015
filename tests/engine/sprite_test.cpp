#include <gtest/gtest.h>

#include "engine/assets/assets.h"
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
