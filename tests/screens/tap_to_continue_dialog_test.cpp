/*
 * Drives the dialog through its timeline in fixed steps of 0.1 s: a wait of one second off screen,
 * a slide into place, then a state that takes one tap. The tests open it with popup data, step to
 * a chosen moment and read the content's x position, the prompt and the button. Taps are made by
 * calling the button's event or the dialog's handler directly, so no canvas or pointer is needed.
 */
#include "screens/tap_to_continue_dialog.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/ui_object.h"
#include "support/engine_fixture.h"

namespace {

// Holds a window with content and prompt as children; the button and the dialog sit on the window
// itself.
class TapToContinue : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        window_ = engine::CreateUIObject("tap_window", nullptr);
        content_ = engine::CreateUIObject("content", window_);
        prompt_ = engine::CreateUIObject("prompt", window_);
        // Deactivated before the components are added, so the dialog is not enabled until its
        // references are set; OpenDialog activates the window.
        window_->SetActive(false);
        button_ = window_->AddComponent<engine::Button>();
        dialog_ = window_->AddComponent<TapToContinueDialog>();
        dialog_->button = engine::Ref<engine::Button>(button_);
        dialog_->m_coolContentObj = engine::Ref<engine::GameObject>(content_);
        dialog_->m_tapToContinueObj = engine::Ref<engine::GameObject>(prompt_);
    }
    float ContentX() const { return content_->GetTransform()->LocalPosition().x; }

    engine::GameObject* window_ = nullptr;
    engine::GameObject* content_ = nullptr;
    engine::GameObject* prompt_ = nullptr;
    engine::Button* button_ = nullptr;
    TapToContinueDialog* dialog_ = nullptr;
};

TEST_F(TapToContinue, SlidesInAfterOneSecondThenAcceptsTheTap) {
    auto data = Qev::MakePopupData({42});
    dialog_->OpenDialog(data);
    EXPECT_TRUE(window_->ActiveSelf());
    EXPECT_FLOAT_EQ(ContentX(), 1000);
    EXPECT_FALSE(prompt_->ActiveSelf());
    EXPECT_FALSE(button_->interactable);

    Step(9, 0.1f);  // 0.9 s: still waiting
    EXPECT_FLOAT_EQ(ContentX(), 1000);
    Step(6, 0.1f);  // 1.5 s: sliding
    EXPECT_GT(ContentX(), 0);
    EXPECT_LT(ContentX(), 1000);
    EXPECT_FALSE(button_->interactable);

    // 9 + 6 + 7 = 22 steps make 2.2 s, clear of the 2 s mark so that rounding in the summed steps
    // cannot matter.
    Step(7, 0.1f);  // past 2 s: in place
    EXPECT_FLOAT_EQ(ContentX(), 0);
    EXPECT_TRUE(prompt_->ActiveSelf());
    EXPECT_TRUE(button_->interactable);
    EXPECT_EQ(dialog_->m_completeData, data);
}

TEST_F(TapToContinue, TapHidesContentAndPromptButKeepsTheWindow) {
    dialog_->OpenDialog(Qev::MakePopupData({}));
    Step(25, 0.1f);
    button_->onClick.Invoke();
    EXPECT_FALSE(content_->ActiveSelf());
    EXPECT_FALSE(prompt_->ActiveSelf());
    EXPECT_TRUE(window_->ActiveSelf());
    EXPECT_FALSE(button_->interactable) << "the window waits for the popup, taking no more taps";
}

TEST_F(TapToContinue, OnlyTheFirstTapOfAnOpeningAsksForThePopup) {
    // Without a game controller each ask is logged as skipped: one line an ask.
    auto asks = [&] { return log_.Count(engine::LogLevel::Warning, {"continuing to the level-complete popup"}); };
    dialog_->OpenDialog(Qev::MakePopupData({}));
    Step(25, 0.1f);
    // Called directly, past the button's interactable flag, so the dialog itself has to ignore the
    // second and third taps.
    dialog_->OnClickTap();
    dialog_->OnClickTap();
    dialog_->OnClickTap();
    EXPECT_EQ(asks(), 1);
    dialog_->OpenDialog(Qev::MakePopupData({}));  // the next level's window
    Step(25, 0.1f);
    dialog_->OnClickTap();
    // The log count runs on through the test: one ask from each opening makes 2.
    EXPECT_EQ(asks(), 2);
}

TEST_F(TapToContinue, ReopeningStartsOffscreenAgain) {
    dialog_->OpenDialog(Qev::MakePopupData({}));
    Step(25, 0.1f);
    // Opened again from the finished state, without a tap between, so position, button and delay
    // must all be reset by OpenDialog.
    dialog_->OpenDialog(Qev::MakePopupData({}));
    EXPECT_FLOAT_EQ(ContentX(), 1000);
    EXPECT_FALSE(button_->interactable);
    EXPECT_FLOAT_EQ(dialog_->m_showDelay, 1);
}

}  // namespace
