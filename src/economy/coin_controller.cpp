/*
 * Shows the coin balance and sends pooled coins flying from given rectangles to the counter.
 * AnimateCoins starts the text count first, so the balance moves even when no coin can fly, then
 * launches one coin per usable source. FlyCoin readies a pooled coin, places it over its source
 * and starts six tweens for position, scale and size. Their finish handlers lead back to
 * OnCoinTweenFinished, which returns the coin to the pool.
 */
#include "economy/coin_controller.h"

#include "economy/num_unit_conversion.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/common_util.h"
#include "shell/sound_controller.h"
#include "ui/fly_animation_util.h"

using engine::RectTransform;

namespace {

constexpr int kDigits = 2;
constexpr float kCountUpSeconds = 0.5f;

}  // namespace

void CoinController::Start() { EnsurePool(); }

// May be called repeatedly: once the pool exists it answers true at once. The pool is built from
// the prefab and the container, so both must be set before the first success.
bool CoinController::EnsurePool() {
    if (coinPool) return true;
    if (!coinPrefab || !animationContainer) {
        engine::Log::Error("[CoinController] coinPrefab and animationContainer must be set before coins can fly.");
        return false;
    }
    coinPool = std::make_unique<GameObjectPool>(coinPrefab->GetGameObject(), 1, animationContainer.Get());
    return true;
}

void CoinController::SetCoinsText(int coins) {
    if (!coinsText) {
        engine::Log::Warning("[CoinController] coinsText is not set; the balance is not shown.");
        return;
    }
    coinsText->SetText(NumUnitConversion::NumChange(coins, kDigits));
}

void CoinController::SetConsTextEffect(int from, int to, float duration) {
    if (!coinsText) {
        engine::Log::Warning("[CoinController] coinsText is not set; the balance is not shown.");
        return;
    }
    FlyAnimationUtil::CountUpText(coinsText.Get(), from, to, duration);
}

void CoinController::AnimateCoins(int from, int to, const std::vector<RectTransform*>& sources) {
    if (SoundController* sounds = SoundController::GetInstance()) sounds->PlaySound("coins-awarded");
    SetConsTextEffect(from, to, kCountUpSeconds);
    // Recorded before the early returns below, so it holds the new balance even when no coin
    // flies.
    lastAnimatedBalance_ = to;
    if (sources.empty()) return;
    // A call before Start would find no pool; make it here instead of failing.
    if (!EnsurePool() || !animateTo) {
        // EnsurePool logs its own failure, so only the missing target needs a message here.
        if (!animateTo) engine::Log::Error("[CoinController] animateTo is not set; no coin flies.");
        return;
    }
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!sources[i]) {
            engine::Log::Warning("[CoinController] AnimateCoins was given a missing source; that coin is skipped.");
            continue;
        }
        // The delay follows the position in the list, not the number of coins flown. With a delay
        // of 0.1 and the second of three sources missing, the others start at 0 and 0.2.
        FlyCoin(sources[i], delayBetweenCoins * static_cast<float>(i));
        ++coinsFlown_;
    }
}

void CoinController::FlyCoin(RectTransform* source, float delay) {
    engine::GameObject* coin = coinPool->GetObject();
    if (!coin) return;
    // Tweens left from an earlier flight are removed only at frame end;
    // until then they must neither move this coin nor hand it back.
    std::vector<Lumora::UIAnimation*> stale;
    coin->GetComponents<Lumora::UIAnimation>(stale);
    for (Lumora::UIAnimation* old : stale) {
        // The handlers are cleared before the tween is stopped, so nothing it does from here on
        // can return the coin through them.
        old->OnAnimationFinished().Clear();
        old->StopAllRoutines();
        old->Stop();
        old->SetEnabled(false);
    }
    Lumora::UIAnimation::DestroyAllAnimations(coin);
    auto* rect = coin->GetComponent<RectTransform>();
    if (!rect) {
        engine::Log::Error("[CoinController] coinPrefab must be a UI rectangle; the coin is not flown.");
        // The coin has already been taken from the pool, so it must go back before this early
        // return or the pool would lose it.
        coinPool->ReturnObjectToPool(coin);
        return;
    }

    // Cover the source exactly, then lift into the flight layer as it is.
    rect->SetParent(source->Parent(), false);
    // Size, scale and position are copied while the coin shares the source's parent, where the
    // same numbers mean the same place. Moving it into the container first would give them another
    // frame of reference.
    rect->SetSizeDelta(source->SizeDelta());
    rect->SetLocalScale(source->LocalScale());
    rect->SetAnchoredPosition(source->AnchoredPosition());
    rect->SetParent(animationContainer.Get(), true);

    // The target is mapped into the container because the coin is now its child and moves in that
    // space.
    engine::Vec2 target = CommonUtil::MapPositionToRect(animateTo.Get(), animationContainer.Get());
    engine::Rect icon = animateTo->GetRect();
    float seconds = animationDuration;
    // All six tweens get the same length and delay, so moving, scaling and resizing run together.
    PlayCoinTween(Lumora::UIAnimation::PositionX(rect, target.x, seconds), delay);
    PlayCoinTween(Lumora::UIAnimation::PositionY(rect, target.y, seconds), delay);
    PlayCoinTween(Lumora::UIAnimation::ScaleX(rect, 1, seconds), delay);
    PlayCoinTween(Lumora::UIAnimation::ScaleY(rect, 1, seconds), delay);
    PlayCoinTween(Lumora::UIAnimation::Width(rect, icon.width, seconds), delay);
    PlayCoinTween(Lumora::UIAnimation::Height(rect, icon.height, seconds), delay);
}

void CoinController::PlayCoinTween(Lumora::UIAnimation* tween, float delay) {
    if (!tween) return;
    // Everything is set, the finish handler included, before Play starts the tween.
    tween->style = Lumora::UIAnimation::UIAnimationStyle::EaseOut;
    tween->startDelay = delay;
    tween->startOnFirstFrame = true;
    // The counter may go before its coins land.
    engine::Ref<CoinController> self(this);
    tween->OnAnimationFinished() += [self](engine::GameObject* coin) {
        if (CoinController* live = self.Get()) live->OnCoinTweenFinished(coin);
    };
    tween->Play();
}

void CoinController::OnCoinTweenFinished(engine::GameObject* coin) {
    if (coinPool && coin) coinPool->ReturnObjectToPool(coin);
}
