#pragma once
// CoinController: the coin counter of the puzzle screen. Declared here with
// the text calls the puzzle core makes; the economy subsystem fills it out.

#include "foundation/lumora_singleton_component.h"

class CoinController : public Lumora::SingletonComponent<CoinController> {
    ENGINE_COMPONENT(CoinController)

public:
    // Sets the coin text to the compact form of the number.
    void SetCoinsText(int /*coins*/) {}
    // Counts the coin text from one value to the other over the seconds.
    void SetConsTextEffect(int /*from*/, int /*to*/, float /*seconds*/) {}

protected:
    bool WantsUpdates() const override { return false; }
};
