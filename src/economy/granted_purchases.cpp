#include "economy/granted_purchases.h"

#include <sstream>
#include <vector>

#include "data/save_manager.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace {

// What GetString answers for a key that holds a number, not text.
constexpr const char* kNotText = "\x01";

void Warn(const std::string& what) { engine::Log::Warning("GrantedPurchases: " + what); }

// One id a line, each line ended. A record that fails this is still read
// for every id it holds: a lost id could pay a transaction out again.
std::vector<std::string> Read() {
    const char* key = GrantedPurchases::kPrefKey;
    if (!engine::PreferenceStore::HasKey(key)) return {};
    std::string text = engine::PreferenceStore::GetString(key, kNotText);
    if (text == kNotText) {
        Warn("the record is not text; it starts again empty at the next grant.");
        return {};
    }
    if (!text.empty() && text.back() != '\n') Warn("the record ends mid-line; its last id is kept as it stands.");
    std::vector<std::string> ids;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a record with "\r\n" line ends
        if (!line.empty()) ids.push_back(line);
    }
    if (ids.size() > GrantedPurchases::kKept)
        Warn("the record holds " + std::to_string(ids.size()) + " ids; the newest " +
             std::to_string(GrantedPurchases::kKept) + " are kept at the next grant.");
    return ids;
}

// An id as it stands in the record: a line break inside it would split it
// over two lines and it would never be found again.
std::string AsStored(std::string id) {
    for (char& c : id)
        if (c == '\n' || c == '\r') c = ' ';
    return id;
}

}  // namespace

bool GrantedPurchases::Contains(const std::string& transactionId) {
    const std::string stored = AsStored(transactionId);
    for (const std::string& id : Read())
        if (id == stored) return true;
    return false;
}

void GrantedPurchases::Add(const std::string& transactionId) {
    if (transactionId.empty()) {
        Warn("a transaction without an id cannot be recorded.");
        return;
    }
    std::vector<std::string> ids = Read();
    ids.push_back(AsStored(transactionId));
    const size_t first = ids.size() > kKept ? ids.size() - kKept : 0;
    std::string text;
    for (size_t i = first; i < ids.size(); ++i) text += ids[i] + "\n";
    engine::PreferenceStore::SetString(kPrefKey, text);
    // With what the purchase granted, when the grant is still being saved.
    SaveManager::Commit();
}
