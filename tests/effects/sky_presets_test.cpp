// The five sky presets: the built table read into gradient materials, each
// drawn as the sky and saved as a screenshot, and clear faults for a table
// that is missing or damaged.

#include "effects/sky_presets.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "effects/dynamic_skybox.h"
#include "engine/assets/assets.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sky_gradient.h"

using namespace engine;
using namespace rendertest;

namespace {

constexpr const char* kGood =
    "# a comment\n"
    "blue-day\t#1d64c8\t#86c3f2\t#dcf0ff\t0.35\n"
    "cold-day\t#5f7f99\t#b8cad8\t#eef3f7\t0.4\n"
    "\n"
    "morning\t#5d8fcf\t#f7c9a0\t#ffe2b8\t0.3\r\n"
    "night\t#03081a\t#14224a\t#26335c\t0.25\n"
    "sunset\t#3a2767\t#f2773a\t#ffc25e\t0\n";

// Brightness as the eye weighs it, green most and blue least. The weights add up to 1, so white
// gives 1.
float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

class SkyPresetsTest : public RenderTest {
protected:
    // Drops the in-memory table one of the tests adds, so that it cannot be found by a later test.
    void TearDown() override {
        Assets::ResetForTesting();
        RenderTest::TearDown();
    }
};

TEST_F(SkyPresetsTest, AWellFormedTableGivesFiveGradientMaterialsInOrder) {
    auto skies = SkyPresets::Parse(kGood);
    ASSERT_TRUE(skies.Ok()) << skies.Reason();
    ASSERT_EQ(skies->size(), 5u);
    for (const auto& sky : *skies) EXPECT_EQ(sky->ShaderName(), SkyGradient::kShaderName);
    // The row that ends in a carriage return: its height must still read as 0.3.
    const Material& morning = *(*skies)[2];
    EXPECT_EQ(Color32::From(morning.GetColor(SkyGradient::kTop)), (Color32{0x5d, 0x8f, 0xcf, 255}));
    EXPECT_EQ(Color32::From(morning.GetColor(SkyGradient::kHorizon)), (Color32{0xf7, 0xc9, 0xa0, 255}));
    EXPECT_EQ(Color32::From(morning.GetColor(SkyGradient::kBottom)), (Color32{0xff, 0xe2, 0xb8, 255}));
    EXPECT_FLOAT_EQ(morning.GetFloat(SkyGradient::kHorizonHeight), 0.3f);
    // The fallback of 1 tells a stored 0 from a value that was never set.
    EXPECT_FLOAT_EQ((*skies)[4]->GetFloat(SkyGradient::kHorizonHeight, 1), 0);
}

TEST_F(SkyPresetsTest, ADamagedTableIsRefusedWithTheLineAndTheReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    std::string good = kGood;
    // Changes the first match in a fresh copy and leaves the good table as it was. The text to
    // replace must occur in it, or std::string::replace throws.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        return text.replace(text.find(from), from.size(), to);
    };
    const Case cases[] = {
        {"empty", "", "holds 0 of the five presets"},
        {"one short", good.substr(0, good.find("sunset")), "holds 4 of the five"},
        {"one too many", good + "dusk\t#000000\t#000000\t#000000\t0.5\n", "line 8: more than five"},
        {"out of order", replaced("morning", "sunrise"), "line 5: preset 2 is \"morning\", not \"sunrise\""},
        {"four cells", replaced("\t0.4\n", "\n"), "line 3: expected 5 tab-separated cells, found 4"},
        {"empty last cell", replaced("\t0.4\n", "\t\n"), "horizon height \"\""},
        {"short colour", replaced("#5f7f99", "#5f7f9"), "\"#5f7f9\" is not a colour"},
        {"not hex", replaced("#5f7f99", "#5g7f99"), "\"#5g7f99\""},
        {"no hash", replaced("#5f7f99", "05f7f99"), "\"05f7f99\""},
        {"horizon above", replaced("0.35", "1.5"), "\"1.5\" is not a number from 0 to 1"},
        {"negative horizon", replaced("0.35", "-0.2"), "\"-0.2\""},
        {"word horizon", replaced("0.35", "half"), "\"half\""},
        {"two points", replaced("0.35", "0.3.5"), "\"0.3.5\""},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto skies = SkyPresets::Parse(c.text);
        ASSERT_FALSE(skies.Ok());
        // Matches a fragment, so the rest of the wording can change without breaking the table.
        EXPECT_NE(skies.Reason().find(c.reason), std::string::npos) << skies.Reason();
    }
}

TEST_F(SkyPresetsTest, LoadingAMissingOrDamagedFileLogsOneLineNamingItAndWhy) {
    auto missing = SkyPresets::Load("sky/none_here.tsv");
    ASSERT_FALSE(missing.Ok());
    // The fragments must all be in the same line of the log, and just one line may match.
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"sky/none_here.tsv", "cannot be read", "the sky stays as it is"}), 1);

    // Three cells instead of five, served from memory so no broken file has to be kept on disk.
    Assets::AddMemoryAsset("sky/damaged.tsv", "blue-day\t#1d64c8\t#86c3f2");
    auto damaged = SkyPresets::Load("sky/damaged.tsv");
    ASSERT_FALSE(damaged.Ok());
    // Parse is given text and no path, so the name has to be added by Load.
    EXPECT_NE(damaged.Reason().find("sky/damaged.tsv"), std::string::npos);
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"sky/damaged.tsv", "line 1: expected 5"}), 1);
}

// The built presets, shown one after another through the switcher on a
// camera that clears with the sky.
TEST_F(SkyPresetsTest, TheBuiltPresetsLookLikeTheirSkies) {
    auto skies = SkyPresets::Load();
    ASSERT_TRUE(skies.Ok()) << skies.Reason();
    auto* skybox = GameObject::Create("sky")->AddComponent<DynamicSkybox>();
    // The switcher gets the presets in table order, and each of its change methods is expected to
    // show the one at its own place.
    skybox->m_skybox = *skies;
    MakeCamera("cam")->clearWithSky = true;

    struct Shot {
        void (DynamicSkybox::*change)();
        const char* file;
    };
    // Must stay in the order of the table, since shot i is compared with preset i.
    const Shot shots[] = {{&DynamicSkybox::ChangeToBlueDay, "sky_blue_day"},
                          {&DynamicSkybox::ChangeToColdDay, "sky_cold_day"},
                          {&DynamicSkybox::ChangeToMorning, "sky_morning"},
                          {&DynamicSkybox::ChangeToNight, "sky_night"},
                          {&DynamicSkybox::ChangeToSunset, "sky_sunset"}};
    for (int i = 0; i < 5; ++i) {
        // Taken apart first: GCC 12's bounds check misreads the index of a
        // member call made straight through an array element.
        const Shot& shot = shots[i];
        SCOPED_TRACE(shot.file);
        (skybox->*shot.change)();
        // The change has to be drawn before the screenshot and the frame are taken.
        Step();
        SaveScreenshot(shot.file);
        const Material& sky = *(*skies)[i];
        Bitmap frame = Frame();
        // The top row of the frame should show nearly the preset's top colour.
        Color32 got = frame.GetPixel(270, 0), want = Color32::From(sky.GetColor(SkyGradient::kTop));
        // The differences of the three channels are added up, so 2 off in each is still accepted.
        // Rounding and the small step down the gradient need that room.
        EXPECT_LE(std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b), 6)
            << "the top row is " << Hex(got) << ", the preset's top " << Hex(want);
    }
    // The checks from here on compare the presets' own colours, not pixels, so they guard the look
    // of the table when someone edits it.
    auto top = [&](int i) { return (*skies)[i]->GetColor(SkyGradient::kTop); };
    auto horizon = [&](int i) { return (*skies)[i]->GetColor(SkyGradient::kHorizon); };
    EXPECT_GT(top(0).b, top(0).r + 0.4f) << "a blue day is blue overhead";
    // Blue minus red measures how blue a sky is; the cold day must have less of it.
    EXPECT_LT(top(1).b - top(1).r, top(0).b - top(0).r) << "a cold day is greyer than a blue one";
    EXPECT_GT(horizon(2).r, horizon(2).b) << "morning warms the horizon";
    // Night is index 3 and is left out of the list, as it cannot be darker than itself. The factor
    // asks for less than a quarter of the brightness of each other sky.
    for (int i : {0, 1, 2, 4}) EXPECT_LT(Luminance(top(3)) * 4, Luminance(top(i))) << "night is darkest, against " << i;
    EXPECT_GT(horizon(4).r, horizon(4).b + 0.5f) << "a sunset burns orange at the horizon";
}

}  // namespace
