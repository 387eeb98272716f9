// Pointer events: the raycast (order, what catches rays), press, click and
// drag with the threshold, a press and a move in one frame, pointer capture, hover chains, bubbling, and the
// direct hand-over of ExecuteEvents.

#include <functional>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clipper.h"
#include "engine/ui/execute_events.h"
#include "pointer_fixture.h"

using namespace engine;
using pointertest::Recorder;

namespace {

// Boxes at known pixel positions receive simulated pointer input, and handler components record
// which events reach which object. The raycast tests settle what lies under the pointer; the
// press, drag, hover and wheel tests build on that result, and the last group calls ExecuteEvents
// without any pointer. Recorder writes to one shared list of "event:object" strings, so its order
// across objects can be checked, while the small handler classes implement a few interfaces each
// to steer which object an event bubbles to. Queued input is dispatched when a frame runs.
class EventSystemTest : public pointertest::PointerTest {
protected:
    Recorder* Record(GameObject* go) { return go->AddComponent<Recorder>(); }
    // Names in the order RaycastAll returns them, topmost first, so a test can compare the whole
    // stacking order at once.
    std::vector<std::string> HitNames(Vec2 p) {
        std::vector<std::string> names;
        for (auto& hit : EventSystem::RaycastAll(p)) names.push_back(hit.gameObject->Name());
        return names;
    }
    // A screen-space camera canvas drawn at one unit per pixel, so boxes sit
    // where they would on an overlay.
    Canvas* MakeCameraCanvas(const char* name, float depth) {
        GameObject* camGo = GameObject::Create(std::string(name) + "-camera");
        camGo->GetTransform()->SetLocalPosition({0, 0, -10});
        auto* cam = camGo->AddComponent<Camera>();
        // Half the 960-pixel screen height, which makes one world unit one pixel.
        cam->orthographicSize = 480;
        // Depth orders the camera canvases among themselves: the one whose camera has the higher
        // depth is hit first.
        cam->depth = depth;
        Canvas* canvas = MakeCanvas(name);
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = cam;
        return canvas;
    }
};

// A handler of clicks and nothing else.
class ClickOnly : public Component, public IPointerClickHandler {
    ENGINE_COMPONENT(ClickOnly)
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// Drags only.
class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    ENGINE_COMPONENT(DragOnly)
    int begins = 0, drags = 0, ends = 0;
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { ++ends; }
};

// At (120, 120) all six boxes overlap. The overlay canvases come before the camera ones, and t
// leads through its canvas order of 5. Within the root canvas b is a later sibling of a, so it
// lies above a and above a's child inner as well.
TEST_F(EventSystemTest, RaycastListsHitsTopMostFirstAcrossCanvasesAndSiblings) {
    Canvas* far = MakeCameraCanvas("far", 0);
    Canvas* near = MakeCameraCanvas("near", 1);
    Canvas* top = MakeCanvas("top", 5);
    Box(far->GetGameObject(), "farBox", {0, 0}, {300, 300});
    Box(near->GetGameObject(), "nearBox", {0, 0}, {300, 300});
    GameObject* a = Box(Root(), "a", {0, 0}, {200, 200});
    Box(a, "inner", {100, 100}, {50, 50});
    Box(Root(), "b", {100, 100}, {200, 200});
    Box(top->GetGameObject(), "t", {110, 110}, {20, 20});
    Frame();
    EXPECT_EQ(HitNames({120, 120}),
              (std::vector<std::string>{"t", "b", "inner", "a", "nearBox", "farBox"}));
    // Overlay hits carry no camera; camera canvas hits carry theirs.
    auto hits = EventSystem::RaycastAll({120, 120});
    // Guards the indexing below. Index 4 is nearBox, the first hit that belongs to a camera
    // canvas.
    ASSERT_EQ(hits.size(), 6u);
    EXPECT_EQ(hits[0].camera, nullptr);
    EXPECT_EQ(hits[4].camera.Get(), near->worldCamera.Get());
    EXPECT_GT(hits[0].drawOrder, hits[1].drawOrder);
    EXPECT_EQ(HitNames({250, 250}), (std::vector<std::string>{"b", "nearBox", "farBox"}));
    EXPECT_TRUE(HitNames({400, 400}).empty());
}

// One change to the scene and whether the point should still hit the box. The setup runs before
// the first frame, so the change is in place when the raycast is made.
struct FilterCase {
    const char* name;
    std::function<void(GameObject* holder, GameObject* box)> setup;
    Vec2 point;
    bool hit;
};

class RaycastFilterTest : public EventSystemTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(RaycastFilterTest, HitsOnlyGraphicsThatCatchThePointer) {
    // holder is a 100 x 100 area at the corner; box covers 300 x 300 from it.
    GameObject* holder = CreateUIObject("holder", Root());
    // Anchors and pivot all sit at the bottom left, so the holder covers pixels 0 to 100 both ways
    // and the box reaches past it to 300. The plain case hits at (250, 250): without a mask, a
    // parent's rectangle does not limit its children.
    RectOf(holder)->SetAnchors({0, 0}, {0, 0});
    RectOf(holder)->SetPivot({0, 0});
    RectOf(holder)->SetSizeDelta({100, 100});
    GameObject* box = Box(holder, "box", {0, 0}, {300, 300});
    GetParam().setup(holder, box);
    Frame();
    EXPECT_EQ(!EventSystem::RaycastAll(GetParam().point).empty(), GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastFilterTest,
    ::testing::Values(
        FilterCase{"plain", [](GameObject*, GameObject*) {}, {250, 250}, true},
        FilterCase{"outsideRect", [](GameObject*, GameObject*) {}, {301, 250}, false},
        FilterCase{"raycastTargetOff",
                   [](GameObject*, GameObject* box) { box->GetComponent<Image>()->raycastTarget = false; },
                   {50, 50}, false},
        FilterCase{"groupBlocksOff",
                   [](GameObject* holder, GameObject*) { holder->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
                   {50, 50}, false},
        FilterCase{"innerGroupIgnoresParents",
                   [](GameObject* holder, GameObject* box) {
                       // The parent group alone would let the pointer through. The inner group
                       // ignores it and keeps its own default of blocking, so the box is hit
                       // again.
                       holder->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                       box->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
                   },
                   {50, 50}, true},
        FilterCase{"groupTransparentStillBlocks",
                   [](GameObject* holder, GameObject*) { holder->AddComponent<CanvasGroup>()->alpha = 0; },
                   {50, 50}, true},
        FilterCase{"clippedOut", [](GameObject* holder, GameObject*) { holder->AddComponent<RectMask2D>(); },
                   {150, 150}, false},
        FilterCase{"insideClip", [](GameObject* holder, GameObject*) { holder->AddComponent<RectMask2D>(); },
                   {50, 50}, true},
        FilterCase{"graphicDisabled",
                   [](GameObject*, GameObject* box) { box->GetComponent<Image>()->SetEnabled(false); },
                   {50, 50}, false},
        FilterCase{"objectInactive", [](GameObject*, GameObject* box) { box->SetActive(false); }, {50, 50}, false},
        FilterCase{"seenEdgeOn",
                   [](GameObject*, GameObject* box) { box->GetTransform()->SetLocalEulerAngles({90, 0, 0}); },
                   {50, 50}, false},
        FilterCase{"zeroSize", [](GameObject*, GameObject* box) { RectOf(box)->SetSizeDelta({0, 0}); }, {50, 50},
                   false},
        FilterCase{"rotatedHit",
                   // Turned a quarter round its corner: it now covers x -300..0.
                   [](GameObject* holder, GameObject* box) {
                       // The holder's shift puts the turned box over x 0 to 300. Without the
                       // rotation it would cover 300 to 600, so the hit at x 150 proves that the
                       // turn is respected.
                       RectOf(holder)->SetAnchoredPosition({300, 0});
                       box->GetTransform()->SetLocalEulerAngles({0, 0, 90});
                   },
                   {150, 150}, true},
        FilterCase{"rotatedMiss",
                   [](GameObject* holder, GameObject* box) {
                       // The same layout seen from the other side: (350, 150) lies in the
                       // rectangle the box would have unrotated, and must miss.
                       RectOf(holder)->SetAnchoredPosition({300, 0});
                       box->GetTransform()->SetLocalEulerAngles({0, 0, 90});
                   },
                   {350, 150}, false}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, PointerThatIsNotANumberIsIgnoredWithALogLine) {
    Record(Box(Root(), "box", {0, 0}, {100, 100}));
    // Gives the system a valid position to fall back on when the bad one arrives.
    MoveTo({50, 50});
    Input::PressPointer({std::nanf(""), 50});
    Frame();
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "pointer position is not a number"));
    // The press lands at the last good position.
    EXPECT_EQ(Recorder::Count("down:box"), 1);
    // A direct raycast with such a position gives an empty list, with no fallback to the last
    // valid one.
    EXPECT_TRUE(EventSystem::RaycastAll({std::nanf(""), 0}).empty());
}

// The distance moved is in pixels, and in each case of the table exactly one of click and drag is
// expected.
struct ThresholdCase {
    int threshold;
    float moved;
    bool click;
    bool drag;
};

class ClickOrDragTest : public EventSystemTest, public ::testing::WithParamInterface<ThresholdCase> {};

// Reaching the threshold is enough: at a threshold of 10, moving 9 clicks and moving 10 drags. The
// box is 200 wide and the pointer goes no further than x 110, so it is the drag that cancels the
// click and not a release off the object. Down and up arrive once either way.
TEST_P(ClickOrDragTest, ClickUnlessTheMoveBeganADrag) {
    Record(Box(Root(), "box", {0, 0}, {200, 200}));
    EventSystem::SetPixelDragThreshold(GetParam().threshold);
    Drag({50, 50}, {50 + GetParam().moved, 50}, 3);
    EXPECT_EQ(Recorder::Count("click:box"), GetParam().click ? 1 : 0);
    EXPECT_EQ(Recorder::Count("begin:box"), GetParam().drag ? 1 : 0);
    EXPECT_EQ(Recorder::Count("end:box"), GetParam().drag ? 1 : 0);
    EXPECT_EQ(Recorder::Count("down:box"), 1);
    EXPECT_EQ(Recorder::Count("up:box"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickOrDragTest,
                         ::testing::Values(ThresholdCase{10, 0, true, false}, ThresholdCase{10, 9, true, false},
                                           ThresholdCase{10, 10, false, true}, ThresholdCase{10, 60, false, true},
                                           ThresholdCase{30, 25, true, false}, ThresholdCase{0, 1, false, true}));

TEST_F(EventSystemTest, DragEventsComeInOrderBetweenPressAndRelease) {
    Record(Box(Root(), "box", {0, 0}, {200, 200}));
    Drag({50, 50}, {120, 50}, 2);
    // The move goes in two steps of 35 pixels. The first one already passes the threshold, so it
    // yields both begin and drag. On release the order is up, drop, end, and no click follows.
    EXPECT_EQ(Recorder::events, (std::vector<std::string>{"enter:box", "down:box", "init:box", "begin:box",
                                                           "drag:box", "drag:box", "up:box", "drop:box", "end:box"}));
}

TEST_F(EventSystemTest, APressAndAMoveInOneFramePressWhereThePointerWentDown) {
    Record(Box(Root(), "a", {0, 0}, {100, 100}));
    Record(Box(Root(), "b", {200, 0}, {100, 100}));
    Input::PressPointer({50, 50});
    Input::MovePointer({250, 50});  // both before the frame, as touch screens deliver them
    Frame();
    // Hover uses where the pointer ended, so b is entered, yet the press goes to a, where the
    // pointer went down. The jump of 200 pixels begins the drag in that same frame.
    EXPECT_EQ(Recorder::events,
              (std::vector<std::string>{"enter:b", "down:a", "init:a", "begin:a", "drag:a"}));
    EXPECT_EQ(EventSystem::CurrentPointer().pressPosition, (Vec2{50, 50}));
    EXPECT_EQ(EventSystem::CurrentPointer().position, (Vec2{250, 50}));
    Release({250, 50});
    EXPECT_EQ(Recorder::Count("up:a"), 1);
    EXPECT_EQ(Recorder::Count("end:a"), 1);
    // The drop goes to the object under the pointer at the release, while up and end stay with the
    // object that was pressed.
    EXPECT_EQ(Recorder::Count("drop:b"), 1);
    EXPECT_EQ(Recorder::Count("click:a") + Recorder::Count("click:b") + Recorder::Count("down:b"), 0);
}

// Notes where each drag event finds the pointer and how far it moved.
class DragPath : public Component, public IDragHandler {
    ENGINE_COMPONENT(DragPath)
    std::vector<Vec2> positions, deltas;
    void OnDrag(PointerEventData& d) override {
        positions.push_back(d.position);
        deltas.push_back(d.delta);
    }
};

TEST_F(EventSystemTest, EveryPointerSampleOfAFrameIsDraggedThroughInOrder) {
    auto* path = Box(Root(), "a", {0, 0}, {400, 400})->AddComponent<DragPath>();
    Press({50, 50});
    Input::MovePointer({80, 50});
    Input::MovePointer({120, 90});
    Input::MovePointer({150, 90});
    Frame();
    // A press and moves in one frame, then a release after moves.
    Input::MovePointer({200, 90});
    // The release lies 10 pixels on from the last move in both directions, so it must produce a
    // final drag sample before the press ends.
    Input::ReleasePointer({210, 100});
    Input::PressPointer({300, 300});
    Input::MovePointer({320, 300});
    Input::MovePointer({340, 320});
    Frame();
    EXPECT_EQ(path->positions, (std::vector<Vec2>{{80, 50}, {120, 90}, {150, 90}, {200, 90}, {210, 100},
                                                  {320, 300}, {340, 320}}));
    // Deltas run from one sample to the next, also across frames: 200 - 150 = 50 starts the second
    // frame. The jump from the release at (210, 100) to the press at (300, 300) is no drag, so the
    // next delta is 320 - 300 = 20.
    EXPECT_EQ(path->deltas, (std::vector<Vec2>{{30, 0}, {40, 40}, {30, 0}, {50, 0}, {10, 10}, {20, 0}, {20, 20}}));
    EXPECT_EQ(EventSystem::CurrentPointer().position, (Vec2{340, 320}));
    EXPECT_EQ(EventSystem::CurrentPointer().pressPosition, (Vec2{300, 300}));
}

TEST_F(EventSystemTest, PressOwnerKeepsDragAndReleaseOffTheObject) {
    Record(Box(Root(), "a", {0, 0}, {100, 100}));
    Record(Box(Root(), "b", {200, 0}, {100, 100}));
    // The last argument leaves the pointer down, so the press continues through the moves that
    // follow.
    Drag({50, 50}, {250, 50}, 4, false);  // now over b
    MoveTo({500, 900});                    // now over nothing
    // Counted before the release, which moves the pointer back over b. The four steps of the drag
    // and the MoveTo make five.
    int dragsOnA = Recorder::Count("drag:a");
    Release({250, 50});                    // released over b
    EXPECT_EQ(dragsOnA, 5);
    EXPECT_EQ(Recorder::Count("up:a"), 1);
    EXPECT_EQ(Recorder::Count("end:a"), 1);
    EXPECT_EQ(Recorder::Count("click:a"), 0);
    // b only saw the pointer pass and the drop.
    EXPECT_EQ(Recorder::Count("down:b") + Recorder::Count("up:b") + Recorder::Count("click:b") +
                  Recorder::Count("drag:b"),
              0);
    EXPECT_EQ(Recorder::Count("drop:b"), 1);
    // Entered once at the end of the drag and again when the pointer returns for the release,
    // having been over nothing in between.
    EXPECT_EQ(Recorder::Count("enter:b"), 2);
}

TEST_F(EventSystemTest, ReleaseOverAnotherClickHandlerIsNoClick) {
    auto* a = Box(Root(), "a", {0, 0}, {100, 100})->AddComponent<ClickOnly>();
    auto* b = Box(Root(), "b", {100, 0}, {100, 100})->AddComponent<ClickOnly>();
    // No drag handler anywhere, so no drag begins; the click needs the same object.
    Drag({50, 50}, {150, 50}, 2);
    EXPECT_EQ(a->clicks + b->clicks, 0);
    // Forty pixels of movement still click, because without a drag handler no drag can take the
    // press over and the release is on the same object.
    Drag({50, 50}, {90, 50}, 2);
    EXPECT_EQ(a->clicks, 1);
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveredChain) {
    GameObject* panel = Box(Root(), "panel", {0, 0}, {300, 300});
    Record(panel);
    Record(Box(panel, "one", {0, 0}, {100, 100}));
    Record(Box(panel, "two", {150, 0}, {100, 100}));
    MoveTo({50, 50});
    // Enter runs from the innermost object outwards. The panel is then hovered through its child,
    // which is why moving to a sibling below gives the panel neither an exit nor a second enter.
    EXPECT_EQ(Recorder::events, (std::vector<std::string>{"enter:one", "enter:panel"}));
    Recorder::events.clear();
    MoveTo({200, 50});  // within the same panel
    EXPECT_EQ(Recorder::events, (std::vector<std::string>{"exit:one", "enter:two"}));
    Recorder::events.clear();
    MoveTo({200, 200});  // the panel itself
    // Back on the panel there is just the exit from two; the panel was hovered all along and must
    // not be entered again.
    EXPECT_EQ(Recorder::events, (std::vector<std::string>{"exit:two"}));
    Recorder::events.clear();
    MoveTo({500, 900});
    EXPECT_EQ(Recorder::events, (std::vector<std::string>{"exit:panel"}));
    EXPECT_TRUE(EventSystem::CurrentPointer().hovered.empty());
}

TEST_F(EventSystemTest, PressAndClickBubbleToTheNearestHandler) {
    GameObject* outer = Box(Root(), "outer", {0, 0}, {300, 300});
    Record(outer);
    GameObject* clicker = Box(outer, "clicker", {0, 0}, {200, 200});
    auto* clicks = clicker->AddComponent<ClickOnly>();
    GameObject* label = Box(clicker, "label", {0, 0}, {100, 100});  // no handlers
    // Two handlers are looked up separately from the label upwards. The down passes clicker, which
    // does not handle it, and reaches outer; the click stops at clicker, so outer gets the press
    // but not the click.
    Tap({50, 50});
    // The nearest down handler is outer, the nearest click handler clicker.
    EXPECT_EQ(Recorder::Count("down:outer"), 1);
    EXPECT_EQ(clicks->clicks, 1);
    // Still set after the tap: lastPress outlives the release, and it names the object that took
    // the down, not the one that was clicked.
    EXPECT_EQ(EventSystem::CurrentPointer().lastPress.Get(), outer);
    // Over the label, the hit is the label itself.
    EXPECT_EQ(EventSystem::RaycastAll({50, 50}).front().gameObject.Get(), label);
}

TEST_F(EventSystemTest, ClickHandlerTakesThePressWhenNoDownHandler) {
    GameObject* clicker = Box(Root(), "clicker", {0, 0}, {200, 200});
    clicker->AddComponent<ClickOnly>();
    Press({50, 50});
    // Read while the pointer is held. With no down handler in the chain, the press belongs to the
    // object that would get the click.
    EXPECT_EQ(EventSystem::CurrentPointer().pointerPress.Get(), clicker);
    Release({50, 50});
}

TEST_F(EventSystemTest, DragByAnOuterHandlerEndsThePressOfTheInnerOne) {
    GameObject* list = Box(Root(), "list", {0, 0}, {300, 300});
    auto* drag = list->AddComponent<DragOnly>();
    Record(Box(list, "item", {0, 0}, {100, 100}));
    // Recorder handles drags too, so give the item a click handler only.
    GameObject* row = Box(list, "row", {150, 0}, {100, 100});
    auto* rowClicks = row->AddComponent<ClickOnly>();
    // Four steps of 25 pixels upwards. The row has no drag handler, so the list above it takes the
    // drag, and the first step delivers both begin and drag, which makes four drags in all.
    Drag({200, 50}, {200, 150}, 4);
    EXPECT_EQ(drag->begins, 1);
    EXPECT_EQ(drag->drags, 4);
    EXPECT_EQ(drag->ends, 1);
    EXPECT_EQ(rowClicks->clicks, 0);
    // A plain tap afterwards shows that the cancelled press left nothing behind: the row clicks
    // again and the list begins no new drag.
    Tap({200, 50});
    EXPECT_EQ(rowClicks->clicks, 1);
    EXPECT_EQ(drag->begins, 1);
}

TEST_F(EventSystemTest, QuickSecondTapCountsAsDoubleClick) {
    Recorder* r = Record(Box(Root(), "box", {0, 0}, {100, 100}));
    Tap({50, 50});
    // Taps close together count up on the same object, 1 then 2. The pause of half a second is
    // long enough to start again at 1.
    EXPECT_EQ(r->lastClickCount, 1);
    Tap({50, 50});
    EXPECT_EQ(r->lastClickCount, 2);
    Frame(30);  // half a second
    Tap({50, 50});
    EXPECT_EQ(r->lastClickCount, 1);
}

TEST_F(EventSystemTest, WheelGoesToTheNearestScrollHandler) {
    GameObject* list = Box(Root(), "list", {0, 0}, {300, 300});
    Record(list);
    Box(list, "row", {0, 0}, {100, 100});
    Input::MovePointer({50, 50});
    Input::Scroll({0, 2});
    Frame();
    EXPECT_EQ(Recorder::Count("scroll:list"), 1);
    EXPECT_EQ(EventSystem::CurrentPointer().scrollDelta, (Vec2{0, 2}));
    // No wheel input comes before this frame, so the count must stay at 1; a scroll lasts for one
    // frame.
    Frame();
    EXPECT_EQ(Recorder::Count("scroll:list"), 1);
}

// Destroys its object the moment it is pressed.
class SelfDestroyer : public Component, public IPointerDownHandler, public IPointerClickHandler {
    ENGINE_COMPONENT(SelfDestroyer)
    static inline int clicks = 0;
    // The component is gone once this call returns, so nothing after it may touch a member. The
    // click counter is static for that reason: it can be read after the object is destroyed.
    void OnPointerDown(PointerEventData&) override { GameObject::DestroyImmediate(GetGameObject()); }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

TEST_F(EventSystemTest, HandlerDestroyingItsObjectEndsThePressQuietly) {
    // A static counter carries over between runs in one process, so it is reset before use.
    SelfDestroyer::clicks = 0;
    GameObject* box = Box(Root(), "box", {0, 0}, {100, 100});
    box->AddComponent<SelfDestroyer>();
    // The Ref reads as null once the object is destroyed, whereas the raw box pointer would dangle
    // after the press.
    Ref<GameObject> ref(box);
    Press({50, 50});
    EXPECT_EQ(ref, nullptr);
    // The rest of the gesture still runs, so that the move and the release meet a press whose
    // object no longer exists.
    MoveTo({80, 50});
    Release({80, 50});
    EXPECT_EQ(SelfDestroyer::clicks, 0);
    EXPECT_EQ(log_.Errors(), 0);
}

// Destroys the panel it sits under when the pointer comes over it.
class PanelCloser : public Component, public IPointerEnterHandler {
    // Sits on a child of the panel. Enter goes from the inside out, so the child's handler
    // destroys the panel before the panel's own turn.
    ENGINE_COMPONENT(PanelCloser)
    void OnPointerEnter(PointerEventData&) override { GameObject::DestroyImmediate(GetGameObject()->Parent()); }
};

TEST_F(EventSystemTest, EnterHandlerDestroyingTheHoveredChainIsSafe) {
    GameObject* panel = Box(Root(), "panel", {0, 0}, {300, 300});
    Record(panel);
    Box(panel, "closer", {0, 0}, {100, 100})->AddComponent<PanelCloser>();
    Ref<GameObject> ref(panel);
    MoveTo({50, 50});
    EXPECT_EQ(ref, nullptr);
    // The panel's recorder must not be called, since its object is destroyed while the enter
    // events are still being handed out.
    EXPECT_EQ(Recorder::Count("enter:panel"), 0);
    // Moves on the same spot and then far away, so both a fresh hover and an exit have to cope
    // with the destroyed chain.
    MoveTo({60, 50});
    MoveTo({500, 900});
    EXPECT_TRUE(EventSystem::CurrentPointer().hovered.empty());
}

TEST_F(EventSystemTest, PointerOverGameObjectAsksTheRaycastAtThePointer) {
    GameObject* box = Box(Root(), "box", {0, 0}, {100, 100});
    Frame();
    Input::MovePointer({50, 50});
    // No frame runs between the move and the question, so the answer must come from a new raycast
    // at the current pointer and not from stored hover. Switching the raycast target off changes
    // it at once for the same reason.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    box->GetComponent<Image>()->raycastTarget = false;
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ScreenCenterOfFindsBoxesOnBothCanvasKinds) {
    GameObject* overlayBox = Box(Root(), "o", {100, 200}, {40, 60});
    Canvas* cam = MakeCameraCanvas("cam", 0);
    GameObject* camBox = Box(cam->GetGameObject(), "c", {300, 500}, {20, 20});
    Frame();
    Vec2 p;
    ASSERT_TRUE(EventSystem::ScreenCenterOf(overlayBox, p));
    // The centre is the corner plus half the size: 100 + 20 = 120 across and 200 + 30 = 230 up, in
    // screen pixels.
    EXPECT_NEAR(p.x, 120, 1e-3);
    EXPECT_NEAR(p.y, 230, 1e-3);
    ASSERT_TRUE(EventSystem::ScreenCenterOf(camBox, p));
    // Checked by a round trip: a raycast at the returned point must hit the same box through its
    // camera.
    EXPECT_EQ(EventSystem::RaycastAll(p).front().gameObject.Get(), camBox);
    // An object outside any canvas has no such centre, which is reported by false.
    EXPECT_FALSE(EventSystem::ScreenCenterOf(GameObject::Create("loose"), p));
}

class ExecuteEventsTest : public EventSystemTest {};

TEST_F(ExecuteEventsTest, ExecuteReachesOnlyTheTargetsOwnEnabledHandlers) {
    GameObject* parent = Box(Root(), "parent", {0, 0}, {100, 100});
    auto* parentClicks = parent->AddComponent<ClickOnly>();
    GameObject* child = Box(parent, "child", {0, 0}, {50, 50});
    PointerEventData data;
    // The child has no handler, and Execute does not climb: it returns false and the parent's
    // counter stays at 0. GetEventHandler then finds the parent without calling it, and
    // ExecuteHierarchy calls it and returns the object that handled the event.
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(child, data));
    EXPECT_EQ(parentClicks->clicks, 0);
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(child), parent);
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(child, data), parent);
    EXPECT_EQ(parentClicks->clicks, 1);

    // A disabled handler is passed over while its enabled neighbour on the same object still runs,
    // so the result is true and just the first counter rises.
    auto* second = parent->AddComponent<ClickOnly>();
    second->SetEnabled(false);
    EXPECT_TRUE(ExecuteEvents::Execute<IPointerClickHandler>(parent, data));
    EXPECT_EQ(parentClicks->clicks, 2);
    EXPECT_EQ(second->clicks, 0);

    // The child goes inactive together with its parent, so the lookup from it finds no handler at
    // all.
    parent->SetActive(false);
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(parent, data));
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(child), nullptr);
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(nullptr, data));
}

class Thrower : public Component, public IPointerClickHandler {
    ENGINE_COMPONENT(Thrower)
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
};

TEST_F(ExecuteEventsTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
    GameObject* box = Box(Root(), "box", {0, 0}, {100, 100});
    // Added before ClickOnly, so that a handler is still waiting when the exception comes.
    box->AddComponent<Thrower>();
    auto* after = box->AddComponent<ClickOnly>();
    PointerEventData data;
    // An exception counts as handled: Execute returns true, and the error appears in the log with
    // the component's name and the object's path.
    EXPECT_TRUE(ExecuteEvents::Execute<IPointerClickHandler>(box, data));
    EXPECT_EQ(after->clicks, 1);
    EXPECT_TRUE(log_.Has(LogLevel::Error, "Thrower on \"canvas/box\" threw boom"));
}

TEST_F(ExecuteEventsTest, PointerHandlerGivenOtherDataSaysWhatToPass) {
    GameObject* box = Box(Root(), "box", {0, 0}, {100, 100});
    auto* clicks = box->AddComponent<ClickOnly>();
    // Has the base type, while the click interface takes PointerEventData. The handler must be
    // left uncalled and the mismatch logged, not cast blindly.
    BaseEventData plain;
    ExecuteEvents::Execute<IPointerClickHandler>(box, plain);
    EXPECT_EQ(clicks->clicks, 0);
    EXPECT_TRUE(log_.Has(LogLevel::Error, "OnPointerClick needs PointerEventData"));
}

TEST_F(ExecuteEventsTest, CustomEventFunctionIsCalledPerHandler) {
    GameObject* box = Box(Root(), "box", {0, 0}, {100, 100});
    box->AddComponent<ClickOnly>();
    box->AddComponent<ClickOnly>();
    PointerEventData data;
    int calls = 0;
    // The function is called once for each of the two handlers. Comparing addresses shows that it
    // receives the caller's own data object and not a copy, so changes made in a handler would
    // reach the caller.
    ExecuteEvents::Execute<IPointerClickHandler>(box, data, [&](IPointerClickHandler&, BaseEventData& d) {
        EXPECT_EQ(&d, &data);
        ++calls;
    });
    EXPECT_EQ(calls, 2);
}

}  // namespace
