#pragma once
// GameSettings: the game's keys, addresses and ids, read from one JSON file,
// "settings.json". The build ships a copy beside the assets; a copy in the
// data folder (a tester's server, the real reply key) overrides it key by
// key. content/settings/README.md lists the sections and keys.
//
// Values are never logged: the reply key is a secret, and a fault line names
// the file, the key and what is wrong with it, never what it holds.
//
// A new section (the ad ids, say) is a row per key in the table of
// game_settings.cpp and a getter here.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

class GameSettings {
public:
    static constexpr const char* kFileName = "settings.json";
    // A settings file is a few hundred bytes; anything near this is not one.
    static constexpr size_t kFileCap = size_t{64} << 10;
    static constexpr size_t kRsaBlobBytes = 148;

    // Keys as the file nests them: "section.key".
    static constexpr std::string_view kBaseAddress = "server.baseAddress";
    static constexpr std::string_view kReplyKey = "server.replyKey";
    static constexpr std::string_view kRsaPublicKeyBlob = "rsa.publicKeyBlob";
    static constexpr std::string_view kPrivacyPolicyUrl = "privacy.policyUrl";
    static constexpr std::string_view kStorePageAddress = "social.storePageAddress";
    // The ad networks' ids and keys; content/settings/README.md gives their forms.
    static constexpr std::string_view kAdmobAppId = "ads.admobAppId";
    static constexpr std::string_view kAdmobOpenScreenId = "ads.admobOpenScreenId";
    static constexpr std::string_view kAdmobInterstitial1st = "ads.admobInterstitial1st";
    static constexpr std::string_view kAdmobInterstitial2nd = "ads.admobInterstitial2nd";
    static constexpr std::string_view kAdmobInterstitial3rd = "ads.admobInterstitial3rd";
    static constexpr std::string_view kAdmobRewardId = "ads.admobRewardId";
    static constexpr std::string_view kIronSourceAppKey = "ads.ironSourceAppKey";
    static constexpr std::string_view kTopOnAppId = "ads.topOnAppId";
    static constexpr std::string_view kTopOnAppKey = "ads.topOnAppKey";
    static constexpr std::string_view kTopOnInterstitialId = "ads.topOnInterstitialId";
    static constexpr std::string_view kTopOnBannerId = "ads.topOnBannerId";
    static constexpr std::string_view kTopOnRewardId = "ads.topOnRewardId";

    using Values = std::map<std::string, std::string, std::less<>>;

    // What one file sets, and the keys in it that the game does not know.
    struct FileValues {
        Values values;
        std::vector<std::string> unknownKeys;  // in file order
    };

    // One file's text. Fails when it is not a JSON object, a known section is
    // not an object, or a known key holds something other than a text of its
    // form; the reason names every such key and holds none of the values.
    static engine::Result<FileValues> Parse(std::string_view text);

    // The copy in `assetsFolder`, then the copy in `dataFolder` over it key
    // by key. Faults are logged here: a missing assets copy leaves the
    // defaults, a file with a fault is left out whole (the other copy still
    // counts), unknown keys are named so a typo shows. A missing data copy
    // is the usual case and says nothing.
    static GameSettings Load(const std::string& assetsFolder, const std::string& dataFolder);

    // `file`'s values over these ones.
    void Apply(const FileValues& file);

    // The server's base address, ending in "/"; empty: no server, nothing is sent.
    const std::string& BaseAddress() const { return Text(kBaseAddress); }
    // The reply cipher's key: 16 letters and digits, or empty when none is set.
    const std::string& ReplyKey() const { return Text(kReplyKey); }
    // The RSA public-key blob: kRsaBlobBytes bytes, or none when unset.
    std::vector<std::uint8_t> RsaPublicKeyBlob() const;
    // The privacy dialog's https address; empty: the dialog opens nothing.
    const std::string& PrivacyPolicyUrl() const { return Text(kPrivacyPolicyUrl); }
    // The app store's page address that a shared link puts the package id after.
    const std::string& StorePageAddress() const { return Text(kStorePageAddress); }

    // Any key's text, "" when unset (the ad ids, read by their one user).
    const std::string& Value(std::string_view key) const { return Text(key); }

    // The run's settings, set once at start-up; the defaults until then and
    // again after a world reset.
    static const GameSettings& Current();
    static void SetCurrent(GameSettings settings);

private:
    const std::string& Text(std::string_view key) const;

    Values values_;
};
