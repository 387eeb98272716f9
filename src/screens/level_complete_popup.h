#pragma once
// Lumora::LevelCompletePopup: closes every main-mode level. It shows the
// pack and level, computes and stores the stars of this play, fills the
// category bar and flies the prize coins, then offers Replay, Next and the
// home story. It closes with one word the game controller acts on:
// "re_play", "back" or "play_next".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ads/ad_listener_registry.h"
#include "puzzle/active_level.h"
#include "ui/popup.h"

namespace Lumora {

class LevelCompletePopup : public Qev::Popup, public IInterstitialListener {
    ENGINE_COMPONENT(LevelCompletePopup)

public:
    static constexpr const char* PlayNextAction = "play_next";
    static constexpr const char* RePlayAction = "re_play";
    static constexpr const char* BackAction = "back";
    static constexpr int kCompleteDataSize = 11;

    // Set in the layout.
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Text> packNameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> categoryText;
    engine::Ref<engine::Text> extraWordsText;
    engine::Ref<engine::RectTransform> extraWordsCoinMarker;
    engine::Ref<engine::Slider> categoryProgressSlider;
    engine::Ref<engine::Image> categoryProgressBar;
    engine::Ref<engine::RectTransform> categoryCoinPrizeIcon;
    engine::Ref<engine::GameObject> m_giftBoxObj;
    engine::Ref<engine::GameObject> m_rePlayBtnObj;
    engine::Ref<engine::GameObject> m_nextBtnObj;
    engine::Ref<engine::GameObject> m_storyBtnObj;
    std::vector<engine::Ref<engine::GameObject>> m_starObjs;
    engine::Ref<engine::GameObject> m_homeStoryUserGuideDialog;

    // Runtime.
    int m_starCount = 0;
    std::shared_ptr<ActiveLevel> m_activeLevel;

    static LevelCompletePopup* GetInstance() { return instance_.Get(); }

    void ControlUI(bool show);
    void OnClickRePlay();
    void OnClickNext();
    // The interstitial of APD_COMPLETE_GIF_PRIZE_INT closed: the level gift opens.
    void OnInterstitialComplete(AdPlacement placement) override;
    void RePlay();
    void OnBackClicked();
    void OnPlayNextClicked();

    bool IsResultSequenceRunning() const { return resultRoutine_.has_value(); }
    // 0.095 at the start of a category up to 1 at its last level.
    static float CategoryProgressTarget(int categoryLevelNumber, int levelCount);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShowing(const Qev::PopupData& inData) override;
    bool WantsUpdates() const override { return false; }

private:
    struct ResultPlan {
        std::shared_ptr<ActiveLevel> level;
        float target = 0;
        int categoryPrize = 0, categoryFrom = 0, categoryTo = 0;
        int extraWords = 0, extraFrom = 0, extraTo = 0;
    };

    engine::Routine PlayResultSequence(ResultPlan plan);
    void PlayStarAnimation(float duration);
    void PlayStar(size_t index, float duration, size_t last);
    void FlyCoins(engine::RectTransform* source, int count, int from, int to);
    void StopResultSequence();
    void Close(const char* action);

    std::optional<engine::RoutineHandle> resultRoutine_;
    // Next has opened this completion's gift.
    bool roadWalked_ = false;
    static inline engine::Ref<LevelCompletePopup> instance_;
};

}  // namespace Lumora
