// The money value: short texts, arithmetic past 64 bits, the display parts
// of any value, and comparison by value.

#include "economy/money.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// For "-42" the loop makes 4, then 4 * 10 + 2 = 42, and the sign is applied last as 0 - 42. Only
// digits after an optional minus are expected; nothing else is checked.
Money Parse(const std::string& decimal) {
    // Built digit by digit so the test does not lean on a parser of ours.
    Money value;
    const bool negative = !decimal.empty() && decimal[0] == '-';
    for (char digit : decimal.substr(negative ? 1 : 0)) value = value * Money(10) + Money(digit - '0');
    return negative ? Money() - value : value;
}

TEST(Money, ShortTextsOfTheTable) {
    // Shortened values have three decimals, rounded: 123456789 is 123.456789 million and shows as
    // 123.457M. M is the largest suffix, so four billion is 4000.000M, and negative values are
    // written out in full.
    const struct {
        long value;
        const char* text;
    } cases[] = {{999, "999"},           {1000, "1.000K"},    {1500, "1.500K"},       {999999, "999.999K"},
                 {1000000, "1.000M"},    {-5, "-5"},          {0, "0"},               {-2000000, "-2000000"},
                 {123456789, "123.457M"}, {4000000000L, "4000.000M"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Money::ShortText(c.value), c.text);
    }
}

TEST(Money, ArithmeticBeyondSixtyFourBits) {
    const Money big = Parse("18446744073709551616");  // 2^64
    EXPECT_EQ((big * big).Value().ToString(), "340282366920938463463374607431768211456");
    EXPECT_EQ((big + big).Value().ToString(), "36893488147419103232");
    EXPECT_EQ((Money(1) - big).Value().ToString(), "-18446744073709551615");
    EXPECT_EQ(((big * big) / big).Value().ToString(), "18446744073709551616");
    // 2^128 - 1 divided by 2^64 leaves a remainder, which is dropped, so the quotient is 2^64 - 1
    // and not 2^64.
    EXPECT_EQ((big * big - Money(1)) / big, big - Money(1));
    // Truncation toward zero, in every sign combination.
    const struct {
        int a, b, quotient;
    } divisions[] = {{7, 2, 3}, {-7, 2, -3}, {7, -2, -3}, {-7, -2, 3}, {1, 5, 0}, {0, -3, 0}};
    for (const auto& d : divisions) {
        SCOPED_TRACE(std::to_string(d.a) + "/" + std::to_string(d.b));
        EXPECT_EQ(Money(d.a) / Money(d.b), Money(d.quotient));
    }
    EXPECT_EQ((Money(-5) + Money(5)).Value().ToString(), "0");
    // Zero reached from opposite signs must not keep a minus, or it would be a second kind of
    // zero.
    EXPECT_FALSE((Money(-5) + Money(5)).Value().IsNegative());
}

// Zero divided by zero throws as well; a shortcut that returns 0 for a zero dividend must not come
// before the divisor check.
TEST(Money, DividingByZeroThrowsDomainError) {
    EXPECT_THROW(Money(5) / Money(), std::domain_error);
    EXPECT_THROW(Money(0) / Money(0), std::domain_error);
}

// The digits are split from the left: Low has the first nine, Middle the next nine and High what
// follows, each with the value's sign. In 12345678901234567 the second group is "01234567", so
// Middle is 1234567 and the leading zero is lost.
TEST(Money, PartsComeFromNineDigitGroupsAndNeverFail) {
    const struct {
        const char* value;
        int low, middle;
        int64_t high;
    } cases[] = {
        {"0", 0, 0, 0},
        {"42", 42, 0, 0},
        {"-42", -42, 0, 0},
        {"123456789", 123456789, 0, 0},
        {"1234567890", 123456789, 0, 0},                     // ten digits
        {"12345678901234567", 123456789, 1234567, 0},        // seventeen
        {"-12345678901234567", -123456789, -1234567, 0},
        {"123456789987654321555", 123456789, 987654321, 555},
        // The rest keeps its first eighteen digits, so it always fits.
        {"999999999999999999999999999999999999999999", 999999999, 999999999, 999999999999999999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Money money = Parse(c.value);
        EXPECT_EQ(money.Value().ToString(), c.value);
        EXPECT_EQ(money.Low(), c.low);
        EXPECT_EQ(money.Middle(), c.middle);
        EXPECT_EQ(money.High(), c.high);
    }
    // The smallest 64-bit value has no positive counterpart in 64 bits, so code that negates it
    // before splitting would overflow. Its 19 digits give 922337203, 685477580 and 8.
    const Money lowest(static_cast<long>(INT64_MIN));
    EXPECT_EQ(lowest.Value().ToString(), "-9223372036854775808");
    EXPECT_EQ(lowest.Low(), -922337203);
    EXPECT_EQ(lowest.Middle(), -685477580);
    EXPECT_EQ(lowest.High(), -8);
    // Ten digits split into 429496729 and "5". The value is above the signed 32-bit maximum, so
    // reading it as an int would make it negative.
    EXPECT_EQ(Money(4294967295u).Low(), 429496729);
    EXPECT_EQ(Money(4294967295u).MiddleText(), "5");
}

// The first byte is the lowest and the top bit of the last byte is the sign: 01 02 is 0x0201, or
// 513, and 00 80 is -32768. The lengths are given explicitly so that a NUL byte does not end the
// string.
TEST(Money, TextBytesAreLittleEndianTwosComplement) {
    EXPECT_EQ(Money(std::string()), Money());
    EXPECT_EQ(Money(std::string("\x01\x02", 2)), Money(0x0201));
    EXPECT_EQ(Money(std::string("\xff", 1)), Money(-1));
    EXPECT_EQ(Money(std::string("\x00\x80", 2)), Money(-32768));
    EXPECT_EQ(Money(std::string("A")), Money(65));
}

TEST(Money, ComparesByValue) {
    const Money big = Parse("100000000000000000000");
    EXPECT_LT(Money(-3), Money(2));
    EXPECT_LT(Money(-3), Money(-2));
    // These two comparisons lie just beyond what 64 bits can hold on either side, so comparing
    // truncated values would fail.
    EXPECT_GT(big, Money(static_cast<long>(INT64_MAX)));
    EXPECT_LT(Money() - big, Money(static_cast<long>(INT64_MIN)));
    // Dividing by ten and multiplying back is exact here because the value, 10^20, is a multiple
    // of ten.
    EXPECT_EQ(big / Money(10) * Money(10), big);
    EXPECT_NE(big, big + Money(1));
}

}  // namespace
