/*
 * Does signed arithmetic of any size on a sign and a list of base-10^9 limbs, least significant
 * first. The operators settle the sign and leave the digits to the magnitude functions, which know
 * nothing of signs. Results go back through the private constructor, which trims leading zero
 * limbs and clears the sign of zero. Comparison by limb count, IsZero and the defaulted equality
 * all rely on each value having that one form.
 */
#include "economy/big_integer.h"

#include <algorithm>
#include <stdexcept>

BigInteger::BigInteger(int64_t value) {
    negative_ = value < 0;
    // Through unsigned so that the lowest int64 does not overflow.
    uint64_t magnitude = negative_ ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    *this = BigInteger(magnitude);
    // Set again because the assignment above replaced the whole object, sign included, with a
    // non-negative value.
    negative_ = value < 0;
}

// 1234567890123 becomes the limbs 567890123 and 1234; zero leaves the list empty.
BigInteger::BigInteger(uint64_t value) {
    while (value != 0) {
        limbs_.push_back(static_cast<uint32_t>(value % kBase));
        value /= kBase;
    }
}

BigInteger::BigInteger(bool negative, Limbs limbs) : limbs_(std::move(limbs)) {
    Trim(limbs_);
    negative_ = negative && !limbs_.empty();
}

// Reads the bytes as an unsigned number from the most significant end, then subtracts 256^size if
// the top bit is set. The bytes FE FF give 65534, less 65536 is -2.
BigInteger BigInteger::FromTwosComplementBytes(std::string_view bytes) {
    BigInteger value;
    const BigInteger byteBase(uint64_t{256});
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it)
        value = value * byteBase + BigInteger(uint64_t{static_cast<unsigned char>(*it)});
    if (!bytes.empty() && (static_cast<unsigned char>(bytes.back()) & 0x80) != 0) {
        BigInteger span(uint64_t{1});
        for (size_t i = 0; i < bytes.size(); ++i) span = span * byteBase;
        value = value - span;
    }
    return value;
}

BigInteger BigInteger::operator-() const { return BigInteger(!negative_, limbs_); }

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    if (a.negative_ == b.negative_) return BigInteger(a.negative_, BigInteger::AddMagnitude(a.limbs_, b.limbs_));
    // With unlike signs the smaller magnitude is taken from the larger, whose sign wins: -5 + 3
    // becomes -(5 - 3) = -2.
    if (BigInteger::CompareMagnitude(a.limbs_, b.limbs_) >= 0)
        return BigInteger(a.negative_, BigInteger::SubtractMagnitude(a.limbs_, b.limbs_));
    return BigInteger(b.negative_, BigInteger::SubtractMagnitude(b.limbs_, a.limbs_));
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) { return a + (-b); }

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return BigInteger(a.negative_ != b.negative_, BigInteger::MultiplyMagnitude(a.limbs_, b.limbs_));
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    if (b.IsZero()) throw std::domain_error("BigInteger division by zero");
    // The sign is applied after the magnitudes are divided, which is what truncates toward zero:
    // -7 / 2 gives -3. For -1 / 2 the quotient is empty and the constructor drops the sign.
    return BigInteger(a.negative_ != b.negative_, BigInteger::DivideMagnitude(a.limbs_, b.limbs_));
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    if (a.negative_ != b.negative_) return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    int order = BigInteger::CompareMagnitude(a.limbs_, b.limbs_);
    if (a.negative_) order = -order;
    return order <=> 0;
}

std::string BigInteger::ToString() const {
    if (limbs_.empty()) return "0";
    std::string text = negative_ ? "-" : "";
    text += std::to_string(limbs_.back());
    for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
        std::string limb = std::to_string(*it);
        // Every limb but the top one stands for nine digits, so its zeros must be restored: limbs
        // 5 and 1 print as "1000000005", not "15".
        text.append(9 - limb.size(), '0');
        text += limb;
    }
    return text;
}

int BigInteger::CompareMagnitude(const Limbs& a, const Limbs& b) {
    // More limbs means a larger number only because neither list has leading zeros.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

BigInteger::Limbs BigInteger::AddMagnitude(const Limbs& a, const Limbs& b) {
    // One limb more than the longer operand leaves room for the last carry; Trim removes it when
    // unused.
    Limbs sum(std::max(a.size(), b.size()) + 1, 0);
    uint32_t carry = 0;
    for (size_t i = 0; i < sum.size(); ++i) {
        uint64_t digit = uint64_t{carry} + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        sum[i] = static_cast<uint32_t>(digit % kBase);
        carry = static_cast<uint32_t>(digit / kBase);
    }
    Trim(sum);
    return sum;
}

BigInteger::Limbs BigInteger::SubtractMagnitude(const Limbs& a, const Limbs& b) {
    Limbs difference(a);
    int64_t borrow = 0;
    for (size_t i = 0; i < difference.size(); ++i) {
        int64_t digit = int64_t{difference[i]} - borrow - (i < b.size() ? b[i] : 0);
        // A digit below zero takes kBase from the next limb: for 1000000000 - 1 the low limb
        // becomes 999999999 and the upper one 0, which Trim drops.
        borrow = digit < 0 ? 1 : 0;
        difference[i] = static_cast<uint32_t>(digit + borrow * kBase);
    }
    Trim(difference);
    return difference;
}

BigInteger::Limbs BigInteger::MultiplyMagnitude(const Limbs& a, const Limbs& b) {
    if (a.empty() || b.empty()) return {};
    Limbs product(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i) {
        uint64_t carry = 0;
        for (size_t j = 0; j < b.size() || carry != 0; ++j) {
            // The largest sum is (10^9 - 1)^2 + 2 * (10^9 - 1) = 10^18 - 1, which fits in 64 bits.
            uint64_t digit = product[i + j] + carry + (j < b.size() ? uint64_t{a[i]} * b[j] : 0);
            product[i + j] = static_cast<uint32_t>(digit % kBase);
            carry = digit / kBase;
        }
    }
    Trim(product);
    return product;
}

BigInteger::Limbs BigInteger::DivideMagnitude(const Limbs& a, const Limbs& b) {
    // Schoolbook division, one base-10^9 digit at a time; each digit is found
    // by bisection, which keeps the code short at a cost our sizes never feel.
    Limbs quotient(a.size(), 0);
    Limbs remainder;
    for (size_t i = a.size(); i-- > 0;) {
        // Inserting at the front multiplies the remainder by 10^9 and adds the next limb of `a`.
        // Trim must follow, since a 0 put into an empty remainder would break the comparison
        // below.
        remainder.insert(remainder.begin(), a[i]);
        Trim(remainder);
        uint32_t low = 0, high = kBase - 1;
        while (low < high) {
            // Rounded up so that `low = middle` always makes progress; rounded down, low 3 and
            // high 4 would give 3 again and never end.
            uint32_t middle = low + (high - low + 1) / 2;
            if (CompareMagnitude(MultiplyMagnitude(b, {middle}), remainder) <= 0) low = middle;
            else high = middle - 1;
        }
        quotient[i] = low;
        if (low != 0) remainder = SubtractMagnitude(remainder, MultiplyMagnitude(b, {low}));
    }
    Trim(quotient);
    return quotient;
}

void BigInteger::Trim(Limbs& limbs) {
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
}
