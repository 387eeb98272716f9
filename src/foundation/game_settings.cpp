/*
 * Reads the settings from up to two JSON files, checks them against one table of keys and keeps
 * the result for the whole run. Load calls ReadFile for each copy; that calls Parse, which either
 * returns the accepted values or fails as a whole, and Apply then lays the values over those
 * already held. The getters look up one map through Text, where a missing key and an empty text
 * look alike. SetCurrent replaces the one shared instance, so a reference a getter gave from
 * Current() must not be kept across that call or a world reset.
 */
#include "foundation/game_settings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/file_system.h"
#include "engine/core/ascii.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/ad_id_forms.h"
#include "foundation/web_address.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kTag = "[GameSettings] ";
// Unknown keys named in one warning; a file of nothing but junk keys must not
// make a line of kilobytes.
constexpr size_t kUnknownKeysNamed = 12;


// Requests are the base followed directly by their name, so the base must
// end in "/" and carry no query or fragment the name would land in.
bool IsBaseAddress(std::string_view value) {
    // back() needs a non-empty value: Parse never passes an empty text here, and the address check
    // comes first. A base ending in "api" would turn the name "login" into "apilogin"; ending in
    // "api/" it gives "api/login".
    return (IsWebAddress(value, "http://") || IsWebAddress(value, "https://")) && value.back() == '/' &&
           value.find_first_of("?#") == std::string_view::npos;
}

bool IsReplyKey(std::string_view value) {
    if (value.size() != 16) return false;
    for (char c : value)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

// RsaPublicKeyBlob decodes without checking digits, so the length and each digit are settled here:
// 2 * 148 = 296.
bool IsKeyBlobHex(std::string_view value) {
    if (value.size() != 2 * GameSettings::kRsaBlobBytes) return false;
    for (char c : value)
        if (engine::HexDigitValue(c) < 0) return false;
    return true;
}

bool IsHttpsAddress(std::string_view value) { return IsWebAddress(value, "https://"); }

// Every key the game reads. Each is a text; an empty text stands for "not
// set" and is always accepted, anything else must have the key's form.
struct KeySpec {
    std::string_view key;   // "section.key"
    std::string_view form;  // for the fault line
    bool (*accepts)(std::string_view value);
};

// The rows also define the sections: IsSection takes them from the part before the dot, so a new
// row is enough to make its section known. FindKey returns a pointer into this table, which lives
// as long as the program.
constexpr KeySpec kKeys[] = {
    {GameSettings::kBaseAddress, "an http or https address ending in \"/\"", IsBaseAddress},
    {GameSettings::kReplyKey, "16 letters and digits", IsReplyKey},
    {GameSettings::kRsaPublicKeyBlob, "296 hex digits (the 148-byte key blob)", IsKeyBlobHex},
    {GameSettings::kPrivacyPolicyUrl, "an https address", IsHttpsAddress},
    {GameSettings::kStorePageAddress, "an https address", IsHttpsAddress},
    {GameSettings::kAdmobAppId, "an app id \"ca-app-pub-<16 digits>~<10 digits>\"", AdIdForms::IsAdmobAppId},
    {GameSettings::kAdmobOpenScreenId, "a unit id \"ca-app-pub-<16 digits>/<10 digits>\"", AdIdForms::IsAdmobUnitId},
    {GameSettings::kAdmobInterstitial1st, "unit ids separated by \",\"", AdIdForms::IsAdmobUnitIdList},
    {GameSettings::kAdmobInterstitial2nd, "unit ids separated by \",\"", AdIdForms::IsAdmobUnitIdList},
    {GameSettings::kAdmobInterstitial3rd, "unit ids separated by \",\"", AdIdForms::IsAdmobUnitIdList},
    {GameSettings::kAdmobRewardId, "a unit id \"ca-app-pub-<16 digits>/<10 digits>\"", AdIdForms::IsAdmobUnitId},
    {GameSettings::kIronSourceAppKey, "9 lower-case hex digits", AdIdForms::IsIronSourceAppKey},
    {GameSettings::kTopOnAppId, "\"a\" and 13 lower-case hex digits", AdIdForms::IsTopOnAppId},
    {GameSettings::kTopOnAppKey, "33 lower-case hex digits", AdIdForms::IsTopOnAppKey},
    {GameSettings::kTopOnInterstitialId, "\"b\" and 13 lower-case hex digits", AdIdForms::IsTopOnPlacementId},
    {GameSettings::kTopOnBannerId, "\"b\" and 13 lower-case hex digits", AdIdForms::IsTopOnPlacementId},
    {GameSettings::kTopOnRewardId, "\"b\" and 13 lower-case hex digits", AdIdForms::IsTopOnPlacementId},
};

const KeySpec* FindKey(std::string_view key) {
    for (const KeySpec& spec : kKeys)
        if (spec.key == key) return &spec;
    return nullptr;
}

// The dot must follow the name directly: "server" matches "server.replyKey" because character 6 is
// the dot, while "serv" meets an "e" at character 4 and fails. The size test comes first, so the
// index stays inside the key.
bool IsSection(std::string_view name) {
    for (const KeySpec& spec : kKeys)
        if (spec.key.size() > name.size() && spec.key.starts_with(name) && spec.key[name.size()] == '.') return true;
    return false;
}

// Gives the type and never the value, so it can go in a fault line: 5 gives "a number", [] gives
// "an array".
std::string KindOf(const Json& value) {
    std::string name = value.type_name();
    return (value.is_object() || value.is_array() ? "an " : "a ") + name;
}

std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) out += between;
        out += part;
    }
    return out;
}

// Names of unknown keys come from the file: quoted and escaped so that no
// control byte reaches the log.
std::string NamedKeys(const std::vector<std::string>& keys) {
    std::vector<std::string> named;
    // With 15 unknown keys this names 12, and the list ends with "and 3 more". The replace handler
    // keeps dump from throwing on bytes that are not valid UTF-8.
    for (size_t i = 0; i < keys.size() && i < kUnknownKeysNamed; ++i)
        named.push_back(Json(keys[i]).dump(-1, ' ', true, Json::error_handler_t::replace));
    if (keys.size() > kUnknownKeysNamed)
        named.push_back("and " + std::to_string(keys.size() - kUnknownKeysNamed) + " more");
    return Joined(named, ", ");
}

// Logs its own failures and returns nothing, so Load can simply go on without this file.
std::optional<GameSettings::FileValues> ReadFile(const std::string& path) {
    auto bytes = engine::FileSystem::ReadAll(path, GameSettings::kFileCap);
    if (!bytes) {
        engine::Log::Error(std::string(kTag) + "The settings are not read: " + bytes.Reason() + ".");
        return std::nullopt;
    }
    auto file = GameSettings::Parse(*bytes);
    if (!file) {
        engine::Log::Error(std::string(kTag) + path + " is not used: " + file.Reason() + ".");
        return std::nullopt;
    }
    if (!file->unknownKeys.empty())
        engine::Log::Warning(std::string(kTag) + path + " has keys the game does not know, left out: " +
                             NamedKeys(file->unknownKeys) + ".");
    return std::move(file).Value();
}

// hooked is a static so that the hook is added once, on first use, however often the slot is asked
// for. The reset assigns a fresh object into the same slot, so the address Current() gives stays
// the same and only the contents change.
GameSettings& CurrentSlot() {
    static GameSettings current;
    static const bool hooked = (engine::World::AddResetHook([] { current = GameSettings(); }), true);
    (void)hooked;
    return current;
}

}  // namespace

engine::Result<GameSettings::FileValues> GameSettings::Parse(std::string_view text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& error) {
        // Only the place: the parser's own message quotes what it read last,
        // which may be the reply key.
        const auto* syntax = dynamic_cast<const Json::parse_error*>(&error);
        std::string where = syntax ? "a syntax error at byte " + std::to_string(syntax->byte) : "unreadable";
        return engine::Fail("it is not JSON (" + where + ")");
    }
    if (!root.is_object()) return engine::Fail("it holds " + KindOf(root) + ", not an object of sections");
    FileValues file;
    std::vector<std::string> faults;
    for (const auto& [section, members] : root.items()) {
        if (!IsSection(section)) {
            file.unknownKeys.push_back(section);
            continue;
        }
        if (!members.is_object()) {
            faults.push_back("the section \"" + section + "\" is " + KindOf(members) + ", not an object of keys");
            continue;
        }
        for (const auto& [name, value] : members.items()) {
            std::string key = section + "." + name;
            const KeySpec* spec = FindKey(key);
            if (!spec) {
                file.unknownKeys.push_back(std::move(key));
            } else if (!value.is_string()) {
                // This branch must come before the next one, whose get_ref throws for a value that
                // is not a string.
                faults.push_back(key + " is " + KindOf(value) + ", not a text");
            } else if (const auto& text = value.get_ref<const std::string&>(); !text.empty() && !spec->accepts(text)) {
                // Named, never quoted: the value holds a secret.
                faults.push_back(HasUserInfo(text) ? key + " holds a user name or password; give the address "
                                                           "without them"
                                                   : key + " is neither empty nor " + std::string(spec->form));
            } else {
                // An empty text is stored too, and that matters in the data folder's copy: ""
                // there replaces a shipped address, which turns the setting off.
                file.values[key] = text;
            }
        }
    }
    // One fault drops the accepted values and the unknown-key list with them, so the warning about
    // unknown keys appears only for a file that is otherwise good.
    if (!faults.empty()) return engine::Fail(Joined(faults, "; "));
    return file;
}

GameSettings GameSettings::Load(const std::string& assetsFolder, const std::string& dataFolder) {
    GameSettings settings;
    const std::string shipped = assetsFolder + "/" + kFileName;
    if (!engine::FileSystem::Exists(shipped)) {
        engine::Log::Warning(std::string(kTag) + "There is no " + shipped +
                             "; the game runs on its defaults: no server, no privacy policy address.");
    } else if (auto file = ReadFile(shipped)) {
        settings.Apply(*file);
    }
    // The data folder's copy comes last, so each key it sets wins.
    const std::string local = dataFolder + "/" + kFileName;
    if (!engine::FileSystem::Exists(local)) return settings;
    if (auto file = ReadFile(local); file && !file->values.empty()) {
        settings.Apply(*file);
        std::vector<std::string> keys;
        for (const auto& entry : file->values) keys.push_back(entry.first);
        engine::Log::Info(std::string(kTag) + local + " sets " + Joined(keys, ", ") + ".");
    }
    return settings;
}

void GameSettings::Apply(const FileValues& file) {
    for (const auto& [key, value] : file.values) values_[key] = value;
}

const std::string& GameSettings::Text(std::string_view key) const {
    // Static, because the function returns a reference and needs something lasting to refer to
    // when the key is absent. The map's std::less<> lets the string_view be looked up without
    // building a string.
    static const std::string kUnset;
    auto found = values_.find(key);
    return found == values_.end() ? kUnset : found->second;
}

std::vector<std::uint8_t> GameSettings::RsaPublicKeyBlob() const {
    const std::string& hex = Text(kRsaPublicKeyBlob);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    // Two digits make a byte, high one first: "3a" gives 3 << 4 | 10 = 58. Writing the bound as i
    // + 1 keeps an empty text from looping, where size() - 1 would wrap around. Digits are not
    // checked again, so the text must have passed Parse.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(engine::HexDigitValue(hex[i]) << 4 | engine::HexDigitValue(hex[i + 1])));
    return bytes;
}

const GameSettings& GameSettings::Current() { return CurrentSlot(); }

void GameSettings::SetCurrent(GameSettings settings) { CurrentSlot() = std::move(settings); }
