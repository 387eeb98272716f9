#pragma once
// The web client library, opened on the first transfer that needs it rather
// than linked: it brings a couple of dozen libraries of its own, and a run
// that only reads local files never sends anything.

#include <curl/curl.h>

#include <string>
#include <vector>

namespace engine {

struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_url) url;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_free) free;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_strerror) multi_strerror;
};

struct CurlLoad {
    CurlLibrary library{};
    bool ok = false;
    std::string error;  // one line, also logged, when not ok
};
// Opens and starts the library from the first of `fileNames` that loads.
CurlLoad LoadCurlLibrary(const std::vector<std::string>& fileNames);

// The library, opened and set up once, from any thread; null when it
// cannot be opened (said once in the log, CurlLoadError tells why).
const CurlLibrary* Curl();
const std::string& CurlLoadError();

}  // namespace engine
