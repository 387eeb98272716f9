#include "data/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstddef>

namespace {

// The library's block calls take int sizes; large inputs go through in
// slices of whole groups (3 bytes to 4 characters).
constexpr size_t kGroupsPerSlice = 1 << 16;

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// The library's decoder skips blanks and line breaks and reads padding
// loosely, so the strict form is checked here first. Gives the number of
// padding characters, or a reason.
engine::Result<size_t> CheckStrict(std::string_view text) {
    if (text.size() % 4 != 0) return engine::Fail("the Base64 text's length is not a multiple of 4");
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const size_t body = text.size() - padding;
    for (size_t i = 0; i < body; ++i)
        if (!InAlphabet(text[i])) return engine::Fail("the Base64 text holds a character outside its alphabet");
    return padding;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');  // room for the library's closing NUL
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    auto* to = reinterpret_cast<unsigned char*>(out.data());
    for (size_t done = 0; done < bytes.size();) {
        const size_t slice = std::min(bytes.size() - done, 3 * kGroupsPerSlice);
        to += EVP_EncodeBlock(to, in + done, static_cast<int>(slice));
        done += slice;
    }
    out.pop_back();
    return out;
}

engine::Result<std::string> Base64::Decode(std::string_view text) {
    auto padding = CheckStrict(text);
    if (!padding) return engine::Fail(padding.Reason());
    std::string out(text.size() / 4 * 3, '\0');
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    auto* to = reinterpret_cast<unsigned char*>(out.data());
    for (size_t done = 0; done < text.size();) {
        const size_t slice = std::min(text.size() - done, 4 * kGroupsPerSlice);
        const int written = EVP_DecodeBlock(to, in + done, static_cast<int>(slice));
        if (written < 0) return engine::Fail("the Base64 text holds a character outside its alphabet");
        to += written;
        done += slice;
    }
    // The library writes the padded group out in full.
    out.resize(out.size() - *padding);
    return out;
}
