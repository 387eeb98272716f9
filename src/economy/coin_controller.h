#pragma once
// CoinController: the coin counter of the puzzle's top bar. A view only:
// callers change the balance first (GameController owns it) and then hand
// the counter the old and the new value. It shows the balance as compact
// text, counts it up or down, and flies pooled coin images from where coins
// were earned to the counter's coin icon.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/game_object_pool.h"
#include "foundation/lumora_singleton_component.h"
#include "ui/lumora_ui_animation.h"

class CoinController : public Lumora::SingletonComponent<CoinController> {
    ENGINE_COMPONENT(CoinController)

public:
    CoinController() = default;
    // A copy (a cloned counter) takes the scene fields and makes its own pool.
    CoinController(const CoinController& other)
        : SingletonComponent(other),
          coinsText(other.coinsText),
          animateTo(other.animateTo),
          animationContainer(other.animationContainer),
          coinPrefab(other.coinPrefab),
          animationDuration(other.animationDuration),
          delayBetweenCoins(other.delayBetweenCoins) {}

    // Set in the scene.
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::RectTransform> animateTo;           // target and final size of every coin
    engine::Ref<engine::RectTransform> animationContainer;  // flight layer, parent of idle coins
    engine::Ref<engine::RectTransform> coinPrefab;          // one coin image
    float animationDuration = 0.5f;
    float delayBetweenCoins = 0.1f;

    // Made when the component starts.
    std::unique_ptr<GameObjectPool> coinPool;

    // The compact text of `coins` (2 digits).
    void SetCoinsText(int coins);
    // Counts the text from `from` to `to` over `duration` seconds.
    void SetConsTextEffect(int from, int to, float duration);
    // One "coins-awarded" sound, a 0.5 s count-up, and one coin per source
    // (a source may repeat), each `delayBetweenCoins` after the previous.
    void AnimateCoins(int from, int to, const std::vector<engine::RectTransform*>& sources);
    // What the last award asked for, and every coin sent flying so far (for
    // views and tests that check an award without watching the flights).
    int LastAnimatedBalance() const { return lastAnimatedBalance_; }
    int CoinsFlown() const { return coinsFlown_; }

protected:
    void Start() override;

private:
    int lastAnimatedBalance_ = 0;
    int coinsFlown_ = 0;
    bool EnsurePool();
    void FlyCoin(engine::RectTransform* source, float delay);
    void PlayCoinTween(Lumora::UIAnimation* tween, float delay);
    void OnCoinTweenFinished(engine::GameObject* coin);
};
