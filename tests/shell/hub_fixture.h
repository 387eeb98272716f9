#pragma once
// The main scene around the hub: user state, level records, the puzzle
// controller, the logging front (its lines watched), a dialog holder with
// the free-coins and gift-box offers, and one hidden scene object per
// feature dialog, each carrying its dialog component. The clock is pinned
// to a local midnight; the hub starts on the first Step.

#include <string>
#include <utility>
#include <vector>

#include "data/user_data_container.h"
#include "data/user_level_data_manager.h"
#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "foundation/prefs_date_util.h"
#include "guide/home_story.h"
#include "puzzle/game_controller.h"
#include "rewards/get_free_coins_dialog.h"
#include "rewards/gift_box_dialog.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"
#include "support/ui_fixture.h"
#include "ui/animation_controller.h"
#include "ui/dialog_manager.h"

namespace hubtest {

constexpr int64_t kDayMs = 86'400'000;
constexpr int64_t kStartDay = 20'000;  // days since 1970, a local midnight

// The puzzle controller with the player's progress set by the test.
class ProgressController : public GameController {
    ENGINE_COMPONENT(ProgressController)

public:
    void SetLastCompletedLevelNumber(int n) { lastCompletedLevelNumber_ = n; }
};

class HubTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        engine::Input::Reset();
        engine::PreferenceStore::ResetForTesting();
        engine::Clock::SetLocalOffsetMinutes(0);
        SetDay(kStartDay);
        LogInstance::SetWatcher([this](std::string_view text, int level) {
            logLines_.emplace_back(std::string(text), level);
        });

        engine::GameObject* services = engine::GameObject::Create("services");
        user_ = services->AddComponent<UserDataContainer>();
        user_->m_showGuideMark = false;
        services->AddComponent<UserLevelDataManager>();
        services->AddComponent<LogInstance>();
        game_ = services->AddComponent<ProgressController>();

        engine::GameObject* holder = engine::GameObject::Create("dialogs");
        dialogs_ = holder->AddComponent<DialogManager>();
        dialogs_->m_freeCoinDialog = Hidden("free coins");
        dialogs_->m_freeCoinDialog->AddComponent<GetFreeCoinsDialog>();
        dialogs_->m_giftBoxDialog = Hidden("gift box");
        dialogs_->m_giftBoxDialog->AddComponent<GiftBoxDialog>();

        hub_ = engine::GameObject::Create("hub")->AddComponent<GameScreenDialog>();
        hub_->m_coinsContainerObj = Hidden("coins");
        hub_->m_homeStoryDialog = Dialog<HomeStory>("home story");
        MakeHomeStar();
    }
    void TearDown() override {
        LogInstance::SetWatcher(nullptr);
        engine::Input::Reset();
        engine::Clock::UseSystem();
        engine::PreferenceStore::ResetForTesting();
        UITest::TearDown();
    }

    static void SetDay(int64_t day) { engine::Clock::Set(day * kDayMs + 10 * 3'600'000); }  // 10:00 local

    static engine::GameObject* Hidden(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::CreateUIObject(name, parent);
        go->SetActive(false);
        return go;
    }
    // A hidden scene object carrying the dialog component T.
    template <class T>
    static engine::GameObject* Dialog(const std::string& name) {
        engine::GameObject* go = Hidden(name);
        go->AddComponent<T>();
        return go;
    }
    template <class T>
    static T* On(const engine::Ref<engine::GameObject>& go) {
        return go ? go->GetComponent<T>() : nullptr;
    }
    // An icon with its (switched off) attention animator.
    static engine::GameObject* Icon(const std::string& name) {
        engine::GameObject* go = engine::CreateUIObject(name);
        go->AddComponent<veltra::AnimationController>()->SetEnabled(false);
        return go;
    }
    static bool Attention(const engine::Ref<engine::GameObject>& icon) {
        return icon->GetComponent<veltra::AnimationController>()->Enabled();
    }

    // The counter's text sits on child 1 of its first child.
    void MakeHomeStar() {
        hub_->m_homeStarObj = Hidden("home star");
        engine::GameObject* holder = engine::CreateUIObject("holder", hub_->m_homeStarObj.Get());
        engine::CreateUIObject("icon", holder);
        starText_ = engine::CreateUIObject("count", holder)->AddComponent<engine::Text>();
    }
    void GiveStars(int levels, int starsEach) {
        for (int level = 1; level <= levels; ++level) {
            DataStruct::UserLevelData record;
            record.m_level = level;
            record.m_starCount = starsEach;
            user_->m_levelDataInfo[level] = record;
        }
    }

    void PressBack() {
        engine::Input::PressKey(engine::Key::Escape);
        Step();
        engine::Input::EndFrame();
        engine::Input::ReleaseKey(engine::Key::Escape);
        Step();
        engine::Input::EndFrame();
    }

    bool Logged(const std::string& text) const {
        for (const auto& [line, level] : logLines_)
            if (line == text && level == 1) return true;
        return false;
    }

    UserDataContainer* user_ = nullptr;
    ProgressController* game_ = nullptr;
    DialogManager* dialogs_ = nullptr;
    GameScreenDialog* hub_ = nullptr;
    engine::Text* starText_ = nullptr;
    std::vector<std::pair<std::string, int>> logLines_;
};

}  // namespace hubtest
