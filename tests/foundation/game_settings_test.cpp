// The game's settings file: what one file may hold, the shipped copy under
// the data folder's copy key by key, one clear line for each fault, and no
// value ever in the log.

#include "foundation/game_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using engine::LogLevel;
using testsupport::LogCapture;
using testsupport::TempFolder;

constexpr const char* kKey = "Zq8Rw3Lk9Pm2Xv7N";  // the tests' own reply key
const std::string kBlob = "0602000000a40000525341310004000001000100" + std::string(256, 'c');

std::string File(const std::string& base, const std::string& key, const std::string& blob, const std::string& policy) {
    return R"({"server": {"baseAddress": ")" + base + R"(", "replyKey": ")" + key + R"("},
               "rsa": {"publicKeyBlob": ")" + blob + R"("}, "privacy": {"policyUrl": ")" + policy + R"("}})";
}

TEST(GameSettingsParse, AcceptsEachKeyInItsFormOrEmpty) {
    struct Case {
        const char* what;
        std::string text;
        GameSettings::Values values;
    };
    const Case cases[] = {
        {"every key set", File("http://10.1.2.3:18081/api/", kKey, kBlob, "https://dovikshome.example/privacy"),
         {{"server.baseAddress", "http://10.1.2.3:18081/api/"},
          {"server.replyKey", kKey},
          {"rsa.publicKeyBlob", kBlob},
          {"privacy.policyUrl", "https://dovikshome.example/privacy"}}},
        {"every key empty", File("", "", "", ""),
         {{"server.baseAddress", ""}, {"server.replyKey", ""}, {"rsa.publicKeyBlob", ""}, {"privacy.policyUrl", ""}}},
        {"one key of one section", R"({"server": {"baseAddress": "https://play.example/api/"}})",
         {{"server.baseAddress", "https://play.example/api/"}}},
        {"upper-case hex", R"({"rsa": {"publicKeyBlob": ")" + std::string(296, 'F') + R"("}})",
         {{"rsa.publicKeyBlob", std::string(296, 'F')}}},
        {"an empty object", "{}", {}},
        {"a leading byte-order mark", "\xEF\xBB\xBF{\"privacy\": {\"policyUrl\": \"https://a.example/p\"}}",
         {{"privacy.policyUrl", "https://a.example/p"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto parsed = GameSettings::Parse(c.text);
        ASSERT_TRUE(parsed) << parsed.Reason();
        EXPECT_EQ(parsed->values, c.values);
        EXPECT_TRUE(parsed->unknownKeys.empty());
    }
}

TEST(GameSettingsParse, RefusesWhatTheGameCannotUseAndNamesTheKey) {
    struct Case {
        std::string text;
        std::vector<std::string> reason;  // pieces of the reason
    };
    const Case cases[] = {
        {"", {"not JSON", "byte 1"}},
        {R"({"server": {"replyKey": "Zq8Rw3Lk9Pm2Xv7N)", {"not JSON", "byte"}},
        {R"({"server": {"baseAddress": ""},})", {"not JSON"}},
        {"{\"server\": {\"baseAddress\": \"http://h\xFF/\"}}", {"not JSON"}},
        {R"(["server"])", {"holds an array, not an object"}},
        {R"("server")", {"holds a string, not an object"}},
        {R"({"server": "http://h/"})", {"section \"server\" is a string, not an object"}},
        {R"({"rsa": []})", {"section \"rsa\" is an array"}},
        {R"({"server": {"replyKey": 1234567890123456}})", {"server.replyKey is a number, not a text"}},
        {R"({"server": {"baseAddress": null}})", {"server.baseAddress is a null, not a text"}},
        {R"({"privacy": {"policyUrl": ["https://a.example/"]}})", {"privacy.policyUrl is an array"}},
        {R"({"rsa": {"publicKeyBlob": true}})", {"rsa.publicKeyBlob is a boolean"}},
        // Requests are the base followed directly by their name.
        {R"({"server": {"baseAddress": "http://10.1.2.3:18081/api"}})", {"server.baseAddress is neither empty nor"}},
        {R"({"server": {"baseAddress": "ftp://10.1.2.3/api/"}})", {"server.baseAddress"}},
        {R"({"server": {"baseAddress": "http:///api/"}})", {"server.baseAddress"}},
        {R"({"server": {"baseAddress": "http://h/api/?x=/"}})", {"server.baseAddress"}},
        {R"({"server": {"baseAddress": "http://h/a b/"}})", {"server.baseAddress"}},
        {R"({"server": {"replyKey": "Zq8Rw3Lk9Pm2Xv7"}})", {"server.replyKey", "16 letters and digits"}},
        {R"({"server": {"replyKey": "Zq8Rw3Lk9Pm2Xv7NN"}})", {"server.replyKey"}},
        {R"({"server": {"replyKey": "Zq8Rw3Lk9Pm2Xv-N"}})", {"server.replyKey"}},
        {R"({"rsa": {"publicKeyBlob": ")" + kBlob.substr(2) + R"("}})", {"rsa.publicKeyBlob", "296 hex digits"}},
        {R"({"rsa": {"publicKeyBlob": ")" + kBlob.substr(0, 295) + R"(g"}})", {"rsa.publicKeyBlob"}},
        {R"({"privacy": {"policyUrl": "http://dovikshome.example/privacy"}})", {"privacy.policyUrl", "https"}},
        {R"({"privacy": {"policyUrl": "https://dovikshome.example/\n--help"}})", {"privacy.policyUrl"}},
        // Ad ids reach a network only in their network's form.
        {R"({"ads": {"admobAppId": "ca-app-pub-0000000000000000/0000000000"}})", {"ads.admobAppId", "~"}},
        {R"({"ads": {"admobRewardId": "ca-app-pub-000000000000000/0000000001"}})", {"ads.admobRewardId"}},
        {R"({"ads": {"admobRewardId": "ca-app-pub-0000000000000000/00000000x1"}})", {"ads.admobRewardId"}},
        {R"({"ads": {"admobInterstitial1st": "ca-app-pub-0000000000000000/0000000011,"}})",
         {"ads.admobInterstitial1st", "separated"}},
        {R"({"ads": {"topOnAppId": "b0000000000000"}})", {"ads.topOnAppId"}},
        {R"({"ads": {"topOnAppKey": "00000000000000000000000000000000"}})", {"ads.topOnAppKey", "33"}},
        {R"({"ads": {"topOnBannerId": "b000000000000A"}})", {"ads.topOnBannerId"}},
        {R"({"ads": {"ironSourceAppKey": "0000000000"}})", {"ads.ironSourceAppKey"}},
        // Every fault of the file, not just the first.
        {R"({"server": {"replyKey": 5, "baseAddress": "x"}, "privacy": 1})",
         {"server.replyKey is a number", "server.baseAddress is neither", "section \"privacy\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = GameSettings::Parse(c.text);
        ASSERT_FALSE(parsed);
        for (const std::string& piece : c.reason)
            EXPECT_NE(parsed.Reason().find(piece), std::string::npos) << parsed.Reason();
        EXPECT_EQ(parsed.Reason().find("Zq8Rw3Lk9Pm2Xv"), std::string::npos) << parsed.Reason();
    }
}

TEST(GameSettingsParse, ListsUnknownKeysInFileOrderAndKeepsTheRest) {
    auto parsed = GameSettings::Parse(R"({"shop": {"appId": "x"}, "server": {"baseAdress": "http://h/", "replyKey": ")" +
                                      std::string(kKey) + R"("}, "privacy": {"policyUrl": "", "policyURL": 3}})");
    ASSERT_TRUE(parsed) << parsed.Reason();
    EXPECT_EQ(parsed->unknownKeys, (std::vector<std::string>{"shop", "server.baseAdress", "privacy.policyURL"}));
    EXPECT_EQ(parsed->values, (GameSettings::Values{{"server.replyKey", kKey}, {"privacy.policyUrl", ""}}));
}

TEST(GameSettings, BlobReadsAsItsBytes) {
    GameSettings settings;
    EXPECT_TRUE(settings.RsaPublicKeyBlob().empty());
    auto parsed = GameSettings::Parse(R"({"rsa": {"publicKeyBlob": "06020000)" + std::string(288, 'A') + R"("}})");
    ASSERT_TRUE(parsed) << parsed.Reason();
    settings.Apply(*parsed);
    std::vector<std::uint8_t> blob = settings.RsaPublicKeyBlob();
    ASSERT_EQ(blob.size(), GameSettings::kRsaBlobBytes);
    EXPECT_EQ(blob[0], 0x06);
    EXPECT_EQ(blob[1], 0x02);
    EXPECT_EQ(blob[2], 0x00);
    EXPECT_EQ(blob[147], 0xAA);
}

// An assets folder and a data folder, each with its own settings file.
class GameSettingsLoad : public ::testing::Test {
protected:
    GameSettings Load() { return GameSettings::Load(assets_.Path(), data_.Path()); }
    // Lines that are not info, for "exactly one line" checks.
    std::vector<engine::LogEntry> Complaints() const {
        std::vector<engine::LogEntry> lines;
        for (const auto& entry : log_.Entries())
            if (entry.level != LogLevel::Info) lines.push_back(entry);
        return lines;
    }
    std::string AssetsFile() const { return assets_ / GameSettings::kFileName; }
    std::string DataFile() const { return data_ / GameSettings::kFileName; }

    TempFolder assets_, data_;
    LogCapture log_;
};

TEST_F(GameSettingsLoad, AssetsCopyAloneGivesItsValuesQuietly) {
    assets_.Write(GameSettings::kFileName, File("http://10.1.2.3:18081/api/", kKey, kBlob, "https://a.example/p"));
    GameSettings settings = Load();
    EXPECT_EQ(settings.BaseAddress(), "http://10.1.2.3:18081/api/");
    EXPECT_EQ(settings.ReplyKey(), kKey);
    EXPECT_EQ(settings.RsaPublicKeyBlob().size(), GameSettings::kRsaBlobBytes);
    EXPECT_EQ(settings.PrivacyPolicyUrl(), "https://a.example/p");
    EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(GameSettingsLoad, MissingAssetsCopyGivesTheDefaultsAndOneWarning) {
    GameSettings settings = Load();
    EXPECT_EQ(settings.BaseAddress(), "");
    EXPECT_EQ(settings.ReplyKey(), "");
    EXPECT_TRUE(settings.RsaPublicKeyBlob().empty());
    EXPECT_EQ(settings.PrivacyPolicyUrl(), "");
    ASSERT_EQ(Complaints().size(), 1u);
    EXPECT_EQ(Complaints()[0].level, LogLevel::Warning);
    EXPECT_NE(Complaints()[0].text.find(AssetsFile()), std::string::npos);
    EXPECT_NE(Complaints()[0].text.find("defaults"), std::string::npos);
}

TEST_F(GameSettingsLoad, DataCopyOverridesKeyByKey) {
    assets_.Write(GameSettings::kFileName, File("", "", kBlob, "https://dovikshome.example/privacy"));
    data_.Write(GameSettings::kFileName,
                R"({"server": {"baseAddress": "http://127.0.0.1:18081/api/", "replyKey": ")" + std::string(kKey) +
                    R"("}, "privacy": {"policyUrl": ""}})");
    GameSettings settings = Load();
    EXPECT_EQ(settings.BaseAddress(), "http://127.0.0.1:18081/api/");
    EXPECT_EQ(settings.ReplyKey(), kKey);
    EXPECT_EQ(settings.PrivacyPolicyUrl(), "") << "an empty text in the data copy overrides too";
    EXPECT_EQ(settings.RsaPublicKeyBlob().size(), GameSettings::kRsaBlobBytes) << "a key it leaves out stays";
    EXPECT_TRUE(Complaints().empty());
    EXPECT_EQ(log_.Count(LogLevel::Info, {DataFile(), "privacy.policyUrl, server.baseAddress, server.replyKey"}), 1);
}

TEST_F(GameSettingsLoad, DataCopyWorksWithoutAnAssetsCopy) {
    data_.Write(GameSettings::kFileName, R"({"privacy": {"policyUrl": "https://a.example/p"}})");
    EXPECT_EQ(Load().PrivacyPolicyUrl(), "https://a.example/p");
    EXPECT_EQ(Complaints().size(), 1u) << "the missing assets copy";
}

TEST_F(GameSettingsLoad, FaultyCopyIsLeftOutWholeAndTheOtherStillCounts) {
    const std::string shipped = File("http://10.1.2.3:18081/api/", "", kBlob, "https://dovikshome.example/privacy");
    const std::string local = R"({"server": {"baseAddress": "http://127.0.0.1:18081/api/"}})";
    struct Case {
        const char* what;
        bool dataCopyFaulty;  // else the assets copy is
        std::string faulty;
        std::string reason;
    };
    const Case cases[] = {
        {"data copy cut short", true, local.substr(0, local.size() / 2), "is not used: it is not JSON"},
        {"data copy with one wrong-typed key", true,
         R"({"server": {"baseAddress": "http://127.0.0.1:18081/api/"}, "privacy": {"policyUrl": 7}})",
         "privacy.policyUrl is a number"},
        {"data copy of the wrong shape", true, "[1, 2]", "holds an array"},
        {"assets copy cut short", false, shipped.substr(0, 60), "is not used: it is not JSON"},
        {"assets copy with a bad blob", false, R"({"rsa": {"publicKeyBlob": "06"}})", "rsa.publicKeyBlob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log_.Clear();
        assets_.Write(GameSettings::kFileName, c.dataCopyFaulty ? shipped : c.faulty);
        data_.Write(GameSettings::kFileName, c.dataCopyFaulty ? c.faulty : local);
        GameSettings settings = Load();
        if (c.dataCopyFaulty) {
            EXPECT_EQ(settings.BaseAddress(), "http://10.1.2.3:18081/api/");
            EXPECT_EQ(settings.PrivacyPolicyUrl(), "https://dovikshome.example/privacy") << "none of its keys count";
        } else {
            EXPECT_EQ(settings.BaseAddress(), "http://127.0.0.1:18081/api/");
            EXPECT_TRUE(settings.RsaPublicKeyBlob().empty());
        }
        auto lines = Complaints();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_NE(lines[0].text.find(c.dataCopyFaulty ? DataFile() : AssetsFile()), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find(c.reason), std::string::npos) << lines[0].text;
    }
}

TEST_F(GameSettingsLoad, AddressesWithAUserOrPasswordAreRefusedNamingTheKeyOnly) {
    struct Case {
        const char* section;
        const char* name;
        std::string address;
        bool refused;
    };
    const Case cases[] = {
        {"server", "baseAddress", "https://dovik:hunter2@game.example/api/", true},
        {"server", "baseAddress", "http://dovik@127.0.0.1:18081/api/", true},
        {"server", "baseAddress", "http://:hunter2@127.0.0.1:18081/api/", true},
        {"server", "baseAddress", "http://a@b:hunter2@127.0.0.1:18081/api/", true},
        {"privacy", "policyUrl", "https://dovik:hunter2@dovikshome.example/privacy", true},
        {"social", "storePageAddress", "https://dovik:hunter2@store.example/app", true},
        // An "@" after the host names no user.
        {"server", "baseAddress", "https://game.example/@dovik/api/", false},
        {"privacy", "policyUrl", "https://dovikshome.example/privacy?mail=a@b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        for (bool inData : {false, true}) {
            log_.Clear();
            std::filesystem::remove(AssetsFile());
            std::filesystem::remove(DataFile());
            const std::string key = std::string(c.section) + "." + c.name;
            (inData ? data_ : assets_)
                .Write(GameSettings::kFileName,
                       R"({")" + std::string(c.section) + R"(": {")" + c.name + R"(": ")" + c.address + R"("}})");
            GameSettings settings = Load();
            const std::string& taken = key == GameSettings::kBaseAddress       ? settings.BaseAddress()
                                       : key == GameSettings::kPrivacyPolicyUrl ? settings.PrivacyPolicyUrl()
                                                                                : settings.StorePageAddress();
            EXPECT_EQ(taken, c.refused ? "" : c.address);
            if (!c.refused) continue;
            int named = 0;
            for (const auto& entry : log_.Entries()) {
                EXPECT_EQ(entry.text.find("hunter2"), std::string::npos) << entry.text;
                EXPECT_EQ(entry.text.find("dovik:"), std::string::npos) << entry.text;
                EXPECT_EQ(entry.text.find("dovik@"), std::string::npos) << entry.text;
                if (entry.text.find(key + " holds a user name or password") != std::string::npos) ++named;
            }
            EXPECT_EQ(named, 1);
        }
    }
}

TEST_F(GameSettingsLoad, DataCopyThatIsNoFileToReadIsRefusedWithoutWaiting) {
    namespace fs = std::filesystem;
    assets_.Write(GameSettings::kFileName, File("http://10.1.2.3:18081/api/", "", "", ""));
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        const char* reason;
    };
    const Case cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "not a regular file"},
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to nothing", [](const std::string& p) { fs::create_symlink(p + ".gone", p); }, "cannot open"},
        {"a huge file",
         [](const std::string& p) {
             std::string big = R"({"server": {"baseAddress": "http://127.0.0.1:18081/api/"}, "pad": ")";
             big.append(GameSettings::kFileCap, ' ');
             std::ofstream(p, std::ios::binary) << big << "\"}";
         },
         "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log_.Clear();
        fs::remove_all(DataFile());
        c.make(DataFile());
        EXPECT_EQ(Load().BaseAddress(), "http://10.1.2.3:18081/api/");
        auto lines = Complaints();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_NE(lines[0].text.find(DataFile()), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find(c.reason), std::string::npos) << lines[0].text;
    }
}

TEST_F(GameSettingsLoad, UnknownKeysAreNamedInOneWarningAndTheFileStillCounts) {
    assets_.Write(GameSettings::kFileName,
                  "{\"server\": {\"baseAdress\": \"http://h/\", \"baseAddress\": \"http://h/\"}, \"ad\\nids\": {}}");
    EXPECT_EQ(Load().BaseAddress(), "http://h/");
    auto lines = Complaints();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_NE(lines[0].text.find(AssetsFile()), std::string::npos);
    EXPECT_NE(lines[0].text.find(R"("server.baseAdress", "ad\nids")"), std::string::npos) << lines[0].text;
    EXPECT_EQ(lines[0].text.find('\n'), std::string::npos) << "a name from the file cannot break the line";
}

TEST_F(GameSettingsLoad, TheReplyKeyNeverReachesTheLog) {
    const std::string key = kKey;
    // Every way a file can hold the key and still get a line written about it.
    const std::string files[] = {
        R"({"server": {"replyKey": ")" + key,
        R"({"server": {"replyKey": ")" + key + R"(", "baseAddress": 5})",
        R"({"server": {"replyKey": ")" + key + R"(x"}})",
        R"({"server": {"replyKey": ")" + key.substr(0, 15) + R"("}})",
        R"({"server": {"replyKey": [")" + key + R"("]}})",
        R"({"server": {"replyKey": {")" + key + R"(": 1}}})",
        R"({"server": {"replykey": ")" + key + R"("}})",
        R"({"ads": {"appKey": ")" + key + R"("}})",
        R"({"server": {"replyKey": ")" + key + R"("}, "privacy": {"policyUrl": "http://a.example/"}})",
        R"({"server": {"replyKey": ")" + key + R"("}})",
        R"({"server": {"replyKey": ")" + key + "\"} " + key,
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        for (bool inData : {false, true}) {
            log_.Clear();
            std::filesystem::remove(AssetsFile());
            std::filesystem::remove(DataFile());
            (inData ? data_ : assets_).Write(GameSettings::kFileName, file);
            (void)Load();
            for (const auto& entry : log_.Entries()) {
                // Not the key, nor a part of it long enough to help a guess.
                for (size_t at = 0; at + 6 <= key.size(); ++at)
                    ASSERT_EQ(entry.text.find(key.substr(at, 6)), std::string::npos) << entry.text;
            }
        }
    }
}

// The copy the build ships: no server, no key, the privacy address, and a
// placeholder public key in the blob layout.
TEST(GameSettingsShipped, HoldsNoServerNoKeyAndThePrivacyAddress) {
    TempFolder data;
    LogCapture log;
    GameSettings settings = GameSettings::Load(DOVIK_ASSETS_DIR, data.Path());
    EXPECT_TRUE(log.Entries().empty()) << log.Entries()[0].text;
    EXPECT_EQ(settings.BaseAddress(), "") << "the repository names no server";
    EXPECT_EQ(settings.ReplyKey(), "") << "the repository holds no reply key";
    EXPECT_EQ(settings.PrivacyPolicyUrl(), "https://dovikshome.example/privacy");
    EXPECT_EQ(settings.StorePageAddress(), "https://store.dovikshome.example/app/");

    std::vector<std::uint8_t> blob = settings.RsaPublicKeyBlob();
    ASSERT_EQ(blob.size(), 148u);
    auto word = [&](size_t at) {
        return blob[at] | blob[at + 1] << 8 | blob[at + 2] << 16 | uint32_t(blob[at + 3]) << 24;
    };
    EXPECT_EQ(blob[0], 6) << "public key";
    EXPECT_EQ(blob[1], 2) << "version";
    EXPECT_EQ(word(4), 0xA400u) << "key exchange";
    EXPECT_EQ(std::string(blob.begin() + 8, blob.begin() + 12), "RSA1");
    EXPECT_EQ(word(12), 1024u);
    EXPECT_EQ(word(16), 65537u);
    EXPECT_GE(blob[147], 0x80) << "the modulus has all 1024 bits";
    EXPECT_EQ(blob[20] & 1, 1) << "the modulus is odd";
}

}  // namespace
