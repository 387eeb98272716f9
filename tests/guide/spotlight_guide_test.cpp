// The spotlight guides on a 1080 x 1920 canvas: the hole opens to the whole
// canvas at each aiming and closes in on the step's control, taps count
// once and only on the step rectangle, the waits, each guide's steps, and
// a step whose control is missing.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/input.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "foundation/event_permeate.h"
#include "foundation/game_constants.h"
#include "guide/home_story_user_guide_dialog.h"
#include "guide/spotlight_image.h"
#include "guide/user_guide_chat_dialog.h"
#include "guide/user_guide_continue_dialog.h"
#include "guide/user_guide_dialog.h"
#include "screens/not_enough_star_dialog.h"
#include "shell/hub_fixture.h"

using namespace engine;

namespace {

// Passed to each Step in this file, so that sums over time, such as the smoothing below, can be
// worked out exactly.
constexpr float kFrame = 1.0f / 60.0f;
// From the canvas centre to a corner in canvas units, the radius at which a hole in the middle
// just uncovers everything.
const float kHalfDiagonal = std::sqrt(540.0f * 540.0f + 960.0f * 960.0f);  // 1101.45

// Sets up a canvas on which a test first places its real controls and then a guide. The order
// matters: the guide is the later child of the canvas, so its overlay lies over the controls and
// can hold back their taps. Tests open the guide with OpenDiaolg, tap its step rectangles and read
// the hole from the overlay's material.
class SpotlightGuideTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        canvas_ = CreateUIObject("Canvas");
        canvas_->AddComponent<Canvas>();
        canvas_->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;  // 540 x 960 pixels: 1080 x 1920 units
    }

    static GameObject* Stretched(const std::string& name, GameObject* parent) {
        GameObject* go = CreateUIObject(name, parent);
        // Anchors on the parent's corners with no size of its own: the object always fills its
        // parent.
        RectOf(go)->SetAnchorMin({0, 0});
        RectOf(go)->SetAnchorMax({1, 1});
        RectOf(go)->SetSizeDelta({0, 0});
        return go;
    }

    // A real control: a button on the canvas at `at` (from the canvas centre).
    GameObject* Control(const std::string& name, Vec2 at, Vec2 size = {200, 100}) {
        GameObject* go = CreateUIObject(name, canvas_);
        RectOf(go)->SetAnchoredPosition(at);
        RectOf(go)->SetSizeDelta(size);
        go->AddComponent<Image>();
        // The name is noted on a click, so an empty controlTaps_ shows that the overlay kept every
        // tap from the real controls.
        go->AddComponent<Button>()->onClick.AddListener([this, name] { controlTaps_.push_back(name); });
        return go;
    }

    // The guide's object as the scene makes it: overlay, pass-through, one
    // rectangle a step (a button bound to `handlers[i]`, a hand child).
    template <class G>
    G* Guide(const std::vector<void (G::*)()>& handlers, const std::vector<GameObject*>& controls) {
        GameObject* go = Stretched("guide", Stretched("guide parent", canvas_));
        // Off while it is put together and handed back that way, so nothing is shown before the
        // rectangles and controls are filled in; OpenDiaolg brings it up.
        go->SetActive(false);
        go->AddComponent<SpotlightImage>()->SetColor(Color(0, 0, 0, SpotlightGuide::kShownAlpha));
        go->AddComponent<EventPermeate>();
        auto* guide = go->AddComponent<G>();
        for (size_t i = 0; i < handlers.size(); ++i) {
            GameObject* rect = CreateUIObject("step_" + std::to_string(i), go);
            // Fully clear to the eye, yet it gives the button a graphic for taps to land on.
            rect->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
            // The handler is copied into the lambda: `handlers` is usually a temporary at the call
            // and is gone by the time of a tap.
            rect->AddComponent<Button>()->onClick.AddListener([guide, h = handlers[i]] { (guide->*h)(); });
            // Has to stay the first child, since the wait test looks for the hand at Child(0).
            CreateUIObject("hand", rect);
            rect->SetActive(false);
            guide->m_stepRects.push_back(RectOf(rect));
            // Both lists keep one entry a step, so index i means the same step in each. A control
            // left out of a shorter list becomes null, the same as one passed as nullptr.
            guide->m_realStepObjs.emplace_back(i < controls.size() ? controls[i] : nullptr);
        }
        return guide;
    }

    // A press and a release, each in its own frame. A tap therefore takes two frames, and the
    // click comes in the second, which a test that measures time has to allow for.
    void TapAt(Vec2 screen) {
        Input::PressPointer(screen);
        Step(1, kFrame);
        Input::EndFrame();
        Input::ReleasePointer(screen);
        Step(1, kFrame);
        Input::EndFrame();
    }
    void Tap(GameObject* go) {
        Vec2 point;
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // without the tap.
        ASSERT_TRUE(EventSystem::ScreenCenterOf(go, point)) << go->Name();
        TapAt(point);
    }

    static float Size(const SpotlightGuide& g) { return g.m_guideMaterial->GetFloat(SpotlightImage::kSize); }
    static Vec4 Centre(const SpotlightGuide& g) { return g.m_guideMaterial->GetVector(SpotlightImage::kCenter); }
    static float Alpha(const SpotlightGuide& g) { return g.Overlay()->GetColor().a; }
    static bool Shown(const SpotlightGuide& g, int step) {
        // Reads the rectangle's own switch, so it can be true while the guide above it is hidden.
        return g.m_stepRects[step]->GetGameObject()->ActiveSelf();
    }

    GameObject* canvas_ = nullptr;
    std::vector<std::string> controlTaps_;
};

using Chat = UserGuideChatDialog;
using Continue = UserGuideContinueDialog;

TEST_F(SpotlightGuideTest, AimingOpensToTheCanvasCornersThenClosesToTheControlsWidth) {
    auto* guide = Guide<Chat>({&Chat::OnClickStep_One, &Chat::OnClickStep_Two, &Chat::OnClickStep_Three},
                              {Control("middle", {0, 0}), Control("corner", {-440, 860}), Control("c", {0, -600})});
    Step(1, kFrame);
    guide->OpenDiaolg();
    EXPECT_NEAR(Size(*guide), kHalfDiagonal, 0.05f);
    EXPECT_NEAR(Centre(*guide).x, 0, 1e-3f);
    EXPECT_NEAR(Centre(*guide).y, 0, 1e-3f);
    // The control's width of 200 serves as the radius, not as the diameter; its height of 100
    // plays no part.
    EXPECT_EQ(guide->m_targetRadius, 200);

    // One frame of critically damped smoothing over 0.3 s.
    const float omega = 2 / 0.3f, x = omega * kFrame;
    // The smooth-damp step from rest, with a polynomial in place of the exponential. x is 0.1111,
    // so e is about 0.895; c is 901.45 and t about 100.2, which puts the first frame near 1096.4.
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float c = kHalfDiagonal - 200, t = omega * c * kFrame;
    Step(1, kFrame);
    EXPECT_NEAR(Size(*guide), 200 + (c + t) * e, 0.05f);
    Step(17, kFrame);  // 0.3 s in: most of the way, not yet there
    EXPECT_GT(Size(*guide), 200);
    EXPECT_LT(Size(*guide), 200 + c * 0.5f);
    Step(240, kFrame);
    EXPECT_NEAR(Size(*guide), 200, 0.01f);
    // Settled: the material is left alone.
    const uint64_t settled = guide->m_guideMaterial->Version();
    Step(30, kFrame);
    EXPECT_EQ(guide->m_guideMaterial->Version(), settled);

    // The next step, near the top-left corner: the farthest corner now is
    // the bottom right one.
    guide->m_curStep = 1;
    guide->StartGuide();
    // The control is at (-440, 860) and the far corner at (540, -960): 980 across and 1820 down,
    // about 2067 units.
    EXPECT_NEAR(Size(*guide), std::hypot(540.0f + 440.0f, 960.0f + 860.0f), 0.5f);
    EXPECT_NEAR(Centre(*guide).x, -440, 1e-2f);

    // Aiming again never starts below the current size.
    guide->m_curRadius = 5000;
    guide->StartGuide();
    // The corner distance is still about 2067, so the larger current radius of 5000 wins and the
    // hole does not jump inwards.
    EXPECT_EQ(Size(*guide), 5000);
}

TEST_F(SpotlightGuideTest, OnlyTheStepRectangleTakesTapsAndEachStepActsOnce) {
    GameObject* first = Control("first", {0, 300});
    GameObject* other = Control("other", {0, -500});
    auto* guide = Guide<Chat>({&Chat::OnClickStep_One, &Chat::OnClickStep_Two, &Chat::OnClickStep_Three},
                              {first, Control("second", {0, -200}), Control("third", {300, 0})});
    Step(1, kFrame);
    guide->OpenDiaolg();
    Step(2, kFrame);

    Tap(other);  // under the overlay: neither the control nor the guide moves
    EXPECT_TRUE(controlTaps_.empty());
    EXPECT_EQ(guide->m_curStep, 0);

    Tap(guide->m_stepRects[0]->GetGameObject());
    EXPECT_EQ(guide->m_curStep, 1);
    // The tapped step's button is switched off, which is the first guard against a second tap.
    EXPECT_FALSE(guide->m_stepRects[0]->GetGameObject()->GetComponent<Button>()->interactable);
    EXPECT_TRUE(Shown(*guide, 1));
    EXPECT_FALSE(Shown(*guide, 0));
    EXPECT_TRUE(controlTaps_.empty()) << "the overlay let a tap through to the real control";

    // Calling the first handler again (a second tap) does nothing.
    guide->OnClickStep_One();
    // The direct call does not pass through the button, so this covers the handler's own check
    // that its step is still the current one.
    EXPECT_EQ(guide->m_curStep, 1);
    EXPECT_TRUE(guide->GetGameObject()->ActiveSelf());
}

TEST_F(SpotlightGuideTest, ChatGuidesFirstTapAtTheSecondLevelsStartEndsTheFirstRunGuide) {
    auto* guide = Guide<Chat>({&Chat::OnClickStep_One, &Chat::OnClickStep_Two, &Chat::OnClickStep_Three},
                              {Control("a", {0, 0}), Control("b", {0, 300}), Control("c", {0, -300})});
    // Both marks are set by hand, as they stand when the second level starts in a first run. With
    // them the first tap ends the guide instead of leading on.
    user_->m_levelStart_2 = true;
    user_->m_showGuideMark = true;
    Step(1, kFrame);
    guide->OpenDiaolg();
    const Vec4 before = Centre(*guide);
    Tap(guide->m_stepRects[0]->GetGameObject());
    EXPECT_EQ(guide->m_curStep, 1);
    EXPECT_FALSE(user_->m_levelStart_2);
    EXPECT_FALSE(user_->m_showGuideMark);
    EXPECT_FALSE(guide->GetGameObject()->ActiveSelf());
    // Control b is 300 units up, so aiming at it would have moved the centre from 0 to 300. The
    // same y shows that the guide closed without aiming again, although the step number did go on
    // to 1.
    EXPECT_EQ(Centre(*guide).y, before.y) << "aimed at rectangle 1 all the same";
}

// The chat guide's second tap and the continue guide's first pause the
// guide with an all but clear overlay for exactly their wait.
TEST_F(SpotlightGuideTest, WaitsKeepTheOverlayClearForTheirTimeThenAimAtTheNextStep) {
    struct Case {
        const char* name;
        float seconds;
        int tapped;
    };
    // `tapped` is the step whose tap starts the wait: 1 for the chat guide, 0 for the continue
    // guide. The body runs through the base class, so both are held to the same rules.
    for (const Case c : {Case{"chat", 3, 1}, Case{"continue", 6, 0}}) {
        SCOPED_TRACE(c.name);
        SpotlightGuide* guide = nullptr;
        std::vector<GameObject*> controls{Control("a", {0, 400}), Control("b", {0, 0}), Control("c", {0, -400})};
        if (std::string(c.name) == "chat")
            guide = Guide<Chat>({&Chat::OnClickStep_One, &Chat::OnClickStep_Two, &Chat::OnClickStep_Three}, controls);
        else
            guide = Guide<Continue>(
                {&Continue::OnClickStep_One, &Continue::OnClickStep_Two, &Continue::OnClickStep_Three}, controls);
        Step(1, kFrame);
        guide->OpenDiaolg();
        // OpenDiaolg starts at step 0, so the step under test is set afterwards and aimed at anew.
        guide->m_curStep = c.tapped;
        guide->StartGuide();
        Step(1, kFrame);
        GameObject* rect = guide->m_stepRects[c.tapped]->GetGameObject();
        Tap(rect);
        const double tappedAt = Time::TotalTime() - kFrame;  // the click came with the release
        EXPECT_EQ(guide->m_curStep, c.tapped + 1);
        EXPECT_FLOAT_EQ(Alpha(*guide), SpotlightGuide::kWaitingAlpha);
        EXPECT_FALSE(rect->GetComponent<Button>()->interactable);
        EXPECT_FALSE(rect->Child(0)->ActiveSelf()) << "the tapped step's hand stays up";
        // This tap uses two frames of the wait. The loop below counts from tappedAt, so they are
        // included and the timing stays right.
        Tap(rect);  // a second tap during the wait does nothing
        EXPECT_EQ(guide->m_curStep, c.tapped + 1);
        while (Time::TotalTime() - tappedAt < c.seconds - 2 * kFrame) Step(1, kFrame);
        // The loop ends one to two frames before the wait is over, about 2.97 s for the chat
        // guide. Three more frames lead one to two frames past it, so the change is pinned down
        // from both sides.
        EXPECT_FLOAT_EQ(Alpha(*guide), SpotlightGuide::kWaitingAlpha);
        Step(3, kFrame);
        EXPECT_FLOAT_EQ(Alpha(*guide), SpotlightGuide::kShownAlpha);
        EXPECT_TRUE(Shown(*guide, c.tapped + 1));
        EXPECT_NEAR(Centre(*guide).y, RectOf(controls[c.tapped + 1])->AnchoredPosition().y, 0.01f);
        // Hides the whole guide, overlay included, so that it cannot lie over the next case's
        // controls or take its taps.
        guide->GuideObject()->Parent()->SetActive(false);
    }
}

TEST_F(SpotlightGuideTest, ContinueGuidesLastTapHidesItAndLeavesTheStepAtTwo) {
    auto* guide = Guide<Continue>({&Continue::OnClickStep_One, &Continue::OnClickStep_Two, &Continue::OnClickStep_Three},
                                  {Control("ok", {0, 0}), Control("next", {0, -300}), Control("free", {0, -600})});
    Step(1, kFrame);
    guide->OpenDiaolg();
    guide->m_curStep = 2;
    guide->StartGuide();
    Step(1, kFrame);
    Tap(guide->m_stepRects[2]->GetGameObject());
    EXPECT_FALSE(guide->GetGameObject()->ActiveSelf());
    // The step is not counted on to 3 here, unlike the daily guide, which ends one past its last
    // step. The restart must therefore set it back to 0 itself.
    EXPECT_EQ(guide->m_curStep, 2);
    // The hub starts it again at step 0, its buttons taking taps again.
    hub_->m_userGuideContinueDialog = guide->GetGameObject();
    hub_->StartContinueUserGuide();
    EXPECT_TRUE(guide->GetGameObject()->ActiveSelf());
    EXPECT_EQ(guide->m_curStep, 0);
    // Each tap switches its button off, so without this reset a guide started a second time would
    // stop at the first rectangle.
    EXPECT_TRUE(guide->m_stepRects[2]->GetGameObject()->GetComponent<Button>()->interactable);
}

// Each step of the daily guide is aimed once its control has come up, so
// all five are reached (the guide used to stay on its first rectangle).
TEST_F(SpotlightGuideTest, DailyGuideAimsAtEachOfItsFiveStepsAsTheirControlsShow) {
    std::vector<GameObject*> controls{Control("icon", {-360, -560}), Control("claim", {210, -400}),
                                      Control("ok", {0, -290}), Control("close", {400, 600}),
                                      Control("play", {0, -190}, {640, 228})};
    for (int i = 1; i < 4; ++i) controls[i]->SetActive(false);  // their dialogs are not up yet
    using D = UserGuideDialog;
    auto* guide = Guide<D>({&D::OnClickStep_One, &D::OnClickStep_Two, &D::OnClickStep_Three, &D::OnClickStep_Four,
                            &D::OnClickStep_Five},
                           controls);
    Step(1, kFrame);
    guide->OpenDiaolg();
    Step(1, kFrame);
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(Shown(*guide, step));
        EXPECT_NEAR(Centre(*guide).x, RectOf(controls[step])->AnchoredPosition().x, 0.01f);
        EXPECT_NEAR(Centre(*guide).y, RectOf(controls[step])->AnchoredPosition().y, 0.01f);
        // The width again sets the radius: 200 for the first four controls, 640 for the play
        // button.
        EXPECT_EQ(guide->m_targetRadius, RectOf(controls[step])->SizeDelta().x);
        Tap(guide->m_stepRects[step]->GetGameObject());
        EXPECT_EQ(guide->m_curStep, step + 1);
        // Leaves before step + 1 would read past the five controls.
        if (step == 4) break;
        Step(3, kFrame);
        // Says nothing when the next control is already up, as the play button is from the start:
        // the guide may then have moved on within these three frames. For the three hidden ones it
        // has to hold back.
        EXPECT_FALSE(Shown(*guide, step + 1) && !controls[step + 1]->ActiveSelf())
            << "aimed before the step's control showed";
        controls[step + 1]->SetActive(true);
        // One frame is enough for the waiting guide to notice the control, so it has to look on
        // every frame.
        Step(1, kFrame);
    }
    EXPECT_FALSE(guide->GetGameObject()->ActiveSelf());
    EXPECT_EQ(guide->m_curStep, 5);
}

TEST_F(SpotlightGuideTest, AStepWhoseControlIsMissingOrNeverShowsEndsTheGuideWithALine) {
    using D = UserGuideDialog;
    GameObject* hidden = Control("claim", {0, 0});
    hidden->SetActive(false);
    struct Case {
        const char* name;
        GameObject* second;
    };
    for (const Case c : {Case{"missing", nullptr}, Case{"never shown", hidden}}) {
        SCOPED_TRACE(c.name);
        // Without this the first case's warning would still be in the log and satisfy the check in
        // the second.
        log_.Clear();
        auto* guide = Guide<D>({&D::OnClickStep_One, &D::OnClickStep_Two}, {Control("icon", {0, 300}), c.second});
        Step(1, kFrame);
        guide->OpenDiaolg();
        Step(1, kFrame);
        Tap(guide->m_stepRects[0]->GetGameObject());
        // 360 frames, 6 s: the guide has to give up on the control within that time. Steps are
        // counted from 0, so "step 1" in the warning is the second one.
        Step(6 * 60, kFrame);
        EXPECT_FALSE(guide->GetGameObject()->ActiveSelf()) << "the guide waits for ever over the screen";
        EXPECT_TRUE(log_.Has(LogLevel::Warning, "UserGuideDialog: step 1")) << "no line for the step that could not be shown";
    }
    // Aiming past the last rectangle ends the guide too.
    auto* chat = Guide<Chat>({&Chat::OnClickStep_One}, {Control("a", {0, 0})});
    Step(1, kFrame);
    chat->OpenDiaolg();
    // With a single rectangle the only valid step is 0, so 3 lies well past the end; StartGuide
    // has to close the guide rather than index the list.
    chat->m_curStep = 3;
    chat->StartGuide();
    EXPECT_FALSE(chat->GetGameObject()->ActiveSelf());

    // A chat guide whose second control is missing ends at its first tap.
    auto* gap = Guide<Chat>({&Chat::OnClickStep_One, &Chat::OnClickStep_Two}, {Control("b", {0, 300}), nullptr});
    Step(1, kFrame);
    gap->OpenDiaolg();
    Step(1, kFrame);
    Tap(gap->m_stepRects[0]->GetGameObject());
    // No waiting time is stepped here: unlike the daily guide, the chat guide closes during the
    // tap itself.
    EXPECT_FALSE(gap->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "UserGuideChatDialog: step 1 has no real control"));
}

TEST_F(SpotlightGuideTest, BackKeyLeavesAShownGuide) {
    auto* guide = Guide<Chat>({&Chat::OnClickStep_One}, {Control("a", {0, 0})});
    Step(1, kFrame);
    guide->OpenDiaolg();
    Step(1, kFrame);
    PressBack();
    // No tap was made, so it is the back key alone that closes the guide, in the middle of its
    // first step.
    EXPECT_FALSE(guide->GetGameObject()->ActiveSelf());
}

// The home story guide: story button, the room's furnishing (window, cost
// 5, with 3 stars), then the notice's Continue, which leaves the room and
// sets and saves the mark.
TEST_F(SpotlightGuideTest, HomeStoryGuideLeadsFromTheStoryButtonThroughTheRoomToTheNotice) {
    using H = HomeStoryUserGuideDialog;
    GameObject* notice = Hidden("not enough star", canvas_);
    auto* noticeDialog = notice->AddComponent<NotEnoughStarDialog>();
    // The notice writes its message into this text, which is read further down to check the number
    // of missing stars.
    noticeDialog->m_numText = CreateUIObject("text", notice)->AddComponent<Text>();
    GameObject* cont = CreateUIObject("continue", notice);
    RectOf(cont)->SetAnchoredPosition({210, -290});
    RectOf(cont)->SetSizeDelta({380, 150});
    HomeStory* story = hub_->m_homeStoryDialog->GetComponent<HomeStory>();
    story->m_notEnoughStarDialog = notice;
    // The room's furnishing, under the guide as the room's dialog is.
    GameObject* window = Control("window", {-200, 300}, {240, 120});

    // The second control is null on purpose: the room chooses the furnishing only after it opens
    // and passes it in through SetStepTwoObj.
    auto* guide = Guide<H>({&H::OnClickStep_One, &H::OnClickStep_Two, &H::OnClickStep_Three},
                           {Control("story button", {300, -560}, {160, 160}), nullptr, cont});
    // With the parent off the guide could be active itself and still not be seen, so OpenDiaolg
    // has to switch the parent on as well.
    guide->GetGameObject()->Parent()->SetActive(false);
    Step(1, kFrame);
    guide->OpenDiaolg();
    EXPECT_TRUE(guide->GetGameObject()->ActiveInHierarchy()) << "the guide's parent stayed hidden";
    EXPECT_NEAR(Centre(*guide).x, 300, 0.01f);
    Step(1, kFrame);

    Tap(guide->m_stepRects[0]->GetGameObject());
    EXPECT_EQ(guide->m_curStep, 1);
    EXPECT_TRUE(story->GetGameObject()->ActiveSelf()) << "the room did not open";
    // The step number is already 1 while rectangle 0 is still up: the move to the next rectangle
    // waits for SetStepTwoObj.
    EXPECT_TRUE(Shown(*guide, 0)) << "the spotlight left the story button before the room chose";

    // The room picks its window and hands its button over.
    story->m_starNum = 3;
    story->m_guideItemCost = 5;
    ASSERT_EQ(HomeStoryUserGuideDialog::GetInstance(), guide);
    HomeStoryUserGuideDialog::GetInstance()->SetStepTwoObj(window);
    EXPECT_TRUE(Shown(*guide, 1));
    EXPECT_NEAR(Centre(*guide).x, -200, 0.01f);
    Step(1, kFrame);

    Tap(guide->m_stepRects[1]->GetGameObject());
    EXPECT_EQ(guide->m_curStep, 2);
    ASSERT_TRUE(notice->ActiveSelf());
    EXPECT_EQ(noticeDialog->m_numText->GetText(), NotEnoughStarDialog::MessageFor(2));
    EXPECT_NEAR(Centre(*guide).x, 210, 0.01f);
    EXPECT_TRUE(controlTaps_.empty()) << "the furnishing was bought";
    Step(1, kFrame);

    Tap(guide->m_stepRects[2]->GetGameObject());
    EXPECT_EQ(guide->m_curStep, 3);
    // The last tap closes three things at once: the notice, the room behind it and the guide.
    EXPECT_FALSE(notice->ActiveSelf());
    EXPECT_FALSE(story->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(guide->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(user_->m_storySecondGuideCompleteMark);
    // Shows that something was saved under the key; the value of the mark is checked only in
    // memory, on the line before.
    EXPECT_TRUE(PreferenceStore::HasKey(GameConstants::PrefKeys::GAME_CORE_DATA)) << "the mark was not saved";
}

TEST_F(SpotlightGuideTest, HomeStoryGuideSkipsTheFurnishingItHasNotBeenGiven) {
    using H = HomeStoryUserGuideDialog;
    auto* guide = Guide<H>({&H::OnClickStep_One, &H::OnClickStep_Two, &H::OnClickStep_Three},
                           {Control("story", {0, 0}), nullptr, Control("continue", {0, -300})});
    Step(1, kFrame);
    // Clears what the setup logged, so a warning found below can come only from opening the guide.
    log_.Clear();
    guide->OpenDiaolg();
    EXPECT_FALSE(log_.Has(LogLevel::Warning, "HomeStoryUserGuideDialog")) << "a furnishing not yet chosen is no fault";
    // A room opened while the guide is closed re-aims it and shows nothing.
    guide->GetGameObject()->SetActive(false);
    // Called on a guide that is switched off: it may take the new control and aim at it, but must
    // not bring itself back on screen.
    guide->SetStepTwoObj(Control("window", {0, 400}));
    EXPECT_FALSE(guide->GetGameObject()->ActiveSelf());
}

}  // namespace
