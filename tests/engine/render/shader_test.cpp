/*
 * Checks that a shader is found by name whether or not a drawer exists for it, and that support
 * and drawing depend on the drawers registered at the time of the call. The registry behind Shader
 * is shared, so each test registers through a scoped guard whose counter shows how often its
 * drawer ran.
 */
#include "engine/render/shader.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sky_gradient.h"

using engine::Material;
using engine::Shader;

namespace {

// Removes a test drawer again even when the test fails half way.
struct TestDrawer {
    // The drawer keeps the raw pointer `calls`, so the counter must be declared before this object
    // and outlive it.
    explicit TestDrawer(std::string n, int* calls) : name(std::move(n)) {
        Shader::RegisterDrawer(name, [calls](const Material&, engine::DrawList&, engine::Rect) { ++*calls; });
    }
    ~TestDrawer() { Shader::UnregisterDrawer(name); }
    std::string name;
};

TEST(Shader, FindGivesNoneOnlyForAnEmptyNameAndSupportFollowsTheDrawers) {
    EXPECT_EQ(Shader::Find(""), nullptr);
    auto later = Shader::Find("Test/Later");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Name(), "Test/Later");
    EXPECT_FALSE(later->IsSupported());
    int calls = 0;
    {
        TestDrawer drawer("Test/Later", &calls);
        EXPECT_TRUE(later->IsSupported()) << "a shader found before its drawer came must see it";
    }
    EXPECT_FALSE(later->IsSupported());
    EXPECT_TRUE(Shader::Find(engine::SkyGradient::kShaderName)->IsSupported()) << "the sky is built in";
}

TEST(Shader, DrawGoesToTheDrawerOfTheMaterialsShaderOnly) {
    int calls = 0;
    TestDrawer drawer("Test/Counted", &calls);
    engine::DrawList list;
    Material counted(*Shader::Find("Test/Counted"));
    EXPECT_EQ(counted.ShaderName(), "Test/Counted");
    EXPECT_TRUE(Shader::Draw(counted, list, {0, 0, 10, 10}));
    // No drawer has this name, so Draw returns false and the count stays at 1.
    EXPECT_FALSE(Shader::Draw(Material("Test/Nobody"), list, {0, 0, 10, 10}));
    EXPECT_EQ(calls, 1);
}

}  // namespace
