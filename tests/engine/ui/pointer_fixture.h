#pragma once
// Shared by the pointer and control tests: an overlay canvas at 1 unit per
// pixel, boxes placed by their bottom-left corner in screen pixels (relative
// to the parent's corner), and a pointer driven through engine::Input the
// way the run loop does (one frame per step, edges cleared after it).

#include <string>
#include <vector>

#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_object.h"
#include "support/ui_fixture.h"

namespace pointertest {

using namespace engine;

// Notes every pointer event it receives as "<event>:<object name>".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler {
    ENGINE_COMPONENT(Recorder)

    static inline std::vector<std::string> events;
    static int Count(const std::string& entry) {
        int n = 0;
        for (auto& e : events) n += e == entry;
        return n;
    }

    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData& d) override {
        Note("click");
        lastClickCount = d.clickCount;
    }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("init"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    void OnScroll(PointerEventData&) override { Note("scroll"); }

    int lastClickCount = 0;

protected:
    bool WantsUpdates() const override { return false; }

private:
    void Note(const char* what) { events.push_back(std::string(what) + ":" + GetGameObject()->Name()); }
};

class PointerTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Input::Reset();
        Input::MovePointer({-100, -100});  // off every box until a test moves it
        Recorder::events.clear();
        canvas_ = MakeCanvas("canvas");
    }
    void TearDown() override {
        Input::Reset();
        UITest::TearDown();
    }

    Canvas* MakeCanvas(const char* name, int sortingOrder = 0) {
        GameObject* go = CreateUIObject(name);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }
    GameObject* Root() { return canvas_->GetGameObject(); }

    // A box with a white Image, its corner at `corner` from the parent's corner.
    GameObject* Box(GameObject* parent, const char* name, Vec2 corner, Vec2 size) {
        GameObject* go = CreateUIObject(name, parent);
        RectTransform* rt = RectOf(go);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(corner);
        rt->SetSizeDelta(size);
        go->AddComponent<Image>();
        return go;
    }

    void Frame(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            Step(1, dt);
            Input::EndFrame();
        }
    }
    void MoveTo(Vec2 p) {
        Input::MovePointer(p);
        Frame();
    }
    void Press(Vec2 p) {
        Input::PressPointer(p);
        Frame();
    }
    void Release(Vec2 p) {
        Input::ReleasePointer(p);
        Frame();
    }
    void Tap(Vec2 p) {
        Press(p);
        Release(p);
    }
    // Press at `from`, move in `steps` frames to `to`, release there.
    void Drag(Vec2 from, Vec2 to, int steps = 5, bool release = true) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            float t = float(i) / float(steps);
            MoveTo(from + (to - from) * t);
        }
        if (release) Release(to);
    }

    Canvas* canvas_ = nullptr;
};

}  // namespace pointertest
