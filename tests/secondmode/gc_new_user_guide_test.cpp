// The second mode's spotlight: it opens to the farthest canvas corner and
// closes in to 145, a tap reaches only its target, a second showing keeps
// the resting circle, and re-aiming after the target moved opens it again.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/input.h"
#include "engine/render/material.h"
#include "engine/ui/event_system.h"
#include "engine/ui/canvas.h"
#include "foundation/event_permeate.h"
#include "guide/spotlight_image.h"
#include "scenes/scene_kit.h"
#include "secondmode/gc_new_user_guide.h"
#include "support/ui_fixture.h"

namespace gcendtest {
namespace {

using engine::GameObject;
using engine::Vec2;

// Runs the spotlight on a 1080 by 1920 canvas with real taps. The guide object covers the canvas
// and holds the target button, while a second button lies below it to catch taps that slip
// through. Activating the guide the first time does the set-up and starts the circle closing;
// later showings leave it as it is, and Resfrseh measures and opens it afresh. The tests step
// frames until the circle rests, then read the radius from the material.
class GcGuide : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        OpenBackend(1080, 1920);
        canvas_ = engine::CreateUIObject("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        // Something under the overlay that a tap must not reach.
        below_ = scenes::Box(canvas_, "below", {-300, 600}, {200, 200});
        scenes::AddButton(below_, [this] { ++belowTaps_; });
        guideObj_ = scenes::Fill(canvas_, "guide");
        // Switched off before the guide component is added, so its first showing happens in the
        // tests, after m_target has been set.
        guideObj_->SetActive(false);
        guideObj_->AddComponent<SpotlightImage>()->raycastTarget = true;
        guideObj_->AddComponent<EventPermeate>();
        guide_ = guideObj_->AddComponent<GcNewUserGuide>();
        target_ = scenes::Box(guideObj_, "target", {0, 0}, {170, 200});
        scenes::AddButton(target_, [this] { ++targetTaps_; });
        guide_->m_target = engine::RectOf(target_);
        Step();
    }
    // Reads the value the material draws with, not the guide's own m_radius, so it also shows that
    // the radius was passed on.
    float Radius() const { return guide_->m_material->GetFloat(SpotlightImage::kSize); }
    // A tap `offset` screen pixels from the centre of `go`.
    void Tap(GameObject* go, Vec2 offset) {
        Vec2 screen;
        ASSERT_TRUE(engine::EventSystem::ScreenCenterOf(go, screen)) << go->Name();
        TapScreen({screen.x + offset.x, screen.y + offset.y});
    }

    GameObject* canvas_ = nullptr;
    GameObject* below_ = nullptr;
    GameObject* guideObj_ = nullptr;
    GameObject* target_ = nullptr;
    GcNewUserGuide* guide_ = nullptr;
    int belowTaps_ = 0, targetTaps_ = 0;
};

TEST_F(GcGuide, OpensToTheFarthestCornerAndRestsAt145) {
    guideObj_->SetActive(true);
    ASSERT_TRUE(guide_->m_material);
    // With the target in the middle, each corner is 540 across and 960 up or down, and the
    // hypotenuse is about 1101.5.
    EXPECT_NEAR(Radius(), std::hypot(540.0f, 960.0f), 0.5f) << "about 1101.5, half the diagonal";
    const engine::Vec4 centre = guide_->m_material->GetVector(SpotlightImage::kCenter);
    EXPECT_FLOAT_EQ(centre.x, 0);
    EXPECT_FLOAT_EQ(centre.y, 0);
    Step(36);  // 0.6 s
    // The limit is 145 plus a tenth of the 956.5 to be covered, about 240.7.
    EXPECT_LT(Radius(), 145 + 0.1f * (1101.5f - 145)) << "nine tenths of the way";
    Step(20, 0.1f);  // long frames: only the rest matters here
    EXPECT_NEAR(Radius(), 145, 0.01f);
    EXPECT_NEAR(guide_->m_radius, 145, 0.01f);
}

TEST_F(GcGuide, TapsReachTheTargetOnly) {
    guideObj_->SetActive(true);
    // 2.5 s of long frames bring the circle to rest, so the taps meet its final size.
    Step(25, 0.1f);
    struct Case {
        const char* name;
        GameObject* on;
        Vec2 offset;
        int target, below;
    } cases[] = {
        {"on the target", target_, {0, 0}, 1, 0},
        {"inside the circle, off the target", target_, {120, 0}, 0, 0},
        {"outside, over a button", below_, {0, 0}, 0, 0},
    };
    // The target is 170 wide, so an offset of 120 is past its edge at 85 but inside the circle of
    // 145: the lit area alone does not let a tap through. The button below lies about 671 from the
    // centre, well outside the circle.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both counters start from zero for each case, as the taps of earlier cases would
        // otherwise add up.
        targetTaps_ = belowTaps_ = 0;
        Tap(c.on, c.offset);
        EXPECT_EQ(targetTaps_, c.target);
        EXPECT_EQ(belowTaps_, c.below);
    }
}

TEST_F(GcGuide, SecondShowingKeepsTheCircleAndReaimingOpensItAgain) {
    guideObj_->SetActive(true);
    Step(25, 0.1f);
    guideObj_->SetActive(false);
    Step();
    guideObj_->SetActive(true);
    Step();
    // A second set-up would have opened the circle to about 1101.5 again, and one frame could not
    // have closed it.
    EXPECT_NEAR(Radius(), 145, 0.01f) << "the set-up ran once";

    engine::RectOf(target_)->SetAnchoredPosition({300, 500});
    guide_->Resfrseh();
    // From (300, 500) the farthest corner is (-540, -960), which is 840 across and 1460 down,
    // about 1684 away.
    EXPECT_NEAR(Radius(), std::hypot(840.0f, 1460.0f), 0.5f) << "from the new centre to the farthest corner";
    const engine::Vec4 centre = guide_->m_material->GetVector(SpotlightImage::kCenter);
    EXPECT_FLOAT_EQ(centre.x, 300);
    EXPECT_FLOAT_EQ(centre.y, 500);
    Step(25, 0.1f);
    EXPECT_NEAR(Radius(), 145, 0.01f);
}

}  // namespace
}  // namespace gcendtest
