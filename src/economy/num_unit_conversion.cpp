#include "economy/num_unit_conversion.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"

std::string NumUnitConversion::NumChange(int value, int decimals) {
    if (value < 1000) return std::to_string(value);
    if (decimals < 0 || decimals > 15) {
        engine::Log::Error("Error：Rounding digits must be between 0 and 15, inclusive.");
        return {};
    }
    double unit = 1000;
    const char* letter = "K";
    if (value >= 1000000000) unit = 1000000000, letter = "B";
    else if (value >= 1000000) unit = 1000000, letter = "M";
    double scaled = value / unit;
    double power = std::pow(10.0, decimals);
    // nearbyint rounds halves to even under the default rounding mode.
    double rounded = std::nearbyint(scaled * power) / power;
    // At most 15 significant digits, no trailing zeros; quotients stay
    // below 10^6, so no exponent is ever written.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", rounded);
    return std::string(buffer) + letter;
}
