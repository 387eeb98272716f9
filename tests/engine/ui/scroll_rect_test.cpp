// Scroll views: dragging, inertia, the elastic and clamped edges, normalized
// positions, value-changed notices, the wheel, and buttons inside the list.

#include "engine/ui/button.h"
#include "engine/ui/clipper.h"
#include "engine/ui/scroll_rect.h"
#include "pointer_fixture.h"

using namespace engine;

namespace {

// A 300 x 400 view with its corner at (100, 200) on screen, and a list
// 1200 high pinned to the view's top: it can scroll 800 units.
class ScrollRectTest : public pointertest::PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        GameObject* go = Box(Root(), "scroll", {100, 200}, {300, 400});
        RectOf(go)->SetPivot({0.5f, 0.5f});
        RectOf(go)->SetAnchoredPosition({250, 400});
        scroll_ = go->AddComponent<ScrollRect>();
        GameObject* viewport = CreateUIObject("viewport", go);
        StretchToParent(RectOf(viewport));
        viewport->AddComponent<RectMask2D>();
        content_ = CreateUIObject("content", viewport);
        Content()->SetAnchors({0, 1}, {1, 1});
        Content()->SetPivot({0, 1});
        Content()->SetSizeDelta({0, 1200});
        scroll_->content = Content();
        scroll_->viewport = RectOf(viewport);
        scroll_->horizontal = false;
        scroll_->onValueChanged.AddListener([this](Vec2 p) { notices_.push_back(p); });
        Frame();
        notices_.clear();
    }
    RectTransform* Content() { return RectOf(content_); }
    float Y() { return Content()->AnchoredPosition().y; }

    ScrollRect* scroll_ = nullptr;
    GameObject* content_ = nullptr;
    std::vector<Vec2> notices_;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointerOnItsAxes) {
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1);
    // Up 100 and sideways 50 in 20-pixel steps; the drag begins after the
    // first step, so the content follows from there.
    Drag({250, 300}, {300, 400}, 5, false);
    EXPECT_NEAR(Y(), 80, 1e-3);
    EXPECT_FLOAT_EQ(Content()->AnchoredPosition().x, 0);
    EXPECT_TRUE(scroll_->IsDragging());
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 0.9f, 1e-4);
    ASSERT_FALSE(notices_.empty());
    EXPECT_NEAR(notices_.back().y, 0.9f, 1e-4);
    Release({300, 400});
    EXPECT_FALSE(scroll_->IsDragging());
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnThenItRestsInsideTheBounds) {
    Drag({250, 250}, {250, 550}, 3);  // a fast flick upwards
    float released = Y();
    ASSERT_GT(scroll_->Velocity().y, 1000);
    Frame(10);
    EXPECT_GT(Y(), released + 100);
    Frame(300);  // five seconds
    EXPECT_EQ(scroll_->Velocity(), (Vec2{0, 0}));
    // It ran past the bottom and was pulled back to the edge.
    EXPECT_NEAR(Y(), 800, 0.5f);
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 0, 1e-3);
}

TEST_F(ScrollRectTest, WithoutInertiaTheContentStopsOnRelease) {
    scroll_->inertia = false;
    Drag({250, 250}, {250, 450}, 4);
    float released = Y();
    Frame(30);
    EXPECT_FLOAT_EQ(Y(), released);
}

TEST_F(ScrollRectTest, VelocityFallsByTheDecelerationRateEachSecond) {
    scroll_->SetVerticalNormalizedPosition(0.5f);
    Frame();
    scroll_->SetVelocity({0, 200});
    Frame(60);  // one second: 200 * 0.135 is left
    EXPECT_NEAR(scroll_->Velocity().y, 27, 0.5f);
    scroll_->StopMovement();
    float stopped = Y();
    Frame(10);
    EXPECT_FLOAT_EQ(Y(), stopped);
}

TEST_F(ScrollRectTest, ElasticEdgeGivesLessThanTheDragAndSpringsBack) {
    Drag({250, 500}, {250, 300}, 5, false);  // pulling the top down
    float pulled = Y();
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -160);  // less than the pointer moved after the drag began
    Release({250, 300});
    Frame(6);  // a tenth of a second: most of the way back
    EXPECT_GT(Y(), pulled * 0.5f);
    Frame(60);
    EXPECT_NEAR(Y(), 0, 0.5f);
    EXPECT_EQ(scroll_->Velocity(), (Vec2{0, 0}));
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesTheBounds) {
    scroll_->movementType = ScrollRect::MovementType::Clamped;
    Drag({250, 500}, {250, 300}, 5);
    EXPECT_FLOAT_EQ(Y(), 0);
    Drag({250, 210}, {250, 590}, 2);  // fast and far upwards
    Frame(120);
    EXPECT_FLOAT_EQ(Y(), 800);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, UnrestrictedContentGoesWhereItIsDragged) {
    scroll_->movementType = ScrollRect::MovementType::Unrestricted;
    scroll_->inertia = false;
    Drag({250, 500}, {250, 300}, 5);
    Frame(30);
    EXPECT_NEAR(Y(), -160, 1e-3);
}

class NormalizedTest : public ScrollRectTest, public ::testing::WithParamInterface<float> {};

TEST_P(NormalizedTest, SetPositionPlacesTheContentAndReadsBack) {
    scroll_->SetVerticalNormalizedPosition(0.6f);
    scroll_->SetVelocity({0, 500});
    scroll_->SetVerticalNormalizedPosition(GetParam());
    EXPECT_NEAR(Y(), (1 - GetParam()) * 800, 1e-3);
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), GetParam(), 1e-5);
    EXPECT_FLOAT_EQ(scroll_->Velocity().y, 0);
}

INSTANTIATE_TEST_SUITE_P(Values, NormalizedTest, ::testing::Values(0.0f, 0.25f, 0.5f, 1.0f));

TEST_F(ScrollRectTest, HorizontalPositionsRunFromLeftToRight) {
    scroll_->horizontal = true;
    Content()->SetAnchors({0, 0}, {0, 1});
    Content()->SetPivot({0, 0.5f});
    Content()->SetSizeDelta({900, 0});  // 600 wider than the view
    Content()->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll_->HorizontalNormalizedPosition(), 0);
    scroll_->SetNormalizedPosition({1, 0.5f});
    EXPECT_NEAR(Content()->AnchoredPosition().x, -600, 1e-3);
    // Content no taller than the view reads 0 and does not move.
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(Content()->AnchoredPosition().y, 0);
}

TEST_F(ScrollRectTest, ValueChangedReportsEveryMoveAndNothingAtRest) {
    Frame(10);
    EXPECT_TRUE(notices_.empty());
    scroll_->SetVerticalNormalizedPosition(0.5f);
    Frame();
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_NEAR(notices_[0].y, 0.5f, 1e-5);
    // A content that grows changes the bounds: reported too.
    Content()->SetSizeDelta({0, 1600});
    Frame();
    EXPECT_EQ(notices_.size(), 2u);
    Frame(10);
    EXPECT_EQ(notices_.size(), 2u);
}

TEST_F(ScrollRectTest, WheelScrollsBySensitivity) {
    scroll_->scrollSensitivity = 20;
    Input::MovePointer({250, 400});
    Input::Scroll({0, -2});  // towards the user: further down the list
    Frame();
    EXPECT_FLOAT_EQ(Y(), 40);
    // Sideways wheel on a vertical list scrolls it too.
    Input::Scroll({-1, 0});
    Frame();
    EXPECT_FLOAT_EQ(Y(), 20);
}

TEST_F(ScrollRectTest, DragStartedOnAButtonScrollsAndTapsStillClick) {
    GameObject* row = Box(content_, "row", {0, 1050}, {300, 100});  // near the top
    int clicks = 0;
    row->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Frame();
    Vec2 center;
    ASSERT_TRUE(EventSystem::ScreenCenterOf(row, center));
    Drag(center, center + Vec2{0, 150}, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(Y(), 100);
    EXPECT_EQ(row->GetComponent<Button>()->CurrentSelectionState(), Selectable::SelectionState::Selected);
    Frame(300);
    scroll_->SetVerticalNormalizedPosition(1);  // the row back in view
    Frame();
    ASSERT_TRUE(EventSystem::ScreenCenterOf(row, center));
    Tap(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewSnapsBackToItsPivotEdge) {
    Content()->SetSizeDelta({0, 100});
    Frame();
    Drag({250, 300}, {250, 500}, 5);
    EXPECT_GT(Y(), 0);
    Frame(120);
    EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, WithoutContentNothingMovesOrBreaks) {
    scroll_->content = nullptr;
    Drag({250, 300}, {250, 500}, 5);
    scroll_->SetVerticalNormalizedPosition(0.5f);
    Frame(10);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 0);
    EXPECT_EQ(log_.Errors(), 0);
}

TEST_F(ScrollRectTest, NotANumberPositionIsIgnoredWithALogLine) {
    scroll_->SetVerticalNormalizedPosition(std::nanf(""));
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_TRUE(
        log_.Has(LogLevel::Warning, "ScrollRect \"canvas/scroll\": a normalized position that is not a number"));
}

}  // namespace
