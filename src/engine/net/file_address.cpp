#include "engine/net/file_address.h"

#include "engine/core/ascii.h"

namespace engine {

bool IsFileAddress(std::string_view url) {
    return url.size() >= 5 && EqualsIgnoringAsciiCase(url.substr(0, 5), "file:");
}

Result<std::string> FileAddressPath(std::string_view url) {
    if (!IsFileAddress(url)) return Fail("not a file address");
    std::string_view rest = url.substr(5);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const size_t slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && !EqualsIgnoringAsciiCase(host, "localhost"))
            return Fail("the file address names another host");
        if (slash == std::string_view::npos) return Fail("the file address has no readable path");
        rest.remove_prefix(slash);
    }
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.empty() || rest.front() != '/') return Fail("the file address has no readable path");
    std::string path;
    path.reserve(rest.size());
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            path += rest[i];
            continue;
        }
        const int high = i + 2 < rest.size() ? HexDigitValue(rest[i + 1]) : -1;
        const int low = high >= 0 ? HexDigitValue(rest[i + 2]) : -1;
        if (low < 0) return Fail("the file address has a broken escape");
        if (high == 0 && low == 0) return Fail("the file address holds a NUL byte");
        path += char(high * 16 + low);
        i += 2;
    }
    return path;
}

}  // namespace engine
