// Controls on the pointer: buttons (click rules, interactable, the hand-over
// of a pass-through overlay, tint and sprite transitions, selection) and
// toggles with their groups.

#include "engine/render/screenshot.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic_tint.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "pointer_fixture.h"

using namespace engine;

namespace {

// Taps, presses and directly executed events drive controls built on small image boxes, and the
// results are read back from listener counters, mesh vertices, sprites and captured pixels. Input
// set through Input takes effect when a frame runs, so most tests follow the order build, Frame,
// input, Frame, check. Colour checks go to the mesh because a tint shows there and not in the
// graphic's own colour. The toggle tests reuse the same helpers, and the last test exercises the
// listener list alone, without a scene.
class ButtonTest : public pointertest::PointerTest {
protected:
    // Pass null for clicks when a test does not count. Otherwise the listener keeps the raw
    // pointer, so the int must outlive any click on the button; the tests use a local declared
    // before the button.
    Button* MakeButton(GameObject* parent, const char* name, Vec2 corner, Vec2 size, int* clicks) {
        GameObject* go = Box(parent, name, corner, size);
        auto* button = go->AddComponent<Button>();
        if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
    // Reads the colour that is drawn, which is the graphic's own colour times the current tint.
    // The at(0) call throws if the mesh has no vertices, so the graphic must have geometry by
    // then.
    static Color VertexColor(Graphic* g) { return g->GetMesh().Vertices().at(0).color.ToColor(); }
    // The tolerance of 0.01 spans about two steps of an 8-bit channel (1/255 is about 0.004), so
    // rounding passes while a wrong tint does not.
    static void ExpectColorNear(Color a, Color b) {
        EXPECT_NEAR(a.r, b.r, 0.01f);
        EXPECT_NEAR(a.g, b.g, 0.01f);
        EXPECT_NEAR(a.b, b.b, 0.01f);
        EXPECT_NEAR(a.a, b.a, 0.01f);
    }
};

TEST_F(ButtonTest, TapInvokesEveryListenerOnce) {
    int clicks = 0, other = 0;
    Button* button = MakeButton(Root(), "button", {0, 0}, {200, 100}, &clicks);
    // The id is kept because it is the handle for removal. After RemoveListener the second tap
    // takes clicks from 1 to 2 while other stays at 1, so removing one listener leaves its
    // neighbour in place.
    int id = button->onClick.AddListener([&] { ++other; });
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(other, 1);
    button->onClick.RemoveListener(id);
    Tap({50, 50});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(other, 1);
    Tap({300, 50});  // beside it
    EXPECT_EQ(clicks, 2);
}

// One way of making a button refuse clicks. The field is a plain function pointer, so the lambdas
// in the table must not capture anything.
struct BlockCase {
    const char* name;
    void (*block)(Button& button);
};

class ButtonBlockedTest : public ButtonTest, public ::testing::WithParamInterface<BlockCase> {};

// Submit is tried beside the tap because it is executed straight on the object and does not depend
// on the raycast. A block that merely hid the button from the pointer would still let the submit
// through and fail here.
TEST_P(ButtonBlockedTest, DoesNothingOnTapOrSubmit) {
    int clicks = 0;
    GameObject* panel = CreateUIObject("panel", Root());
    StretchToParent(RectOf(panel));
    Button* button = MakeButton(panel, "button", {0, 0}, {200, 100}, &clicks);
    Frame();
    // The block is applied after a frame, so it has to work on a button that is already running
    // and not just on one configured before its first frame.
    GetParam().block(*button);
    Tap({50, 50});
    BaseEventData submit;
    ExecuteEvents::Execute<ISubmitHandler>(button->GetGameObject(), submit);
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonBlockedTest,
    ::testing::Values(BlockCase{"notInteractable", [](Button& b) { b.interactable = false; }},
                      BlockCase{"groupNotInteractable",
                                [](Button& b) {
                                    // The group goes on the parent panel, not on the button, so
                                    // this case passes only if the button takes the state of
                                    // groups above it into account.
                                    b.GetGameObject()->Parent()->AddComponent<CanvasGroup>()->interactable = false;
                                }},
                      BlockCase{"componentDisabled", [](Button& b) { b.SetEnabled(false); }}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

// Clicks run 1, 2, 3, 4. Submit and click merge into one when they carry the same event data in
// the same frame, which is what lets an overlay forward both without a double click.
TEST_F(ButtonTest, SubmitThenClickOfOneTapClicksOnce) {
    int clicks = 0;
    Button* button = MakeButton(Root(), "button", {0, 0}, {200, 100}, &clicks);
    Frame();
    GameObject* go = button->GetGameObject();
    PointerEventData tap;
    ExecuteEvents::Execute<ISubmitHandler>(go, tap);
    ExecuteEvents::Execute<IPointerClickHandler>(go, tap);
    EXPECT_EQ(clicks, 1);
    // A submit alone (a key) clicks; so does a click alone.
    BaseEventData key;
    ExecuteEvents::Execute<ISubmitHandler>(go, key);
    EXPECT_EQ(clicks, 2);
    // A second data object makes this a separate click, even though no frame has passed since the
    // key's submit.
    PointerEventData other;
    ExecuteEvents::Execute<IPointerClickHandler>(go, other);
    EXPECT_EQ(clicks, 3);
    // The pair again next frame is the next tap.
    Frame();
    // The same data object is used again on purpose: after a frame it must count anew, so the
    // count goes from 3 to 4 and not to 3 or 5.
    ExecuteEvents::Execute<ISubmitHandler>(go, tap);
    ExecuteEvents::Execute<IPointerClickHandler>(go, tap);
    EXPECT_EQ(clicks, 4);
}

// A guide overlay: hands presses, releases and clicks on to one target
// under the pointer, the click as Submit then Click, to the target alone.
class PassThrough : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler {
    ENGINE_COMPONENT(PassThrough)
    Ref<GameObject> target;
    void OnPointerDown(PointerEventData& d) override { Pass<IPointerDownHandler>(d); }
    void OnPointerUp(PointerEventData& d) override { Pass<IPointerUpHandler>(d); }
    void OnPointerClick(PointerEventData& d) override {
        // Submit must be followed by Click with the same data object in the same frame, or the
        // target button would count two clicks for one tap.
        Pass<ISubmitHandler>(d);
        Pass<IPointerClickHandler>(d);
    }

private:
    // Walks all hits under the pointer instead of taking the top one, because the overlay itself
    // and anything else above the target come first in the list. If the target is not among the
    // hits, or is null, the event ends here.
    template <class H>
    void Pass(PointerEventData& d) {
        for (auto& hit : EventSystem::RaycastAll(d.position)) {
            if (target && hit.gameObject == target) {
                // Execute stays on the target object; a call that climbs the hierarchy could set
                // off a handler on one of its parents.
                ExecuteEvents::Execute<H>(target.Get(), d);
                return;
            }
        }
    }
};

// The overlay fills the 540 x 960 screen on a canvas of order 10, so it receives each tap first.
// At (50, 50) the target is found beneath cover and clicked; at (350, 50) the hit below is aside,
// which is not the target, so nothing is passed on.
TEST_F(ButtonTest, PassThroughOverlayHandsOneClickToItsTargetOnly) {
    int targetClicks = 0, coverClicks = 0, asideClicks = 0;
    Button* target = MakeButton(Root(), "target", {0, 0}, {200, 100}, &targetClicks);
    MakeButton(Root(), "cover", {0, 0}, {200, 100}, &coverClicks);  // drawn over the target
    MakeButton(Root(), "aside", {300, 0}, {200, 100}, &asideClicks);
    Canvas* guide = MakeCanvas("guide", 10);
    GameObject* overlay = Box(guide->GetGameObject(), "overlay", {0, 0}, {540, 960});
    auto* pass = overlay->AddComponent<PassThrough>();
    pass->target = target->GetGameObject();

    Tap({50, 50});
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(coverClicks, 0);
    Tap({350, 50});  // another button, not the target: blocked
    EXPECT_EQ(asideClicks, 0);
    pass->target = nullptr;
    Tap({50, 50});
    EXPECT_EQ(targetClicks, 1);
}

// A tint multiplies the graphic's own colour per channel. With own (0.5, 1, 1, 1), highlighted
// gives (0.5, 0.5, 1, 1), pressed gives (0.25, 0.5, 0.5, 1) and disabled gives (0.5, 1, 1, 0.5).
TEST_F(ButtonTest, ColorTintShowsStatesWithoutTouchingTheGraphicColor) {
    Button* button = MakeButton(Root(), "button", {0, 0}, {200, 100}, nullptr);
    Image* image = button->GetComponent<Image>();
    const Color own{0.5f, 1, 1, 1};
    image->SetColor(own);
    button->colors.highlightedColor = {1, 0.5f, 1, 1};
    button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button->colors.disabledColor = {1, 1, 1, 0.5f};
    button->colors.fadeDuration = 0.1f;
    Frame();
    ExpectColorNear(VertexColor(image), own);

    MoveTo({50, 50});
    Frame(2);  // halfway through the fade
    Color mid = VertexColor(image);
    // Green fades from 1 to 0.5, so a value strictly between the two shows a fade in progress.
    // Bounds are used because the exact value depends on how many frames have run.
    EXPECT_GT(mid.g, 0.5f);
    EXPECT_LT(mid.g, 1.0f);
    Frame(10);
    ExpectColorNear(VertexColor(image), {0.5f, 0.5f, 1, 1});

    Input::PressPointer({50, 50});
    Frame(10);
    ExpectColorNear(VertexColor(image), {0.25f, 0.5f, 0.5f, 1});
    Input::ReleasePointer({50, 50});
    // The pointer leaves before the button is disabled, so neither hover nor press plays a part in
    // the colour checked next.
    MoveTo({400, 900});
    button->interactable = false;
    Frame(10);
    ExpectColorNear(VertexColor(image), {0.5f, 1, 1, 0.5f});
    EXPECT_EQ(image->GetColor(), own);
    // Switched off, the control leaves the graphic as it was.
    button->SetEnabled(false);
    Frame();
    ExpectColorNear(VertexColor(image), own);
}

TEST_F(ButtonTest, ButtonAddedBeforeItsImageStillTintsIt) {
    GameObject* go = Box(Root(), "button", {0, 0}, {100, 100});
    go->GetComponent<Image>()->SetEnabled(false);
    auto* button = go->AddComponent<Button>();
    // Clears whatever graphic was picked up when the component was added. The press below can tint
    // the image only if the button looks for its graphic again later.
    button->targetGraphic = nullptr;  // as if the image came later
    button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    go->GetComponent<Image>()->SetEnabled(true);
    Frame();
    Input::PressPointer({50, 50});
    Frame(10);
    ExpectColorNear(VertexColor(go->GetComponent<Image>()), {0.5f, 0.5f, 0.5f, 1});
    Release({50, 50});
}

TEST_F(ButtonTest, TappedButtonStaysSelectedUntilSomethingElseIsPressed) {
    Button* a = MakeButton(Root(), "a", {0, 0}, {100, 100}, nullptr);
    Button* b = MakeButton(Root(), "b", {200, 0}, {100, 100}, nullptr);
    Tap({50, 50});
    // Moves the pointer off the button first, so the state read below comes from the selection and
    // not from hovering.
    MoveTo({400, 900});
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), a->GetGameObject());
    EXPECT_EQ(a->CurrentSelectionState(), Selectable::SelectionState::Selected);
    Tap({250, 50});
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), b->GetGameObject());
    EXPECT_EQ(a->CurrentSelectionState(), Selectable::SelectionState::Normal);
    // The selection is checked before the release, because it has to clear on the press itself.
    Press({400, 900});  // on nothing
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(b->CurrentSelectionState(), Selectable::SelectionState::Normal);
    Release({400, 900});
}

TEST_F(ButtonTest, SpriteSwapShowsStateSpritesAndKeepsTheImagesOwn) {
    auto texture = Texture::White();
    // The three sprites share one texture and would look the same on screen; the checks compare
    // which sprite object is set, not pixels.
    auto own = Sprite::FromTexture(texture), pressed = Sprite::FromTexture(texture),
         later = Sprite::FromTexture(texture);
    Button* button = MakeButton(Root(), "button", {0, 0}, {200, 100}, nullptr);
    Image* image = button->GetComponent<Image>();
    image->SetSprite(own);
    button->transition = Selectable::Transition::SpriteSwap;
    button->spriteState.pressedSprite = pressed;
    Input::PressPointer({50, 50});
    Frame();
    EXPECT_EQ(image->GetSprite(), pressed);
    Release({50, 50});
    EXPECT_EQ(image->GetSprite(), own);
    // A sprite set by the game becomes the one shown when not pressed.
    image->SetSprite(later);
    Tap({50, 50});
    EXPECT_EQ(image->GetSprite(), later);
}

TEST_F(ButtonTest, StatesOnScreen) {
    // Normal, pressed and disabled side by side, on a dark backdrop.
    Box(Root(), "backdrop", {0, 0}, {540, 960})->GetComponent<Image>()->SetColor({0.1f, 0.1f, 0.1f, 1});
    Button* normal = MakeButton(Root(), "normal", {20, 400}, {150, 100}, nullptr);
    Button* pressed = MakeButton(Root(), "pressed", {195, 400}, {150, 100}, nullptr);
    Button* disabled = MakeButton(Root(), "disabled", {370, 400}, {150, 100}, nullptr);
    for (Button* b : {normal, pressed, disabled}) {
        b->GetComponent<Image>()->SetColor({0.2f, 0.6f, 1, 1});
        b->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
        b->colors.disabledColor = {1, 1, 1, 0.25f};
    }
    disabled->interactable = false;
    Input::PressPointer({270, 450});
    Frame(10);
    SaveScreenshot("button_states");
    auto shot = Screenshot::Capture();
    ASSERT_TRUE(shot.Ok());
    // GetPixel counts rows from the top while the boxes are placed from the bottom, hence the
    // flip: on a 960-pixel-high image y 450 becomes row 509.
    auto at = [&](int x, int y) { return shot->GetPixel(x, shot->Height() - 1 - y).ToColor(); };
    // The samples are the box centres, such as 20 + 75 = 95 across and 400 + 50 = 450 up. Blue is
    // 1 for normal, 1 x 0.5 for pressed, and 0.325 for disabled, where a quarter of the box mixes
    // with three quarters of the backdrop's 0.1.
    EXPECT_NEAR(at(95, 450).b, 1.0f, 0.02f);
    EXPECT_NEAR(at(270, 450).b, 0.5f, 0.02f);
    EXPECT_NEAR(at(445, 450).b, 0.25f * 1 + 0.75f * 0.1f, 0.02f);
    Release({270, 450});
}

class ToggleTest : public ButtonTest {
protected:
    Toggle* MakeToggle(GameObject* parent, const char* name, Vec2 corner) {
        GameObject* go = Box(parent, name, corner, {100, 100});
        auto* toggle = go->AddComponent<Toggle>();
        GameObject* mark = Box(go, "mark", {25, 25}, {50, 50});
        // The mark covers the middle of the toggle, right where the tests tap. With its raycast
        // off, the toggle's own box is what the pointer hits.
        mark->GetComponent<Image>()->raycastTarget = false;
        toggle->graphic = mark->GetComponent<Image>();
        return toggle;
    }
    static float MarkAlpha(Toggle* t) { return t->graphic->GetMesh().Vertices().at(0).color.ToColor().a; }
};

TEST_F(ToggleTest, TapFlipsNotifiesAndFadesTheMark) {
    Toggle* toggle = MakeToggle(Root(), "toggle", {0, 0});
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Frame();
    EXPECT_NEAR(MarkAlpha(toggle), 0, 0.01f);
    Tap({50, 50});
    EXPECT_TRUE(toggle->IsOn());
    Frame(10);
    EXPECT_NEAR(MarkAlpha(toggle), 1, 0.01f);
    Tap({50, 50});
    Frame(10);
    EXPECT_NEAR(MarkAlpha(toggle), 0, 0.01f);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    // Leaves the toggle on without a callback, which also sets up the last step: one flip ends
    // off, while two flips or none would end on.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen.size(), 2u);
    // One tap handed on as Submit then Click flips once.
    PointerEventData tap;
    ExecuteEvents::Execute<ISubmitHandler>(toggle->GetGameObject(), tap);
    ExecuteEvents::Execute<IPointerClickHandler>(toggle->GetGameObject(), tap);
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(ToggleTest, GroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
    GameObject* holder = CreateUIObject("group", Root());
    StretchToParent(RectOf(holder));
    auto* group = holder->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle(holder, "a", {0, 0});
    Toggle* b = MakeToggle(holder, "b", {200, 0});
    // Both toggles join before the first frame, since the group settles which one is on when it
    // starts.
    a->SetGroup(group);
    b->SetGroup(group);
    Frame();
    // None was on: the group's start switched the first one on.
    EXPECT_TRUE(a->IsOn());
    Tap({250, 50});
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    Tap({250, 50});  // the one that is on stays on
    EXPECT_TRUE(b->IsOn());
    group->allowSwitchOff = true;
    Tap({250, 50});
    EXPECT_FALSE(b->IsOn());
    EXPECT_FALSE(group->AnyTogglesOn());
    // Being allowed to have none on does not mean that two may be on: switching b on from code
    // still turns a off.
    a->SetIsOn(true);
    b->SetIsOn(true);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));
}

TEST(UIEvent, ListenersMayChangeTheListWhileInvoked) {
    UIEvent<int> event;
    std::vector<int> calls;
    int selfId = 0;
    // The lambda captures selfId by reference because the id is assigned only after AddListener
    // returns. It goes on using its captures after removing itself, so Invoke must keep the
    // callable alive until it returns.
    selfId = event.AddListener([&](int v) {
        calls.push_back(v);
        event.RemoveListener(selfId);
        event.AddListener([&](int w) { calls.push_back(w * 10); });
    });
    // The listener added during this call must wait for the next one. Invoke(1) records 1, then
    // Invoke(2) reaches just the new listener and records 2 x 10 = 20.
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 20}));
    // A null listener is refused with id 0 and is not stored, so the count stays at 1.
    EXPECT_EQ(event.AddListener(nullptr), 0);
    EXPECT_EQ(event.ListenerCount(), 1u);
}

}  // namespace
