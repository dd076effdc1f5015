/*
 * Tests the baker at two depths. The Recipes tests read a small library and recipes from memory
 * and look for fragments in the composed SVG. The Baking tests write the same library to a
 * temporary folder, run the whole bake, and check the log, the files and the pixels that come out.
 * Cache and output last for one test, so a second run within it sees what the first one left.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include "bake.h"
#include "composer.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// The fault test expects "kit.xml:9", the line of the template "broken", so a line added above
// that one must change the test too.
constexpr std::string_view kLibrary = R"xml(<library>
  <palette red="#FF0000" blue="#0000FF"/>
  <function name="half" a="?" is="a / 2"/>
  <def name="flat" c="?"><linearGradient><stop stop-color="c"/></linearGradient></def>
  <template name="tile" c="red" size="4"><rect width="4" height="4" fill="c"/></template>
  <template name="figure" c="red" size="8" box="0,0,512,512"><g id="inked"><content layers="back main"/></g></template>
  <template name="wing"><circle layer="back" fill="c"/></template>
  <template name="show" what="?" size="1"><g id="{what}"/></template>
  <template name="broken" size="1"><rect width="{nowhere}"/></template>
  <template name="forever" size="1"><forever/></template>
</library>)xml";

// The picture of the last recipe.
Picture ComposeLast(const std::string& recipes) {
    Sources sources;
    sources.ReadLibrary(kLibrary, "kit.xml");
    sources.ReadRecipes(recipes, "test.art");
    // Reading collects faults instead of throwing, so the first is thrown here to fail the test
    // with its own message.
    if (!sources.errors.empty()) throw sources.errors.front();
    return Compose(sources.recipes.back(), sources, {});
}

// The expected texts settle the fine points: power binds tighter than the minus sign, a remainder
// takes the divisor's sign, sin works in degrees, "or" yields the operand itself, and an unchosen
// branch is not evaluated. Indexes start at zero and bracketed commas do not split, so '4,5'[1]
// gives 5, the count is 2, and the sum is 7.
TEST(Recipes, ExpressionsCompute) {
    const std::pair<std::string, std::string> cases[] = {
        {"1 + 2 * 3 - 8 / 4 / 2", "6"},
        {"-2 ^ 2", "-4"},
        {"-1 % 3", "2"},
        {"half(sin(30))", "0.25"},
        {"1 < 2 and 2 <= 1 or 7", "7"},
        {"0 ? nowhere[3] : 'no'", "no"},
        {"'4,5'[1] + count('a,f(b,c)')", "7"},
        {"mix(red, blue, .5)", "#800080"},
        {"alpha(hsl(120, 1, .5), .5)", "#00FF0080"},
        {"rand(1, 2) == rand(1, 2) and rand(1, 2) != rand(2, 1)", "1"},
    };
    for (const auto& [expression, result] : cases) {
        EXPECT_THAT(ComposeLast("a = show {" + expression + "}").svg, HasSubstr("id=\"" + result + "\"")) << expression;
    }
}

// The circle comes last in the recipe but first in the SVG, because "back" precedes "main" in the
// layers. Its fill is the blue given to the figure, as wing has no colour of its own.
TEST(Recipes, PartsInheritColoursAndKeepToTheirLayers) {
    EXPECT_THAT(ComposeLast("a = figure blue + rect + wing").svg,
                HasSubstr(R"(<g id="inked"><circle fill="#0000FF"/><rect/></g>)"));
}

// Only the canvas takes the new size; the viewBox still comes from the template's box.
TEST(Recipes, AVariantOverridesArgumentsAndCanvas) {
    const Picture variant = ComposeLast("a = figure blue + wing\nb = @a c=red size=20,10");
    EXPECT_THAT(variant.svg, HasSubstr(R"(width="20" height="10" viewBox="0 0 512 512")"));
    EXPECT_THAT(variant.svg, HasSubstr("#FF0000"));
}

TEST(Recipes, FramesAreNumberedAndTimed) {
    // Frames count from 1, so the second of five has t = 1/4, reaching 1 at the last frame, and
    // phase = 1/5, which stops short of 1.
    EXPECT_THAT(ComposeLast("a = show {n}/{t}/{phase} frames=5\nb = @\"a (2)\"").svg, HasSubstr("2/0.25/0.2"));
}

class Baking : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root_ / "art");
        std::ofstream(root_ / "art/kit.xml") << kLibrary;
    }
    void TearDown() override { fs::remove_all(root_); }

    bool Run(const std::string& recipes) {
        // The temporary stream closes at the end of this statement, so the recipes are on disk
        // before Bake reads them.
        std::ofstream(root_ / "art/test.art") << recipes;
        log_.str("");
        BakeOptions options;
        options.art = {root_ / "art"};
        options.cache = root_ / "cache";
        options.out = root_ / "out";
        options.jobs = 2;
        return Bake(options, log_);
    }

    std::vector<int> FirstPixel(const std::string& path) const {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        // An unreadable file gives an empty vector, which fails the comparison in the test.
        if (!png_image_begin_read_from_file(&image, (root_ / "out" / (path + ".png")).c_str())) return {};
        image.format = PNG_FORMAT_RGBA;
        std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr);
        return {bytes.begin(), bytes.begin() + 4};
    }

    // The process id keeps test processes that run at once out of each other's folders.
    fs::path root_ = fs::temp_directory_path() / ("baker-test-" + std::to_string(getpid()));
    std::ostringstream log_;
};

TEST_F(Baking, KeepsTheSpriteFolderInStepWithTheRecipes) {
    ASSERT_TRUE(Run("UI/a = tile alpha(red,.5)\nUI/b = tile flat(blue)\n")) << log_.str();
    EXPECT_EQ(FirstPixel("UI/a"), (std::vector{255, 0, 0, 128}));

    ASSERT_TRUE(Run("UI/a = tile flat(blue)\n"));
    // UI/a now wants the picture that UI/b had in the first run, so it comes from the cache and
    // nothing is rendered.
    EXPECT_THAT(log_.str(), Not(HasSubstr("baked")));
    EXPECT_EQ(FirstPixel("UI/a"), (std::vector{0, 0, 255, 255}));
    EXPECT_FALSE(fs::exists(root_ / "out/UI/b.png"));
}

TEST_F(Baking, ACropStartsAtItsBox) {
    // Eight pixels show 16 units, so the rectangle of 2 by 2 units at the box's corner fills
    // exactly the first pixel.
    ASSERT_TRUE(Run("a = figure + rect x=100 y=200 width=2 height=2 fill=blue\nb = @a box=100,200,16,16"))
        << log_.str();
    EXPECT_EQ(FirstPixel("b"), (std::vector{0, 0, 255, 255}));
}

TEST_F(Baking, ReportsAFaultAtItsLineAndBakesTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"a = tyle", "unknown template 'tyle'"},
        {"a = tile colour=red", "no parameter 'colour'"},
        {"a = tile rde", "unknown name 'rde'"},
        {"a = tile red blue", "no use for 'blue'"},
        {"a = show", "needs 'what'"},
        {"a = show {1 / 0}", "not a finite number"},
        {"a = broken", "kit.xml:9"},
        {"a = forever", "without end"},
        {"a = @a", "without end"},
        {"a = tile [wing", "missing ']'"},
        {"good = tile", "already made"},
        {"../a = tile", "not a resource path"},
    };
    for (const auto& [recipe, complaint] : cases) {
        // With the output gone, good.png can only come from this run, which shows that a fault
        // does not stop the sound recipes.
        fs::remove_all(root_ / "out");
        EXPECT_FALSE(Run("good = tile\n# A comment.\n" + recipe)) << recipe;
        EXPECT_THAT(log_.str(), HasSubstr("test.art:3: error"));
        EXPECT_THAT(log_.str(), HasSubstr(complaint));
        EXPECT_TRUE(fs::exists(root_ / "out/good.png"));
    }
}

}  // namespace
