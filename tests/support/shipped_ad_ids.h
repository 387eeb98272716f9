#pragma once
// The ad ids of the shipped settings file, made the run's settings, so the
// stand-in networks load and show as they do in the game.

#include <string>
#include <string_view>

namespace testsupport {

void UseShippedAdIds();
// One shipped setting's text ("" when unset).
std::string ShippedSetting(std::string_view key);

}  // namespace testsupport
