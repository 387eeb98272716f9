/*
 * Presents the result of a finished level and routes the player onward. OnShowing unpacks the data
 * into a ResultPlan, resets what an earlier showing changed and starts PlayResultSequence, a
 * coroutine that runs stars, bar, coins and buttons in that order. The handle resultRoutine_ tells
 * whether it still runs, and it is stopped before a restart and before the popup hides. Next goes
 * first to an interstitial and the gift, then, on a second press, to OnPlayNextClicked;
 * roadWalked_ remembers which press it is.
 */
#include "screens/level_complete_popup.h"

#include <algorithm>
#include <any>

#include "ads/ad_show_facade.h"
#include "ads/ads_manager.h"
#include "data/data_storage_manager.h"
#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "data/user_level_data_manager.h"
#include "economy/coin_controller.h"
#include "engine/core/log.h"
#include "engine/core/routine_waits.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_shortcuts.h"
#include "foundation/ad_placement.h"
#include "foundation/common_util.h"
#include "foundation/image_res_id.h"
#include "guide/home_story_user_guide_dialog.h"
#include "puzzle/game_controller.h"
#include "screens/ui_controller.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"

namespace Lumora {

namespace {

// In milliseconds, to match the UTC clock the bar reads; the pauses and star time below are in
// seconds.
constexpr float kBarDurationMs = 800;
constexpr float kStepPause = 0.25f;
constexpr float kStarDuration = 0.5f;
// Slider value that stands for no progress; real progress is spread over the rest up to 1.
constexpr float kBarStart = 0.095f;

template <class T>
T Element(const Qev::PopupObjects& items, size_t index, T fallback) {
    if (index >= items.size()) return fallback;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: an int stored where a bool is asked for yields the fallback.
    if (const T* value = std::any_cast<T>(&items[index])) return *value;
    return fallback;
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

template <class C>
void SetActive(const engine::Ref<C>& component, bool active) {
    if (component) component->GetGameObject()->SetActive(active);
}

}  // namespace

float LevelCompletePopup::CategoryProgressTarget(int categoryLevelNumber, int levelCount) {
    // Level 5 of 10 gives f = 0.5 and a target of 0.095 + 0.905 * 0.5 = 0.5475. An empty category
    // counts as no progress, and a number above the count is clamped to a full bar.
    float f = levelCount > 0 ? float(categoryLevelNumber) / float(levelCount) : 0.f;
    f = std::clamp(f, 0.f, 1.f);
    return kBarStart + (1 - kBarStart) * f;
}

void LevelCompletePopup::Awake() {
    Popup::Awake();
    // The first popup to wake stays the shared instance; a later one does not replace it.
    if (!instance_) instance_ = engine::Ref<LevelCompletePopup>(this);
    AdListenerRegistry::RegisterInterstitialListener(AdPlacement::APD_COMPLETE_GIF_PRIZE_INT, this);
}

void LevelCompletePopup::OnDestroy() {
    // The registry holds plain pointers; a popup gone with its scene must not be called.
    AdListenerRegistry::UnregisterInterstitialListener(this);
}

void LevelCompletePopup::ControlUI(bool show) {
    // Hides only the content, without closing: no action word is sent, so the popup can come back
    // from a dialog opened over it.
    if (animContainer) animContainer->GetGameObject()->SetActive(show);
}

void LevelCompletePopup::OnShowing(const Qev::PopupData& inData) {
    Popup::OnShowing(inData);
    if (AdsManager* ads = AdsManager::GetInstance()) ads->RequestInterstitialAds();

    // The data comes from the game controller; anything else is logged and
    // shown as an empty result rather than read out of bounds.
    static const Qev::PopupObjects kEmpty;
    // Null data is read as an empty list, so each Element call below returns its fallback. The
    // list is static because a reference to it is kept.
    const Qev::PopupObjects& items = inData ? *inData : kEmpty;
    auto level = Element<std::shared_ptr<ActiveLevel>>(items, 0, nullptr);
    if (items.size() != kCompleteDataSize || !level || !level->levelData || !level->packInfo ||
        !level->categoryInfo) {
        engine::Log::Error("LevelCompletePopup: the level-complete data must hold 11 values, the first the "
                           "completed level; showing the buttons only");
    }
    const bool repeat = Element<bool>(items, 1, false);
    ResultPlan plan;
    plan.level = level;
    plan.categoryPrize = Element<int>(items, 4, 0);
    plan.categoryFrom = Element<int>(items, 5, 0);
    plan.categoryTo = Element<int>(items, 6, 0);
    plan.extraWords = Element<int>(items, 7, 0);
    plan.extraFrom = Element<int>(items, 8, 0);
    plan.extraTo = Element<int>(items, 9, 0);

    // Replay and Next hide the content without closing the popup, so a new showing must switch it
    // on again.
    ControlUI(true);
    roadWalked_ = false;
    // A level's prize run switches the gift and the bar's prize off; each
    // showing starts with them on again.
    SetActive(m_giftBoxObj.Get(), true);
    // The bar's prize is reached by position as child 2, hence the check for more than two
    // children.
    if (categoryProgressSlider && categoryProgressSlider->GetTransform()->ChildCount() > 2)
        categoryProgressSlider->GetTransform()->GetChild(2)->GetGameObject()->SetActive(true);
    // The buttons stay hidden until the end of the result sequence switches them on.
    SetActive(m_rePlayBtnObj.Get(), false);
    SetActive(m_nextBtnObj.Get(), false);
    SetActive(m_storyBtnObj.Get(), false);
    m_activeLevel = level;

    if (ResourceManager* resources = ResourceManager::GetInstance(); resources && backgroundImage)
        backgroundImage->SetSprite(resources->GetImageResource(GameConstants::ImageResId::UI_LEVELCOMPLETE_BG));

    // The texts and the target below read through these pointers, so one flag guards them. Without
    // a full level plan.target stays 0 and the bar stays empty.
    const bool complete = level && level->levelData && level->packInfo && level->categoryInfo;
    if (complete) {
        if (packNameText) packNameText->SetText(level->packInfo->packName);
        if (levelText) levelText->SetText(" LEVEL " + std::to_string(level->levelData->LevelNumber) + " COMPLETED ");
    }
    for (auto& star : m_starObjs) SetActive(star.Get(), false);
    SetActive(extraWordsCoinMarker, true);

    // A repeated level shows neither the extra words line nor the bar's prize.
    if (repeat) {
        SetActive(extraWordsText, false);
        if (categoryProgressSlider && categoryProgressSlider->GetTransform()->ChildCount() > 2)
            categoryProgressSlider->GetTransform()->GetChild(2)->GetGameObject()->SetActive(false);
    } else {
        SetActive(extraWordsText, plan.extraWords > 0);
    }
    SetActive(categoryText, true);
    SetActive(categoryProgressSlider, true);

    if (complete) {
        const int count = int(level->categoryInfo->LevelDatas.size());
        if (categoryText)
            categoryText->SetText(level->categoryInfo->displayName + " " +
                                  std::to_string(level->levelData->CategoryLevelNumber) + " / " + std::to_string(count));
        plan.target = CategoryProgressTarget(level->levelData->CategoryLevelNumber, count);
    }
    if (extraWordsText) extraWordsText->SetText("+ " + std::to_string(plan.extraWords) + " Extra Words");
    if (categoryProgressSlider) categoryProgressSlider->SetValue(0);
    if (categoryProgressBar && level && level->packInfo) categoryProgressBar->SetColor(level->packInfo->color);

    // A sequence left from an earlier showing would write the same slider and stars, so it ends
    // before the new one starts.
    StopResultSequence();
    // The plan is moved into the coroutine, which owns it, and with it a share of the level,
    // across its waits.
    resultRoutine_ = StartRoutine(PlayResultSequence(std::move(plan)));
}

engine::Routine LevelCompletePopup::PlayResultSequence(ResultPlan plan) {
    m_starCount = 0;
    if (plan.level && plan.level->levelData) {
        if (UserLevelDataManager* levels = UserLevelDataManager::GetInstance())
            m_starCount = levels->GetLevelStarCountByLevel(plan.level->levelData->LevelNumber);
    }
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance();
        hub && hub->m_tapToContinueDialog && hub->m_tapToContinueDialog->ActiveSelf())
        hub->m_tapToContinueDialog->SetActive(false);
    // Holds the stars back for animDuration plus a quarter of a second.
    co_await engine::WaitForSeconds(animDuration + kStepPause);

    // The count is raised to 0 before the cast, as a negative number would turn into a huge
    // size_t. The stars start at double size and PlayStar shrinks them to 1.
    const size_t stars = std::min(size_t(std::max(m_starCount, 0)), m_starObjs.size());
    for (size_t i = 0; i < stars; ++i)
        if (m_starObjs[i]) m_starObjs[i]->GetTransform()->SetLocalScale({2, 2, 2});
    PlayStarAnimation(kStarDuration);
    // Stars play one after another, so three of them take 3 * 0.5 = 1.5 seconds before the bar
    // starts.
    co_await engine::WaitForSeconds(float(m_starCount) * kStarDuration);

    // The bar runs on the wall clock, so it fills in 800 ms whatever the frame rate.
    const double barEnd = CommonUtil::GetUtcMilliseconds() + kBarDurationMs;
    for (;;) {
        const double now = CommonUtil::GetUtcMilliseconds();
        // With 200 ms left, t is 1 - 200 / 800 = 0.75. The clamp holds the value in range when a
        // frame comes late or the clock is set back.
        const float t = std::clamp(1.f - float((barEnd - now) / kBarDurationMs), 0.f, 1.f);
        if (categoryProgressSlider) categoryProgressSlider->SetValue(plan.target * t);
        // Tested after the slider is set, so the last pass leaves the bar exactly on its target.
        if (now >= barEnd) break;
        co_await engine::NextFrame();
    }

    // The gift picture goes away as its coins leave; OnShowing brings it back.
    if (plan.categoryPrize >= 1) {
        FlyCoins(categoryCoinPrizeIcon.Get(), plan.categoryPrize, plan.categoryFrom, plan.categoryTo);
        SetActive(m_giftBoxObj.Get(), false);
    }
    co_await engine::WaitForSeconds(kStepPause * 2);

    if (plan.extraWords >= 1) {
        FlyCoins(extraWordsCoinMarker.Get(), plan.extraWords, plan.extraFrom, plan.extraTo);
        SetActive(extraWordsCoinMarker, false);
    }
    co_await engine::WaitForSeconds(kStepPause);

    SetActive(m_rePlayBtnObj.Get(), true);
    SetActive(m_nextBtnObj.Get(), true);
    SetActive(m_storyBtnObj.Get(), true);
    UserDataContainer* user = UserDataContainer::Instance();
    GameController* game = GameController::Instance();
    // The guide opens only when level 1 was the last one completed, the second story guide is not
    // yet marked complete and m_isCommonStatus is set.
    if (user && game && !user->m_storySecondGuideCompleteMark && game->LastCompletedLevelNumber() == 1 &&
        user->m_isCommonStatus && m_homeStoryUserGuideDialog) {
        if (auto* guide = m_homeStoryUserGuideDialog->GetComponent<HomeStoryUserGuideDialog>()) guide->OpenDiaolg();
    }
    // Marks the sequence as over, so IsResultSequenceRunning turns false and StopResultSequence
    // does not touch a finished routine.
    resultRoutine_.reset();
}

void LevelCompletePopup::FlyCoins(engine::RectTransform* source, int count, int from, int to) {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    CoinController* coins = CoinController::Instance();
    if (!coins) {
        engine::Log::Warning("LevelCompletePopup: no CoinController, the prize coins do not fly");
        return;
    }
    // The same source is listed count times: a prize of 5 passes five pointers to one icon. Count
    // must be positive, as a negative one would become a huge size; both callers test for at least
    // 1.
    std::vector<engine::RectTransform*> sources(size_t(count), source);
    coins->AnimateCoins(from, to, sources);
}

void LevelCompletePopup::PlayStarAnimation(float duration) {
    if (m_starCount < 1 || m_starCount > 3) return;
    // Capped by the star objects present, so PlayStar never indexes past the list.
    const size_t last = std::min(size_t(m_starCount), m_starObjs.size());
    if (last > 0) PlayStar(0, duration, last);
}

// Plays one star and starts the next on completion. With last = 3 the indices run 0, 1, 2 and
// stop, as 3 < 3 fails. A null star ends the chain early.
void LevelCompletePopup::PlayStar(size_t index, float duration, size_t last) {
    engine::GameObject* star = m_starObjs[index].Get();
    if (!star) return;
    star->SetActive(true);
    // The tween may outlive the star, so its getter and setter test this reference on each call.
    engine::Ref<engine::Transform> t(star->GetTransform());
    engine::Ref<LevelCompletePopup> self(this);
    engine::Tweens::To([t] { return t ? t->LocalScale() : engine::Vec3{1, 1, 1}; },
                       [t](engine::Vec3 s) { if (t) t->SetLocalScale(s); }, engine::Vec3{1, 1, 1}, duration)
        .SetTarget(t.Get())
        .OnComplete([self, index, duration, last] {
            if (self && index + 1 < last) self->PlayStar(index + 1, duration, last);
        });
}

void LevelCompletePopup::OnClickRePlay() {
    ControlUI(false);
    // The dialog gets one less than the category number, so level 5 is passed as 4. Unlike RePlay,
    // this leaves the popup open behind the dialog.
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance(); hub && m_activeLevel && m_activeLevel->levelData)
        hub->ShowStartCmdLevelTipDialog(m_activeLevel->levelData->CategoryLevelNumber - 1, 1);
    LogInstance::Log("show-replayGameDialog", 0);
}

void LevelCompletePopup::OnClickNext() {
    // The gift and its prize game are offered once a completion: back on
    // the popup from one of them, Next goes on to the next level.
    if (roadWalked_) {
        OnPlayNextClicked();
        return;
    }
    // Set before anything opens, so the next press takes the branch above; OnShowing clears it.
    roadWalked_ = true;
    ControlUI(false);
    const AdPlacement placement = AdPlacement::APD_COMPLETE_GIF_PRIZE_INT;
    // When no ad is shown, the listener's step is called directly, so the gift opens either way.
    if (!AdShowFacade::GetInstance()->ShowInterstitial(placement)) OnInterstitialComplete(placement);
}

void LevelCompletePopup::OnInterstitialComplete(AdPlacement placement) {
    // The listener may be told of other placements; only this popup's own one opens the gift.
    if (placement != AdPlacement::APD_COMPLETE_GIF_PRIZE_INT) return;
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance(); hub && m_activeLevel && m_activeLevel->levelData)
        hub->ShowGetCompleteGifPrizeDialog(m_activeLevel->levelData->LevelNumber);
}

void LevelCompletePopup::StopResultSequence() {
    if (!resultRoutine_) return;
    StopRoutine(*resultRoutine_);
    resultRoutine_.reset();
}

void LevelCompletePopup::Close(const char* action) {
    // Stopped first, so the sequence cannot start another coin flight after the final balance is
    // written.
    StopResultSequence();
    // The count-up may have been cut short: show the final balance.
    if (CoinController* coins = CoinController::Instance())
        if (GameController* game = GameController::Instance()) coins->SetCoinsText(game->Coins());
    // The word is wrapped in a std::string so that the data holds text and not a bare char
    // pointer.
    Hide(false, Qev::MakePopupData({std::string(action)}));
}

void LevelCompletePopup::RePlay() { Close(RePlayAction); }

void LevelCompletePopup::OnBackClicked() { Close(BackAction); }

void LevelCompletePopup::OnPlayNextClicked() {
    // Reached from the home story and the completion gift too; with the
    // popup already gone there is no level to go on from, so play as the
    // main screen's button does.
    if (!IsShowing()) {
        if (UIController* ui = UIController::Instance()) ui->OnMainScreenPlayClicked();
        return;
    }
    UserDataContainer* user = UserDataContainer::Instance();
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    // The mark works once: prize dialogs still open are closed and logged, then it is cleared,
    // even with no hub to ask.
    if (user && user->m_nextLevelMark) {
        if (hub) {
            const std::pair<engine::Ref<engine::GameObject>*, const char*> dialogs[] = {
                {&hub->m_spinDialog, "spin game playNext"},
                {&hub->m_luckyCardDialog, "luckyCard game playNext"},
                {&hub->m_luckyChestDialog, "luckyChest game playNext"}};
            for (auto& [dialog, line] : dialogs) {
                if (*dialog && (*dialog)->ActiveSelf()) {
                    (*dialog)->SetActive(false);
                    LogInstance::Log(line, 0);
                }
            }
        }
        user->m_nextLevelMark = false;
    }
    if (hub) hub->SetPropsActive(true);
    // Ends as Close does, but with the hub's prop buttons and the mode's marks handled before the
    // popup hides.
    StopResultSequence();
    if (CoinController* coins = CoinController::Instance())
        if (GameController* game = GameController::Instance()) coins->SetCoinsText(game->Coins());
    if (hub) hub->ShowPropsBtnUI();
    // Happens once per user mark: reaching m_firstStartGcLevel sets both marks, and
    // m_showGameCopyMark then keeps this branch shut. They are set before Hide sends the word the
    // game controller acts on.
    if (user && !user->m_showGameCopyMark) {
        if (GameController* game = GameController::Instance();
            game && game->LastCompletedLevelNumber() >= user->m_firstStartGcLevel) {
            // Home, where the mode's entry dialog introduces it.
            user->m_showGameCopyMark = true;
            user->m_firstStartGcMark = true;
        }
    }
    Hide(false, Qev::MakePopupData({std::string(PlayNextAction)}));
}

}  // namespace Lumora
