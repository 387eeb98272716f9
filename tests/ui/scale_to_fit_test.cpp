// Lumora::ScaleToFit: shrinks its rectangle uniformly to fit the parent's,
// never enlarging it, whenever its own size changes.

#include "engine/core/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element_component.h"
#include "engine/ui/ui_object.h"
#include "support/ui_fixture.h"
#include "ui/scale_to_fit.h"

using engine::GameObject;
using engine::RectOf;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

namespace {

// Fixture with a 600 x 600 parent and one child, own_. The component is not added here, because
// some tests need it on other objects or after the layout components.
class ScaleToFitTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        parent_ = engine::CreateUIObject("board");
        RectOf(parent_)->SetSizeDelta({600, 600});
        own_ = RectOf(engine::CreateUIObject("container", parent_));
    }
    // Resizes own_, adds the component on the first call only and runs one frame before reading
    // the scale. Later calls keep that component and the scale it left, so each size must differ
    // from the one before it to cause a rescale.
    Vec3 FitAt(Vec2 size) {
        own_->SetSizeDelta(size);
        if (!fit_) fit_ = own_->GetGameObject()->AddComponent<Lumora::ScaleToFit>();
        Step();
        return own_->LocalScale();
    }

    GameObject* parent_ = nullptr;
    RectTransform* own_ = nullptr;
    Lumora::ScaleToFit* fit_ = nullptr;
};

TEST_F(ScaleToFitTest, ScalesDownToTheTighterRatioAndNeverUp) {
    struct Case {
        Vec2 own;
        float scale;
    };
    // The factor is the smaller of parent/own over the two axes, capped at 1. For 800 x 900 the
    // ratios are 0.75 and 0.667, giving 2/3. All entries run on one component, so the 1 expected
    // for 0 x 0 also shows the scale coming back up from 0.5.
    const Case cases[] = {
        {{300, 100}, 1},          // fits: never enlarged
        {{1200, 300}, 0.5f},      // the width ratio wins
        {{800, 900}, 2.f / 3.f},  // the height ratio wins
        {{0, 1200}, 0.5f},        // no width: only the height takes part
        {{0, 0}, 1},
        {{600, 600}, 1},
    };
    for (const Case& c : cases) {
        Vec3 s = FitAt(c.own);
        EXPECT_FLOAT_EQ(s.x, c.scale) << c.own.x << " x " << c.own.y;
        EXPECT_FLOAT_EQ(s.y, c.scale) << c.own.x << " x " << c.own.y;
        EXPECT_EQ(s.z, 1);
    }
}

TEST_F(ScaleToFitTest, ParentWithoutWidthScalesToZero) {
    // A parent width of zero is not skipped the way a zero own width is: 0/100 is the smaller
    // ratio and wins.
    RectOf(parent_)->SetSizeDelta({0, 600});
    EXPECT_EQ(FitAt({100, 100}).x, 0);
}

TEST_F(ScaleToFitTest, DepthScaleIsResetAtTheNextChange) {
    FitAt({300, 300});
    // This is no size change; the resize in the next FitAt is what brings z back to 1.
    own_->SetLocalScale({1, 1, 5});
    EXPECT_EQ(FitAt({1200, 600}), (Vec3{0.5f, 0.5f, 1}));
}

TEST_F(ScaleToFitTest, OnlyItsOwnSizeChangeRescales) {
    FitAt({1200, 300});
    RectOf(parent_)->SetSizeDelta({1200, 1200});
    Step();
    EXPECT_FLOAT_EQ(own_->LocalScale().x, 0.5f) << "a parent change alone is not noticed";
    // One unit of height is enough to trigger the rescale, which now reads the 1200 x 1200 parent:
    // the width ratio is 1 and the height ratio nearly 4, so the result is 1.
    own_->SetSizeDelta({1200, 301});
    Step();
    EXPECT_FLOAT_EQ(own_->LocalScale().x, 1);
}

TEST_F(ScaleToFitTest, WithoutARectangleParentTheScaleIsLeftAlone) {
    GameObject* loose = engine::CreateUIObject("loose");
    RectOf(loose)->SetSizeDelta({5000, 5000});
    // A scale of 2 is neither the default nor a value the fit can produce, so finding it unchanged
    // shows that nothing was written.
    RectOf(loose)->SetLocalScale({2, 2, 2});
    loose->AddComponent<Lumora::ScaleToFit>();
    Step();
    EXPECT_EQ(RectOf(loose)->LocalScale(), (Vec3{2, 2, 2}));

    GameObject* plainParent = GameObject::Create("plain");
    GameObject* child = engine::CreateUIObject("child", plainParent);
    RectOf(child)->SetSizeDelta({5000, 5000});
    child->AddComponent<Lumora::ScaleToFit>();
    Step();
    EXPECT_EQ(RectOf(child)->LocalScale(), Vec3::One());
}

TEST_F(ScaleToFitTest, ContainerGrownByItsContentShrinksInTheSameFrame) {
    GameObject* container = own_->GetGameObject();
    container->AddComponent<engine::HorizontalLayoutGroup>();
    auto* fitter = container->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    container->AddComponent<Lumora::ScaleToFit>();
    auto addWord = [&](float width) {
        GameObject* word = engine::CreateUIObject("word", container);
        auto* element = word->AddComponent<engine::LayoutElement>();
        element->SetPreferredWidth(width);
        element->SetPreferredHeight(100);
    };
    // The size now comes from layout: two words make 400 x 100, which fits in 600, and the third
    // makes 1200, so 600/1200 gives 0.5. One Step has to run the layout first and the rescale
    // after it, or the old scale of 1 would still be there.
    addWord(200);
    addWord(200);
    Step();
    EXPECT_EQ(own_->GetRect().Size(), (Vec2{400, 100}));
    EXPECT_FLOAT_EQ(own_->LocalScale().x, 1) << "content that fits keeps scale 1";

    addWord(800);
    Step();
    EXPECT_EQ(own_->GetRect().Size(), (Vec2{1200, 100}));
    EXPECT_FLOAT_EQ(own_->LocalScale().x, 0.5f) << "laid out and rescaled before this frame was drawn";
}

}  // namespace
