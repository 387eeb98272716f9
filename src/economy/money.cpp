/*
 * Wraps a BigInteger as a money value and derives three smaller numbers from its decimal digits.
 * Every constructor ends in the BigInteger one, which calls DeriveParts, so the parts are set
 * however the value is made. ShortText is separate and only formats the number it is given.
 */
#include "economy/money.h"

#include <charconv>
#include <string_view>

Money::Money(int value) : Money(BigInteger(int64_t{value})) {}
Money::Money(unsigned int value) : Money(BigInteger(uint64_t{value})) {}
Money::Money(long value) : Money(BigInteger(static_cast<int64_t>(value))) {}
Money::Money(unsigned long value) : Money(BigInteger(static_cast<uint64_t>(value))) {}
// The string is raw little-endian bytes, not decimal text: "1" is the byte 0x31 and gives 49.
Money::Money(const std::string& text) : Money(BigInteger::FromTwosComplementBytes(text)) {}
Money::Money(BigInteger value) : m_bigInteger(std::move(value)) { DeriveParts(); }

namespace {

// Digits only, so every piece parses; at most eighteen fit any int64.
int64_t DigitsValue(std::string_view digits) {
    int64_t value = 0;
    for (char digit : digits.substr(0, 18)) value = value * 10 + (digit - '0');
    return value;
}

std::string_view Piece(std::string_view digits, size_t from, size_t count) {
    return from < digits.size() ? digits.substr(from, count) : std::string_view{};
}

}  // namespace

void Money::DeriveParts() {
    const std::string text = m_bigInteger.ToString();
    std::string_view digits(text);
    // The minus sign must go before the cutting, since DigitsValue expects digits only; `sign`
    // puts it back on each part.
    if (m_bigInteger.IsNegative()) digits.remove_prefix(1);
    const int64_t sign = m_bigInteger.IsNegative() ? -1 : 1;
    m_low = static_cast<int>(sign * DigitsValue(Piece(digits, 0, 9)));
    m_middle = static_cast<int>(sign * DigitsValue(Piece(digits, 9, 9)));
    m_high = sign * DigitsValue(Piece(digits, 18, std::string_view::npos));
}

std::string Money::ShortText(int64_t value) {
    float unit = 0;
    const char* letter = "";
    // 1234567 becomes "1.235M" and 1500 becomes "1.500K". Anything below 1000, negative numbers
    // included, is written out in full.
    if (value >= 1000000) unit = 1000000.0f, letter = "M";
    else if (value >= 1000) unit = 1000.0f, letter = "K";
    else return std::to_string(value);
    // to_chars ignores the locale, so the point is always '.'.
    char buffer[64];
    const float scaled = static_cast<float>(value) / unit;
    // Even the largest int64 in millions needs 13 digits, a point and three decimals, so 64
    // characters are enough and the error code is not read.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, scaled, std::chars_format::fixed, 3).ptr;
    return std::string(buffer, end) + letter;
}
