#include "engine/net/curl_library.h"

#include <dlfcn.h>

#include "engine/core/log.h"

namespace engine {
namespace {

template <class F>
bool Resolve(void* handle, const char* name, F& out, std::string& error) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    if (!out && error.empty()) error = std::string("it has no ") + name;
    return out != nullptr;
}

}  // namespace

CurlLoad LoadCurlLibrary(const std::vector<std::string>& fileNames) {
    CurlLoad loaded;
    void* handle = nullptr;
    std::string why = "no file name given";
    for (const std::string& name : fileNames) {
        if ((handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL))) break;
        const char* error = dlerror();
        why = error ? error : name + " not found";
    }
    if (!handle) {
        loaded.error = "the web client library could not be loaded (" + why + ")";
        Log::Error(loaded.error);
        return loaded;
    }
    CurlLibrary& c = loaded.library;
    std::string& e = loaded.error;
    bool ok = Resolve(handle, "curl_global_init", c.global_init, e);
    ok = Resolve(handle, "curl_easy_init", c.easy_init, e) && ok;
    ok = Resolve(handle, "curl_easy_cleanup", c.easy_cleanup, e) && ok;
    ok = Resolve(handle, "curl_easy_setopt", c.easy_setopt, e) && ok;
    ok = Resolve(handle, "curl_easy_getinfo", c.easy_getinfo, e) && ok;
    ok = Resolve(handle, "curl_easy_strerror", c.easy_strerror, e) && ok;
    ok = Resolve(handle, "curl_slist_append", c.slist_append, e) && ok;
    ok = Resolve(handle, "curl_slist_free_all", c.slist_free_all, e) && ok;
    ok = Resolve(handle, "curl_url", c.url, e) && ok;
    ok = Resolve(handle, "curl_url_set", c.url_set, e) && ok;
    ok = Resolve(handle, "curl_url_get", c.url_get, e) && ok;
    ok = Resolve(handle, "curl_url_cleanup", c.url_cleanup, e) && ok;
    ok = Resolve(handle, "curl_free", c.free, e) && ok;
    ok = Resolve(handle, "curl_multi_init", c.multi_init, e) && ok;
    ok = Resolve(handle, "curl_multi_cleanup", c.multi_cleanup, e) && ok;
    ok = Resolve(handle, "curl_multi_wakeup", c.multi_wakeup, e) && ok;
    ok = Resolve(handle, "curl_multi_perform", c.multi_perform, e) && ok;
    ok = Resolve(handle, "curl_multi_poll", c.multi_poll, e) && ok;
    ok = Resolve(handle, "curl_multi_add_handle", c.multi_add_handle, e) && ok;
    ok = Resolve(handle, "curl_multi_remove_handle", c.multi_remove_handle, e) && ok;
    ok = Resolve(handle, "curl_multi_info_read", c.multi_info_read, e) && ok;
    ok = Resolve(handle, "curl_multi_strerror", c.multi_strerror, e) && ok;
    if (!ok) {
        // An older library than the one built against: never half used.
        e = "the web client library is too old: " + e;
        Log::Error(e);
        return loaded;
    }
    if (CURLcode code = c.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        e = std::string("the web client library could not start (") + c.easy_strerror(code) + ")";
        Log::Error(e);
        return loaded;
    }
    loaded.ok = true;
    return loaded;
}

namespace {

const CurlLoad& Shared() {
    // Opened once and kept: its handles live until the process ends. The
    // names a distribution gives the library's run-time file.
    static const CurlLoad loaded = LoadCurlLibrary({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"});
    return loaded;
}

}  // namespace

const CurlLibrary* Curl() { return Shared().ok ? &Shared().library : nullptr; }
const std::string& CurlLoadError() { return Shared().error; }

}  // namespace engine
