#include "economy/granted_purchases.h"

#include <sstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace {

std::vector<std::string> Read() {
    std::vector<std::string> ids;
    std::istringstream lines(engine::PreferenceStore::GetString(GrantedPurchases::kPrefKey, ""));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) ids.push_back(line);
    return ids;
}

}  // namespace

bool GrantedPurchases::Contains(const std::string& transactionId) {
    for (const std::string& id : Read())
        if (id == transactionId) return true;
    return false;
}

void GrantedPurchases::Add(const std::string& transactionId) {
    std::vector<std::string> ids = Read();
    ids.push_back(transactionId);
    const size_t first = ids.size() > kKept ? ids.size() - kKept : 0;
    std::string text;
    for (size_t i = first; i < ids.size(); ++i) text += ids[i] + "\n";
    engine::PreferenceStore::SetString(kPrefKey, text);
    if (auto saved = engine::PreferenceStore::Save(); !saved)
        engine::Log::Error("GrantedPurchases: the preference file was not written: " + saved.Reason());
}
