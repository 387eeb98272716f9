/*
 * Checks the switching of the scene sky: each of the five change calls puts one material of the
 * preset list into RenderSettings, and the tests read it back from there. The component comes from
 * Make, which fills the list the calls index into.
 */
#include "effects/dynamic_skybox.h"

#include <gtest/gtest.h>

#include "engine/render/render_settings.h"
#include "support/engine_fixture.h"

using engine::GameObject;
using engine::RenderSettings;

namespace {

class DynamicSkyboxTest : public testsupport::EngineTest {
protected:
    DynamicSkybox* Make(const char* name) {
        auto* skybox = GameObject::Create(name)->AddComponent<DynamicSkybox>();
        // Each preset is a material object of its own, so the pointer comparisons below tell
        // presets apart although all are made from one shader name.
        for (int i = 0; i < DynamicSkybox::kPresetCount; ++i)
            skybox->m_skybox.push_back(std::make_shared<engine::Material>("Skybox/Gradient"));
        return skybox;
    }
};

TEST_F(DynamicSkyboxTest, TheFirstCreatedIsTheInstanceAndALaterOneDoesNotReplaceIt) {
    EXPECT_EQ(DynamicSkybox::GetInstance(), nullptr);
    DynamicSkybox* first = Make("first");
    DynamicSkybox* second = Make("second");
    EXPECT_EQ(DynamicSkybox::GetInstance(), first);
    (void)second;
    engine::World::Reset();
    EXPECT_EQ(DynamicSkybox::GetInstance(), nullptr) << "a fresh world starts without one";
}

TEST_F(DynamicSkyboxTest, EachOperationSetsItsPresetAsTheSceneSky) {
    DynamicSkybox* sky = Make("sky");
    struct Case {
        void (DynamicSkybox::*change)();
        int preset;
    };
    const Case cases[] = {{&DynamicSkybox::ChangeToBlueDay, 0}, {&DynamicSkybox::ChangeToColdDay, 1},
                          {&DynamicSkybox::ChangeToMorning, 2}, {&DynamicSkybox::ChangeToNight, 3},
                          {&DynamicSkybox::ChangeToSunset, 4}};
    for (const Case& c : cases) {
        (sky->*c.change)();
        EXPECT_EQ(RenderSettings::Skybox(), sky->m_skybox[c.preset]) << "preset " << c.preset;
    }
    // From preset 3 back to 2, so a change is also seen to work against the order of the list.
    sky->ChangeToNight();
    sky->ChangeToMorning();
    EXPECT_EQ(RenderSettings::Skybox(), sky->m_skybox[2]);
}

TEST_F(DynamicSkyboxTest, AMissingPresetKeepsTheSkyAndSaysWhich) {
    DynamicSkybox* sky = Make("sky");
    sky->ChangeToColdDay();
    // Three entries leave indexes 0 to 2: the cold day's 1 is still there to compare with, while
    // the sunset's 4 is past the end.
    sky->m_skybox.resize(3);
    sky->ChangeToSunset();
    EXPECT_EQ(RenderSettings::Skybox(), sky->m_skybox[1]);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "no sky preset 4"));
}

}  // namespace
