/*
 * Checks when an effect makes its material, how long it keeps it, and that a cloned effect makes
 * one of its own. The tests control whether the shader can be drawn by registering and
 * unregistering a drawer under one shared name, then read Material() to see what the effect did
 * about it.
 */
#include "effects/post_effect_base.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

using engine::Shader;

namespace {

// The least that can be added to an object: it passes the picture through the material, and the
// tests read that material directly.
class PlainEffect : public PostEffectBase {
    ENGINE_COMPONENT(PlainEffect)
    void OnRenderImage(const engine::CameraImage& source, engine::CameraImage& target) override {
        Blit(source, target, Material().get());
    }
};

class PostEffectBaseTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        effect_ = engine::GameObject::Create("cam")->AddComponent<PlainEffect>();
    }
    void TearDown() override {
        // The drawer is registered by name outside the world's objects, and the first test relies
        // on starting without it.
        Shader::UnregisterDrawer("Test/Late");
        EngineTest::TearDown();
    }
    PlainEffect* effect_ = nullptr;
};

TEST_F(PostEffectBaseTest, WithoutAShaderItCanDrawEveryReadIsNone) {
    EXPECT_EQ(effect_->Material(), nullptr);
    // The shader is found before it has a drawer, and this same reference must work once one is
    // registered.
    effect_->shader = Shader::Find("Test/Late");
    EXPECT_EQ(effect_->Material(), nullptr);
    EXPECT_EQ(effect_->Material(), nullptr) << "tried again, still none";
    // Once the shader can be drawn the next read makes the material.
    Shader::RegisterDrawer("Test/Late", [](const engine::Material&, engine::DrawList&, engine::Rect) {});
    // The earlier failed reads must not be remembered, or this one would still give none.
    auto made = effect_->Material();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ShaderName(), "Test/Late");
}

TEST_F(PostEffectBaseTest, TheMaterialIsMadeOnceAndKeptWhateverTheShaderDoesLater) {
    Shader::RegisterDrawer("Test/Late", [](const engine::Material&, engine::DrawList&, engine::Rect) {});
    effect_->shader = Shader::Find("Test/Late");
    auto first = effect_->Material();
    ASSERT_NE(first, nullptr);
    // A mark on this material: one rebuilt later would not carry the 3.
    first->SetFloat("_Kept", 3);
    // Both things needed to make a material are taken away, so the next read can succeed only from
    // the one already held.
    effect_->shader = nullptr;
    Shader::UnregisterDrawer("Test/Late");
    EXPECT_EQ(effect_->Material(), first);
    EXPECT_EQ(effect_->Material()->GetFloat("_Kept"), 3);
}

TEST_F(PostEffectBaseTest, ACopyKeepsTheShaderButMakesItsOwnMaterial) {
    Shader::RegisterDrawer("Test/Late", [](const engine::Material&, engine::DrawList&, engine::Rect) {});
    effect_->shader = Shader::Find("Test/Late");
    // Made before the copy, so that a clone sharing its source's material would be caught below.
    auto original = effect_->Material();
    engine::GameObject* copy = engine::GameObject::Instantiate(effect_->GetGameObject());
    auto* copied = copy->GetComponent<PlainEffect>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->shader, effect_->shader);
    ASSERT_NE(copied->Material(), nullptr);
    EXPECT_NE(copied->Material(), original) << "two effects setting values on one material would fight";
}

}  // namespace
