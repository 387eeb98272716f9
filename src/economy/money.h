#pragma once
// Money: an amount beyond 32 bits, an arbitrary-precision integer beside
// three display parts, each with a short text in K or M. Values are
// immutable: every operation makes a new Money.
//
// The parts come from the decimal digits of the value, nine at a time from
// the first digit: the first nine give m_low, the next nine m_middle, the
// rest m_high (at most its first eighteen digits, so it always fits). A
// value of nine digits or fewer is all m_low; the sign of a negative value
// goes to every part. Texts use the game's fixed "C" rules ('.' point).

#include <compare>
#include <cstdint>
#include <string>

#include "economy/big_integer.h"

class Money {
public:
    static constexpr int MONEY_MAX_VALUE = 100000000;

    Money() = default;
    explicit Money(int value);
    explicit Money(unsigned int value);
    explicit Money(long value);
    explicit Money(unsigned long value);
    // The value whose little-endian two's-complement bytes are the UTF-8
    // bytes of `text`.
    explicit Money(const std::string& text);
    explicit Money(BigInteger value);

    friend Money operator+(const Money& a, const Money& b) { return Money(a.m_bigInteger + b.m_bigInteger); }
    friend Money operator-(const Money& a, const Money& b) { return Money(a.m_bigInteger - b.m_bigInteger); }
    friend Money operator*(const Money& a, const Money& b) { return Money(a.m_bigInteger * b.m_bigInteger); }
    // Truncates toward zero; a zero divisor throws std::domain_error.
    friend Money operator/(const Money& a, const Money& b) { return Money(a.m_bigInteger / b.m_bigInteger); }

    // By value; the parts follow from it.
    friend bool operator==(const Money& a, const Money& b) { return a.m_bigInteger == b.m_bigInteger; }
    friend std::strong_ordering operator<=>(const Money& a, const Money& b) { return a.m_bigInteger <=> b.m_bigInteger; }

    const BigInteger& Value() const { return m_bigInteger; }
    int Low() const { return m_low; }
    int Middle() const { return m_middle; }
    int64_t High() const { return m_high; }

    std::string LowText() const { return ShortText(m_low); }
    std::string MiddleText() const { return ShortText(m_middle); }
    std::string HighText() const { return ShortText(m_high); }

    // "999", "1.500K", "1.000M": plain below 1000 (negatives too), else over
    // 1000 or 1000000 in single precision with three decimals.
    static std::string ShortText(int64_t value);

private:
    void DeriveParts();

    BigInteger m_bigInteger;
    int m_low = 0;
    int m_middle = 0;
    int64_t m_high = 0;
};
