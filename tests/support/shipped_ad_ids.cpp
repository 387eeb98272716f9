#include "support/shipped_ad_ids.h"

#include "foundation/game_settings.h"

namespace testsupport {

namespace {

const GameSettings& Shipped() {
    static const GameSettings settings = GameSettings::Load(DOVIK_ASSETS_DIR, DOVIK_ASSETS_DIR "/no-data-copy");
    return settings;
}

}  // namespace

void UseShippedAdIds() { GameSettings::SetCurrent(Shipped()); }

std::string ShippedSetting(std::string_view key) { return Shipped().Value(key); }

}  // namespace testsupport
