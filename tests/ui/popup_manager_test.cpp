// The popup manager and the popup base driven through the frame loop: the
// stack, the closed callback answered before the fade, the back-key close,
// unknown ids, a popup shown twice, and the show and hide animations.

#include <any>
#include <string>
#include <vector>

#include "data/user_data_container.h"
#include "popup_fixture.h"
#include "shell/settings_popup.h"
#include "ui/qev_ui_animation.h"
#include "ui/store_popup.h"

using namespace popuptest;
using engine::LogLevel;

namespace {

// Builds three counting popups and a manager that knows them by id, then drives shows, hides and
// back-key closes a frame at a time. Show puts a popup on the manager's stack, activates its
// object and starts the fade. A hide answers the closed callback first, then takes the popup off
// the stack, and the object is deactivated when the fade ends. That is why the tests read state
// both right after a call and some frames later. The popups must exist before the manager, which
// initializes them while it is being made. Tests that need other table entries make a second
// manager.
class PopupManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        a_ = MakePopup("a");
        b_ = MakePopup("b");
        // The false marks the popup that the back key may not close; a and b keep the helper's
        // default, which lets the key close them.
        locked_ = MakePopup("locked", nullptr, false);
        manager_ = MakePopupManager({{"a", a_}, {"b", b_}, {"locked", locked_}});
    }
    // Three of these frames cover a whole fade, one third of the alpha each, so a test that steps
    // 4 or more is past its end.
    void Frames(int n) { Step(n, kDt); }

    CountingPopup* a_ = nullptr;
    CountingPopup* b_ = nullptr;
    CountingPopup* locked_ = nullptr;
    Qev::PopupManager* manager_ = nullptr;
};

TEST_F(PopupManagerTest, ManagerInitializesEveryRegisteredPopupOnceAndSkipsEmptyEntries) {
    CountingPopup* c = MakePopup("c");
    // The null entry has to be passed over. The new table does not name a, so a's count must stay
    // at the 1 it got in SetUp.
    MakePopupManager({{"c", c}, {"empty", nullptr}});
    EXPECT_EQ(c->initialized, 1);
    EXPECT_EQ(a_->initialized, 1);
    EXPECT_FALSE(c->GetGameObject()->ActiveSelf()) << "initializing does not show";
}

TEST_F(PopupManagerTest, ShowActivatesFadesInAndPassesTheInData) {
    manager_->Show("a", Qev::MakePopupData({std::string("level 3")}));
    EXPECT_TRUE(a_->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(a_->IsShowing());
    EXPECT_FLOAT_EQ(AlphaOf(a_), 0) << "the first value shows at once";
    // This stops the test on failure, because the next check reads through the pointer.
    ASSERT_TRUE(a_->lastInData);
    EXPECT_EQ(std::any_cast<std::string>(a_->lastInData->at(0)), "level 3");
    Frames(1);
    EXPECT_NEAR(AlphaOf(a_), 1.0f / 3, 1e-4) << "linear fade";
    Frames(2);
    EXPECT_FLOAT_EQ(AlphaOf(a_), 1);
    EXPECT_TRUE(OnStack(manager_, a_));
}

TEST_F(PopupManagerTest, ClosedCallbackAnswersBeforeTheFadeWhileThePopupIsStillOnTheStack) {
    struct Seen {
        // The starting values are the opposite of what the callback should see, so a callback that
        // never runs cannot pass: cancelled starts true, the other flags false, and alpha at -1,
        // outside its 0 to 1 range.
        bool called = false, cancelled = true, onStack = false, active = false;
        float alpha = -1;
        std::string answer;
    } seen;
    manager_->Show("a", nullptr, [&](bool cancelled, const Qev::PopupData& out) {
        seen.called = true;
        seen.cancelled = cancelled;
        seen.onStack = OnStack(manager_, a_);
        seen.active = a_->GetGameObject()->ActiveSelf();
        seen.alpha = AlphaOf(a_);
        // The answer is read when out holds exactly one item; otherwise it stays blank and fails
        // the comparison below instead of throwing from at(0).
        if (out && out->size() == 1) seen.answer = std::any_cast<std::string>(out->at(0));
    });
    Frames(4);
    // HideWithAction closes without cancelling and hands its string to the callback as the single
    // data item.
    a_->HideWithAction("play_next");

    EXPECT_TRUE(seen.called);
    EXPECT_FALSE(seen.cancelled);
    EXPECT_EQ(seen.answer, "play_next");
    EXPECT_TRUE(seen.onStack);
    EXPECT_TRUE(seen.active);
    EXPECT_FLOAT_EQ(seen.alpha, 1) << "the fade has not started yet";

    // The popup leaves the stack as the fade starts, and its object when it ends.
    EXPECT_FALSE(OnStack(manager_, a_));
    EXPECT_FALSE(a_->IsShowing());
    // Two of the three fade frames leave the object active and partly visible; the third one
    // deactivates it.
    Frames(2);
    EXPECT_TRUE(a_->GetGameObject()->ActiveSelf());
    EXPECT_GT(AlphaOf(a_), 0);
    Frames(1);
    EXPECT_FALSE(a_->GetGameObject()->ActiveSelf());
}

// The second Hide comes while the first one's fade is running, the third after 5 frames, when the
// fade is over. Both find the popup no longer showing, so the count stays at 1.
TEST_F(PopupManagerTest, HideOfAHiddenPopupDoesNotAnswerAgain) {
    int answers = 0;
    manager_->Show("a", nullptr, [&](bool, const Qev::PopupData&) { ++answers; });
    a_->Hide(true);
    a_->Hide(true);
    Frames(5);
    a_->Hide(false);
    EXPECT_EQ(answers, 1);
}

TEST_F(PopupManagerTest, UnknownIdLogsTheIdAndChangesNothing) {
    int answers = 0;
    // The capital A shows that ids are matched by exact case, since only the small a is
    // registered.
    for (const char* id : {"missing", "A"}) {
        log_.Clear();
        manager_->Show(id, nullptr, [&](bool, const Qev::PopupData&) { ++answers; });
        std::string line = std::string("[PopupController] Popup with id ") + id + " does not exist";
        EXPECT_TRUE(log_.Has(LogLevel::Error, line));
    }
    EXPECT_TRUE(manager_->ActivePopups().empty());
    EXPECT_FALSE(a_->GetGameObject()->ActiveSelf());
    EXPECT_EQ(answers, 0);
}

// The lookup stops at the first entry with the id. That entry holds no popup, so the id counts as
// unknown and the usable entry behind it is not tried.
TEST_F(PopupManagerTest, FirstTableEntryOfAnIdWinsEvenWithoutAPopup) {
    CountingPopup* later = MakePopup("later");
    Qev::PopupManager* manager = MakePopupManager({{"dup", nullptr}, {"dup", later}});
    manager->Show("dup");
    EXPECT_TRUE(log_.Has(LogLevel::Error, "[PopupController] Popup with id dup does not exist"));
    EXPECT_FALSE(later->IsShowing());
}

TEST_F(PopupManagerTest, ShowingAPopupThatIsUpKeepsOneStackEntryAndOnlyReplacesTheCallback) {
    std::vector<std::string> answers;
    manager_->Show("a", nullptr, [&](bool, const Qev::PopupData&) { answers.push_back("first"); });
    Frames(1);
    float alphaMidFade = AlphaOf(a_);
    // This call comes one third into the fade. A restart would put the alpha back to 0, and a
    // second entry would need a second back press.
    manager_->Show("a", nullptr, [&](bool, const Qev::PopupData&) { answers.push_back("second"); });

    EXPECT_EQ(manager_->ActivePopups().size(), 1u);
    EXPECT_EQ(a_->showings, 1) << "no second OnShowing";
    EXPECT_FLOAT_EQ(AlphaOf(a_), alphaMidFade) << "the fade is not restarted";

    // The back key closes it, and then there is nothing left to close.
    EXPECT_TRUE(manager_->CloseActivePopup());
    // The first callback is dropped without an answer: being replaced does not count as being
    // closed.
    EXPECT_EQ(answers, std::vector<std::string>{"second"});
    EXPECT_TRUE(manager_->ActivePopups().empty());
    EXPECT_FALSE(manager_->CloseActivePopup());
}

TEST_F(PopupManagerTest, BackKeyClosesTheLaterPopupFirstAndAsCancelled) {
    std::vector<std::string> closed;
    auto note = [&](const char* name) {
        // The name is captured by value because the parameter is gone once note returns; closed
        // outlives the callbacks' use and is shared by reference.
        return [&closed, name](bool cancelled, const Qev::PopupData& out) {
            closed.push_back(std::string(name) + (cancelled ? " cancelled" : "") + (out ? " data" : ""));
        };
    };
    manager_->Show("a", nullptr, note("a"));
    manager_->Show("b", nullptr, note("b"));
    manager_->Show("a", nullptr, note("a"));  // already up: stays below b

    EXPECT_TRUE(manager_->CloseActivePopup());
    EXPECT_TRUE(manager_->CloseActivePopup());
    EXPECT_FALSE(manager_->CloseActivePopup());
    // Neither entry ends in " data": a back-key close hands the callback a null out.
    EXPECT_EQ(closed, (std::vector<std::string>{"b cancelled", "a cancelled"}));
}

TEST_F(PopupManagerTest, PopupTheBackKeyMayNotCloseSwallowsTheKey) {
    bool answered = false;
    manager_->Show("locked", nullptr, [&](bool, const Qev::PopupData&) { answered = true; });
    // True means the key was used up, even though nothing closed. False is kept for a stack with
    // nothing left to close.
    EXPECT_TRUE(manager_->CloseActivePopup());
    EXPECT_TRUE(locked_->IsShowing());
    EXPECT_FALSE(answered);
    EXPECT_TRUE(OnStack(manager_, locked_));
}

TEST_F(PopupManagerTest, HidingOnePopupRemovesOnlyItsOwnEntry) {
    manager_->Show("a");
    manager_->Show("b");
    // a lies below b, so the hide has to find its own entry; taking the top one would remove b.
    a_->Hide(false);
    ASSERT_EQ(manager_->ActivePopups().size(), 1u);
    EXPECT_TRUE(manager_->ActivePopups()[0] == b_);
    manager_->OnPopupHiding(a_);  // not on the stack: nothing
    EXPECT_EQ(manager_->ActivePopups().size(), 1u);
}

TEST_F(PopupManagerTest, DestroyedPopupOnTheStackDoesNotHoldTheBackKey) {
    manager_->Show("a");
    manager_->Show("b");
    // b goes without a Hide. The next close must pass over it and reach a in the same call, or one
    // back press would do nothing.
    engine::GameObject::DestroyImmediate(b_->GetGameObject());
    EXPECT_TRUE(manager_->CloseActivePopup());
    EXPECT_FALSE(a_->IsShowing()) << "the key reaches the popup below";
    EXPECT_FALSE(manager_->CloseActivePopup());
}

TEST_F(PopupManagerTest, ShowDuringTheFadeOutKeepsThePopupUp) {
    manager_->Show("a");
    Frames(4);
    a_->Hide(true);
    Frames(1);
    // One frame of the fade-out has run, so its end, which deactivates the object, is two frames
    // away. Show has to cancel that, and the 10 frames below would reveal it if it still came.
    manager_->Show("a");
    EXPECT_TRUE(OnStack(manager_, a_));
    Frames(10);
    EXPECT_TRUE(a_->GetGameObject()->ActiveSelf()) << "the pending deactivation was taken over";
    EXPECT_FLOAT_EQ(AlphaOf(a_), 1);
    EXPECT_EQ(a_->showings, 2);
}

TEST_F(PopupManagerTest, CallbackThatShowsThePopupAgainKeepsItUpAndOnTheStack) {
    // The callback runs inside the hide, before the popup leaves the stack. The hide has to
    // respect the new showing afterwards, or it would remove and fade out the popup that was just
    // shown.
    manager_->Show("a", nullptr, [&](bool, const Qev::PopupData&) { manager_->Show("a"); });
    Frames(4);
    EXPECT_TRUE(manager_->CloseActivePopup());
    Frames(10);
    EXPECT_TRUE(a_->IsShowing());
    EXPECT_TRUE(a_->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(OnStack(manager_, a_));
}

TEST_F(PopupManagerTest, ImmediateShowRunsNoAnimation) {
    // The last argument asks for an immediate show: the alpha is 1 without a frame having run, and
    // OnShowing is still counted.
    manager_->Show("a", nullptr, nullptr, true);
    EXPECT_TRUE(a_->IsShowing());
    EXPECT_EQ(Qev::UIAnimation::GetAnimation(a_->GetGameObject(), Qev::UIAnimation::UIAnimationType::Alpha), nullptr);
    EXPECT_FLOAT_EQ(AlphaOf(a_), 1);
    EXPECT_EQ(a_->showings, 1);
}

TEST_F(PopupManagerTest, ZoomScalesTheContainerOnItsCurveAndHidesWithAPlainFade) {
    engine::GameObject* container = engine::CreateUIObject("content", a_->GetGameObject());
    a_->animType = Qev::PopupAnimType::Zoom;
    a_->animContainer = engine::RectOf(container);
    // Overshoots to 1.2 halfway, lands on 1.
    a_->animCurve = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});

    manager_->Show("a");
    EXPECT_FLOAT_EQ(container->GetTransform()->LocalScale().x, 0);
    EXPECT_FLOAT_EQ(container->GetTransform()->LocalScale().y, 0);
    EXPECT_FLOAT_EQ(AlphaOf(a_), 0);
    // Half the duration lands on the curve's middle key, so a scale going from 0 to 1 reads 1.2.
    // The alpha does not follow that curve: its cubic ease-out gives 1 - (1 - 0.5)^3 = 0.875.
    Step(1, kFade / 2);
    EXPECT_NEAR(container->GetTransform()->LocalScale().x, 1.2f, 1e-4);
    EXPECT_NEAR(AlphaOf(a_), 1 - 0.125f, 1e-4) << "alpha eases out";
    Step(1, kFade / 2);
    EXPECT_FLOAT_EQ(container->GetTransform()->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(container->GetTransform()->LocalScale().y, 1);

    a_->Hide(true);
    Frames(1);
    EXPECT_FLOAT_EQ(container->GetTransform()->LocalScale().x, 1) << "the container is not scaled down";
    EXPECT_LT(AlphaOf(a_), 1);
}

TEST_F(PopupManagerTest, ShowingTheSettingsPopupFillsItsSwitchesFromTheStoredSettings) {
    auto* user = engine::GameObject::Create("user")->AddComponent<UserDataContainer>();
    user->m_gameSysSetting.m_musicOn = true;
    user->m_gameSysSetting.m_soundOn = false;
    engine::GameObject* go = engine::CreateUIObject("settings");
    auto* settings = go->AddComponent<SettingsPopup>();
    auto* music = engine::CreateUIObject("music", go)->AddComponent<Qev::ToggleSlider>();
    auto* sound = engine::CreateUIObject("sound", go)->AddComponent<Qev::ToggleSlider>();
    // Starting the switch at on, against the stored off, proves that Show writes the off state too
    // and not just the on state.
    sound->SetIsOn(true);
    settings->musicToggle = music;
    settings->soundToggle = sound;
    go->SetActive(false);
    Qev::PopupManager* manager = MakePopupManager({{"settings", settings}});

    manager->Show("settings");
    EXPECT_TRUE(music->IsOn());
    EXPECT_FALSE(sound->IsOn());
}

TEST_F(PopupManagerTest, StorePopupShowsAndLeavesTheStackLikeAnyPopup) {
    engine::GameObject* go = engine::CreateUIObject("store");
    auto* store = go->AddComponent<Lumora::StorePopup>();
    // Without this flag the back key would be swallowed and the popup would stay on the stack.
    store->canAndroidBackClosePopup = true;
    store->animDuration = kFade;
    go->SetActive(false);
    // The scene's one manager, with the store in its table.
    engine::GameObject::DestroyImmediate(manager_->GetGameObject());
    Qev::PopupManager* manager = MakePopupManager({{"store", store}});

    manager->Show("store", Qev::MakePopupData({42}));
    EXPECT_TRUE(store->IsShowing());
    EXPECT_TRUE(manager->CloseActivePopup());
    EXPECT_TRUE(manager->ActivePopups().empty());
    // The stack is empty at once, but the object needs the three frames of the fade before it is
    // inactive.
    Frames(3);
    EXPECT_FALSE(go->ActiveSelf());
}

}  // namespace
