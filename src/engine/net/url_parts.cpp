#include "engine/net/url_parts.h"

#include "engine/net/curl_library.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// Owns one curl URL handle and the texts read from it.
class UrlHandle {
public:
    explicit UrlHandle(const CurlLibrary& curl) : curl_(curl), handle_(curl.url()) {}
    ~UrlHandle() { curl_.url_cleanup(handle_); }
    UrlHandle(const UrlHandle&) = delete;
    UrlHandle& operator=(const UrlHandle&) = delete;

    bool Set(const std::string& url) {
        return handle_ && curl_.url_set(handle_, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    }
    // Empty when the part is missing.
    std::string Get(CURLUPart part) {
        char* text = nullptr;
        if (curl_.url_get(handle_, part, &text, 0) != CURLUE_OK || !text) return {};
        std::string copy(text);
        curl_.free(text);
        return copy;
    }

private:
    const CurlLibrary& curl_;
    CURLU* handle_;
};

}  // namespace

Result<UrlParts> ParseUrl(std::string_view url) {
    // Line breaks and NUL bytes never belong in an address.
    if (url.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        return Fail("the address holds a control character");
    const CurlLibrary* curl = Curl();
    if (!curl) return Fail(CurlLoadError());
    UrlHandle handle(*curl);
    if (!handle.Set(std::string(url))) return Fail("the address cannot be read");
    UrlParts parts{handle.Get(CURLUPART_SCHEME), handle.Get(CURLUPART_HOST)};
    std::transform(parts.scheme.begin(), parts.scheme.end(), parts.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (parts.scheme.empty()) return Fail("the address has no scheme");
    return parts;
}

std::string WithoutUserInfo(std::string_view url) {
    // The authority runs from after "scheme://" (or the start, for an address
    // written without one) to the path, query or fragment.
    const size_t scheme = url.find("://");
    const size_t start =
        scheme != std::string_view::npos && scheme < url.find_first_of("/?#@") ? scheme + 3 : 0;
    const size_t end = std::min(url.find_first_of("/?#", start), url.size());
    const size_t at = url.substr(start, end - start).rfind('@');
    if (at == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, start)) + std::string(url.substr(start + at + 1));
}

}  // namespace engine
