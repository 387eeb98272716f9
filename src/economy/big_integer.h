#pragma once
// BigInteger: an arbitrary-precision signed integer (sign and magnitude in
// base-10^9 limbs). Enough for the money value: construction, the four
// operations, comparison and the decimal text.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class BigInteger {
public:
    BigInteger() = default;
    BigInteger(int64_t value);  // NOLINT(google-explicit-constructor): numbers read as numbers
    BigInteger(uint64_t value);  // NOLINT(google-explicit-constructor)

    // The value whose little-endian two's-complement bytes are `bytes`
    // (empty: zero).
    static BigInteger FromTwosComplementBytes(std::string_view bytes);

    BigInteger operator-() const;
    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    // Truncates toward zero. Throws std::domain_error when `b` is zero.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);

    friend bool operator==(const BigInteger& a, const BigInteger& b) = default;
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

    bool IsZero() const { return limbs_.empty(); }
    bool IsNegative() const { return negative_; }
    // Decimal digits with a leading '-' when negative ("0" for zero).
    std::string ToString() const;

private:
    using Limbs = std::vector<uint32_t>;  // least significant first, no leading zeros
    static constexpr uint32_t kBase = 1000000000;

    BigInteger(bool negative, Limbs limbs);

    static int CompareMagnitude(const Limbs& a, const Limbs& b);
    static Limbs AddMagnitude(const Limbs& a, const Limbs& b);
    static Limbs SubtractMagnitude(const Limbs& a, const Limbs& b);  // needs |a| >= |b|
    static Limbs MultiplyMagnitude(const Limbs& a, const Limbs& b);
    static Limbs DivideMagnitude(const Limbs& a, const Limbs& b);
    static void Trim(Limbs& limbs);

    bool negative_ = false;  // never set for zero
    Limbs limbs_;
};
