#pragma once
// NumUnitConversion: compact number texts for coin counters ("999",
// "1.5K", "2.25M", "3B").

#include <string>

class NumUnitConversion {
public:
    NumUnitConversion() = delete;

    // Below 1000 (negatives included) the plain integer; otherwise the value
    // over the largest unit not above it (1000 K, 1000000 M, 1000000000 B),
    // rounded to `decimals` places with ties to even, without trailing
    // zeros, followed by the unit letter. Empty (with a log line) when
    // `decimals` is outside 0..15.
    static std::string NumChange(int value, int decimals);
};
