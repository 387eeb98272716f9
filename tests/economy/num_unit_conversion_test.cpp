// NumUnitConversion::NumChange: compact coin texts.

#include "economy/num_unit_conversion.h"
#include "support/engine_fixture.h"

namespace {

using NumUnitConversionTest = testsupport::EngineTest;

TEST_F(NumUnitConversionTest, CompactTextsByUnit) {
    struct Case {
        int value, decimals;
        const char* text;
    };
    const Case cases[] = {
        {0, 2, "0"},
        {999, 2, "999"},
        {-5000, 2, "-5000"},  // below 1000, so plain
        {-1234, 2, "-1234"},
        {1006, 2, "1.01K"},
        {1125, 2, "1.12K"},    // exact halves go to the even neighbour
        {1375, 2, "1.38K"},
        {1234, 2, "1.23K"},
        {9999, 2, "10K"},
        {1000000, 2, "1M"},
        {1200000, 2, "1.2M"},
        {1000000000, 2, "1B"},
        {1500, 0, "2K"},
        {2500, 0, "2K"},
        {1250, 1, "1.2K"},
        {1000001, 15, "1.000001M"},  // never more than 15 significant digits
        {1000, 2, "1K"},
        {1500, 2, "1.5K"},
        {1875, 2, "1.88K"},    // 1.875: the tie goes to the even 8
        {1865, 2, "1.86K"},    // 1.865 lies just below the tie in binary
        {1005, 2, "1K"},
        {999999, 2, "1000K"},  // rounds up within the unit
        {2500000, 0, "2M"},    // 2.5 to even
        {3500000, 0, "4M"},
        {1234567, 3, "1.235M"},
        {2147483647, 2, "2.15B"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumUnitConversion::NumChange(c.value, c.decimals), c.text) << c.value;
}

TEST_F(NumUnitConversionTest, DecimalsOutOfRangeGiveNoText) {
    EXPECT_EQ(NumUnitConversion::NumChange(5000, -1), "");
    EXPECT_EQ(NumUnitConversion::NumChange(5000, 16), "");
    EXPECT_TRUE(log_.Has(engine::LogLevel::Error, "Error："));
    EXPECT_EQ(NumUnitConversion::NumChange(50, 99), "50") << "small values need no rounding";
}

}  // namespace
