#pragma once
// GameController: the puzzle's controller. Declared here with what the UI
// framework and the puzzle views read; the puzzle core fills it out.

#include <memory>

#include "foundation/lumora_singleton_component.h"
#include "puzzle/active_level.h"

class GameController : public Lumora::SingletonComponent<GameController> {
    ENGINE_COMPONENT(GameController)

public:
    // The last completed main-game level; 0 before the first is completed.
    int lastCompletedLevelNumber = 0;
    // Coins per coin cell, per extra word and per unit of a category prize.
    int coinsMultiplier = 10;

    int LastCompletedLevelNumber() const { return lastCompletedLevelNumber; }
    int Coins() const { return coins_; }
    // Adds the amount, times coinsMultiplier when asked; saves nothing.
    void GiveCoins(int amount, bool multiply) { coins_ += multiply ? amount * coinsMultiplier : amount; }
    // The level in play; none before the first start.
    const std::shared_ptr<ActiveLevel>& CurrentActiveLevel() const { return currentActiveLevel_; }
    bool IsLevelCompleted(const LevelData& level) const { return lastCompletedLevelNumber >= level.LevelNumber; }

protected:
    bool WantsUpdates() const override { return false; }
    std::shared_ptr<ActiveLevel> currentActiveLevel_;
    int coins_ = 0;
};
