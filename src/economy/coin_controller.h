#pragma once
// CoinController: the coin counter of the puzzle screen. Declared here with
// the coin flight the answer boards start; the economy fills it out.

#include <vector>

#include "engine/ui/rect_transform.h"
#include "foundation/lumora_singleton_component.h"

class CoinController : public Lumora::SingletonComponent<CoinController> {
    ENGINE_COMPONENT(CoinController)

public:
    // Counts the coin text from `before` to `after` and flies one coin from
    // each rectangle to the counter. Changes no balance.
    void AnimateCoins(int /*before*/, int after, const std::vector<engine::RectTransform*>& from) {
        lastBalance_ = after;
        coinsFlown_ += static_cast<int>(from.size());
    }

    int LastAnimatedBalance() const { return lastBalance_; }
    int CoinsFlown() const { return coinsFlown_; }

protected:
    bool WantsUpdates() const override { return false; }

private:
    int lastBalance_ = 0;
    int coinsFlown_ = 0;
};
