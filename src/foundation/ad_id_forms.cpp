/*
 * Checks ids by exact length, fixed characters and character class, without trimming or changing
 * case. The public checks differ only in the separator, letter or length they hand to the shared
 * helpers.
 */
#include "foundation/ad_id_forms.h"

namespace {

constexpr std::string_view kAdmobPrefix = "ca-app-pub-";

// Holds for empty text, so callers must check the length themselves.
bool AllOf(std::string_view text, bool (*accepts)(char)) {
    for (char c : text)
        if (!accepts(c)) return false;
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLowerHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); }

bool IsLowerHexOf(std::string_view text, size_t length) {
    return text.size() == length && AllOf(text, IsLowerHex);
}

// "ca-app-pub-" + 16 digits + separator + 10 digits.
bool IsAdmobId(std::string_view id, char separator) {
    if (!id.starts_with(kAdmobPrefix)) return false;
    id.remove_prefix(kAdmobPrefix.size());
    // The 27 characters left are 16 digits, the separator and 10 digits. The size test comes first
    // because id[16] and substr(17) rely on it.
    return id.size() == 27 && id[16] == separator && AllOf(id.substr(0, 16), IsDigit) &&
           AllOf(id.substr(17), IsDigit);
}

bool IsLetterThenHex(std::string_view id, char letter) {
    return id.size() == 14 && id[0] == letter && IsLowerHexOf(id.substr(1), 13);
}

}  // namespace

namespace AdIdForms {

bool IsAdmobAppId(std::string_view id) { return IsAdmobId(id, '~'); }
bool IsAdmobUnitId(std::string_view id) { return IsAdmobId(id, '/'); }

std::vector<std::string> SplitIdList(std::string_view ids) {
    std::vector<std::string> out;
    while (true) {
        size_t comma = ids.find(',');
        // Without a comma the count is npos, which takes the rest. Empty pieces are kept: "a,,b"
        // gives "a", "" and "b", and empty input gives one empty string, so IsAdmobUnitIdList
        // rejects it.
        out.emplace_back(ids.substr(0, comma));
        if (comma == std::string_view::npos) return out;
        ids.remove_prefix(comma + 1);
    }
}

bool IsAdmobUnitIdList(std::string_view ids) {
    for (const std::string& id : SplitIdList(ids))
        if (!IsAdmobUnitId(id)) return false;
    return true;
}

bool IsIronSourceAppKey(std::string_view key) { return IsLowerHexOf(key, 9); }
bool IsTopOnAppId(std::string_view id) { return IsLetterThenHex(id, 'a'); }
bool IsTopOnAppKey(std::string_view key) { return IsLowerHexOf(key, 33); }
bool IsTopOnPlacementId(std::string_view id) { return IsLetterThenHex(id, 'b'); }

}  // namespace AdIdForms
