#pragma once
// The puzzle screen at 1 canvas unit per pixel (a 1080 x 1920 screen), a
// pointer driven through engine::Input one frame per step, and level
// helpers for the wheel tests.

#include <string>
#include <vector>

#include "data/user_data_container.h"
#include "engine/app/input.h"
#include "puzzle_scene.h"
#include "support/ui_fixture.h"

namespace puzzletest {

using namespace engine;
using namespace puzzlescene;

class WheelTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        OpenBackend(1080, 1920);
        Input::Reset();
        Input::MovePointer({-100, -100});
        screen_ = BuildScreen();
        data_ = screen_.root->AddComponent<UserDataContainer>();
        data_->m_showGuideMark = false;
        wheel_ = screen_.wheel;
        wheel_->OnWordSelected.Subscribe([this](const std::string& w) { words_.push_back(w); });
        wheel_->OnSelectedLettersUpdated.Subscribe([this](const std::string& s) { updates_.push_back(s); });
        Frame();
    }
    void TearDown() override {
        Input::Reset();
        UITest::TearDown();
    }
    void Frame(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            Step(1, dt);
            Input::EndFrame();
        }
    }
    // Sets the wheel up with `letters`; with `inOrder` the guide mark keeps
    // tile i at circle position i.
    void SetupLetters(const std::string& letters, bool inOrder = true) {
        data_->m_showGuideMark = inOrder;
        level_ = MakeLevel({{"id", "w"}, {"type", 1}, {"letters", letters}, {"words", nlohmann::json::array()}},
                           Color::Rgba8(255, 138, 76));
        wheel_->Setup(*level_);
        data_->m_showGuideMark = false;
        Frame();
    }
    Vec2 OnScreen(Vec2 local) { return ScreenPointOf(wheel_->RectT(), local); }
    Vec2 TilePos(int i) { return wheel_->LetterUIs()[size_t(i)]->RectT()->AnchoredPosition(); }
    void Press(Vec2 local) {
        Input::PressPointer(OnScreen(local));
        Frame();
    }
    void Move(Vec2 local) {
        Input::MovePointer(OnScreen(local));
        Frame();
    }
    void Release(Vec2 local) {
        Input::ReleasePointer(OnScreen(local));
        Frame();
    }
    bool Highlighted(int i) { return wheel_->LetterUIs()[size_t(i)]->selectedIndicator->GetGameObject()->ActiveSelf(); }

    puzzlescene::Screen screen_;
    UserDataContainer* data_ = nullptr;
    LetterWheel* wheel_ = nullptr;
    std::shared_ptr<ActiveLevel> level_;
    std::vector<std::string> words_, updates_;
};

}  // namespace puzzletest
