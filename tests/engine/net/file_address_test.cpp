#include "engine/net/file_address.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

TEST(FileAddress, GivesTheLocalPathOfEachFormAFileAddressTakes) {
    struct Case {
        const char* url;
        const char* path;
    } cases[] = {
        {"file:///data/level%201.json", "/data/level 1.json"},
        {"FILE:///a/b", "/a/b"},
        {"file://localhost/a/b", "/a/b"},
        {"file://LocalHost/a", "/a"},
        {"file:/a/b", "/a/b"},
        {"file:///100%25/x%23y%3Fz", "/100%/x#y?z"},
        {"file:///caf%C3%A9/%ff", "/caf\xC3\xA9/\xFF"},
        {"file:///tmp/a@b.bin", "/tmp/a@b.bin"},
        // A query or fragment is no part of the path.
        {"file:///a/b?x=1#y", "/a/b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_TRUE(IsFileAddress(c.url));
        auto path = FileAddressPath(c.url);
        ASSERT_TRUE(path) << path.Reason();
        EXPECT_EQ(*path, c.path);
    }
}

TEST(FileAddress, RefusesWhatNamesNoLocalFile) {
    struct Case {
        const char* url;
        const char* reason;
    } cases[] = {
        {"file://other.example/a", "another host"},
        {"file://localhost", "no readable path"},
        {"file:", "no readable path"},
        {"file:relative/a", "no readable path"},
        {"file:///a%2", "broken escape"},
        {"file:///a%zz", "broken escape"},
        {"file:///a%00b", "NUL"},
        {"https://h.example/a", "not a file address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto path = FileAddressPath(c.url);
        ASSERT_FALSE(path);
        EXPECT_NE(path.Reason().find(c.reason), std::string::npos) << path.Reason();
    }
    EXPECT_FALSE(IsFileAddress("fil"));
    EXPECT_FALSE(IsFileAddress("files:///a"));
}

}  // namespace
}  // namespace engine::test
