#include "engine/net/curl_library.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace engine::test {
namespace {

TEST(CurlLibrary, AMissingLibraryIsOneErrorLineNamingWhy) {
    testsupport::LogCapture log;
    const CurlLoad loaded = LoadCurlLibrary({"libdovik-no-such-client.so.9"});
    EXPECT_FALSE(loaded.ok);
    EXPECT_NE(loaded.error.find("could not be loaded"), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find("libdovik-no-such-client.so.9"), std::string::npos) << loaded.error;
    EXPECT_EQ(loaded.error.find('\n'), std::string::npos);
    EXPECT_EQ(log.Errors(), 1);
}

TEST(CurlLibrary, TheFirstNameThatLoadsIsTakenWithEveryFunction) {
    testsupport::LogCapture log;
    const CurlLoad loaded = LoadCurlLibrary({"libdovik-no-such-client.so.9", "libcurl.so.4"});
    ASSERT_TRUE(loaded.ok) << loaded.error;
    const CurlLibrary& c = loaded.library;
    const void* functions[] = {
        reinterpret_cast<const void*>(c.easy_init),       reinterpret_cast<const void*>(c.easy_setopt),
        reinterpret_cast<const void*>(c.multi_poll),      reinterpret_cast<const void*>(c.multi_wakeup),
        reinterpret_cast<const void*>(c.url_get),         reinterpret_cast<const void*>(c.multi_info_read)};
    for (const void* f : functions) EXPECT_NE(f, nullptr);
    EXPECT_EQ(log.Errors(), 0);
    // The one the web requests use is the same library, working.
    ASSERT_NE(Curl(), nullptr) << CurlLoadError();
    EXPECT_STREQ(Curl()->easy_strerror(CURLE_OK), c.easy_strerror(CURLE_OK));
}

}  // namespace
}  // namespace engine::test
