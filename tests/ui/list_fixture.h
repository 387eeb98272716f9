#pragma once
// Shared by the list tests: an overlay canvas at one unit per pixel holding a
// vertical scroll view as the list handlers expect it (content anchored to
// the viewport's top with its pivot on its top edge, a vertical layout that
// stacks the rows and a fitter that sizes the content), an inactive row
// template of 400 x 100 with an image, a button and a label, and a pointer
// driven through engine::Input one frame per step.

#include <string>
#include <vector>

#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clipper.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "engine/ui/vertical_layout_group.h"
#include "support/ui_fixture.h"

namespace listtest {

using namespace engine;

// The viewport: 400 x 500 with its bottom-left corner at (70, 230) on screen.
inline constexpr Vec2 kViewCorner{70, 230};
inline constexpr Vec2 kViewSize{400, 500};
inline constexpr float kRowHeight = 100;

class ListTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Input::Reset();
        Input::MovePointer({-100, -100});
        canvas_ = CreateUIObject("canvas");
        canvas_->AddComponent<Canvas>();
        BuildScrollView();
    }
    void TearDown() override {
        Input::Reset();
        UITest::TearDown();
    }

    void BuildScrollView() {
        GameObject* scroll = CreateUIObject("scroll", canvas_);
        RectTransform* rt = RectOf(scroll);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(kViewCorner);
        rt->SetSizeDelta(kViewSize);
        scroll->AddComponent<Image>()->SetColor(Color::Rgba8(40, 40, 48));
        scroll_ = scroll->AddComponent<ScrollRect>();

        GameObject* viewport = CreateUIObject("viewport", scroll);
        StretchToParent(RectOf(viewport));
        viewport->AddComponent<RectMask2D>();

        GameObject* content = CreateUIObject("content", viewport);
        content_ = RectOf(content);
        content_->SetAnchors({0, 1}, {1, 1});
        content_->SetPivot({0.5f, 1});
        content_->SetAnchoredPosition({0, 0});
        content_->SetSizeDelta({0, 0});
        auto* layout = content->AddComponent<VerticalLayoutGroup>();
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandHeight(false);
        content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

        scroll_->content = content_;
        scroll_->viewport = RectOf(viewport);
        scroll_->horizontal = false;
        scroll_->movementType = ScrollRect::MovementType::Clamped;
        scroll_->inertia = false;
    }

    // The row template, inactive under the canvas; T is its item component.
    template <class T>
    T* MakeRowTemplate() {
        GameObject* row = CreateUIObject("row", canvas_);
        RectOf(row)->SetSizeDelta({kViewSize.x, kRowHeight});
        row->AddComponent<Image>()->SetColor(Color::Rgba8(90, 140, 220));
        row->AddComponent<Button>();
        GameObject* label = CreateUIObject("label", row);
        StretchToParent(RectOf(label));
        auto* text = label->AddComponent<Text>();
        text->SetFontSize(32);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetColor(Color::Rgba8(20, 20, 30));
        row->SetActive(false);
        return row->AddComponent<T>();
    }

    // Rows that must be shown at scroll position s: strictly overlapping the
    // viewport, as the handlers' in-view test has it.
    static std::vector<int> RowsInView(float s, int rowCount) {
        std::vector<int> rows;
        for (int i = 0; i < rowCount; ++i)
            if (i * kRowHeight < s + kViewSize.y && (i + 1) * kRowHeight > s) rows.push_back(i);
        return rows;
    }
    float ScrollPosition() const { return content_->AnchoredPosition().y; }

    // Screen point of the centre of a content row at the current scroll.
    Vec2 RowCentreOnScreen(int row) const {
        float fromTop = row * kRowHeight + kRowHeight / 2 - ScrollPosition();
        return {kViewCorner.x + kViewSize.x / 2, kViewCorner.y + kViewSize.y - fromTop};
    }

    void Frame(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            Step(1, dt);
            Input::EndFrame();
        }
    }
    void Tap(Vec2 p) {
        Input::PressPointer(p);
        Frame();
        Input::ReleasePointer(p);
        Frame();
    }
    // Press at `from`, move in `steps` frames to `to`, release there.
    void Drag(Vec2 from, Vec2 to, int steps = 10) {
        Input::PressPointer(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::MovePointer(from + (to - from) * (float(i) / float(steps)));
            Frame();
        }
        Input::ReleasePointer(to);
        Frame();
    }

    GameObject* canvas_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
};

}  // namespace listtest
