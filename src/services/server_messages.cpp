#include "services/server_messages.h"

namespace {

// A flag as the server writes it: a boolean, a number or "true"/"false".
bool ReadFlag(const nlohmann::json& value, bool& out) {
    if (value.is_boolean()) return out = value.get<bool>(), true;
    if (value.is_number_integer()) return out = value.get<long long>() != 0, true;
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "true" || text == "True" || text == "1") return out = true, true;
        if (text == "false" || text == "False" || text == "0") return out = false, true;
    }
    return false;
}

bool ReadTexts(const nlohmann::json& data, const char* key, std::vector<std::string>& out) {
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    out.clear();
    for (const auto& item : *it) {
        if (!item.is_string()) return false;
        out.push_back(item.get<std::string>());
    }
    return true;
}

}  // namespace

bool UserChannelMessage::Parse(const nlohmann::json& data) {
    if (!data.is_object()) {
        m_error = true;
        return true;
    }
    auto it = data.find("isAdUser");
    if (it == data.end() || it->is_null()) return true;
    return ReadFlag(*it, m_isAdUser);
}

bool VerifyStatusMessage::Parse(const nlohmann::json& data) {
    if (!data.is_object()) {
        m_error = true;
        return true;
    }
    auto it = data.find("status");
    if (it == data.end() || it->is_null()) return true;
    if (it->is_number_integer()) return m_status = it->get<long long>() == 1, true;
    if (it->is_string()) return m_status = it->get<std::string>() == "1", true;
    return false;
}

bool AdsConfigMessage::Parse(const nlohmann::json& data) {
    if (!data.is_object()) {
        m_error = true;
        return true;
    }
    return ReadTexts(data, "inter", m_inter) && ReadTexts(data, "native", m_native) &&
           ReadTexts(data, "reward", m_reward);
}

bool AdsIdConfigMessage::Parse(const nlohmann::json& data) {
    if (!data.is_object()) {
        m_error = true;
        return true;
    }
    if (auto it = data.find("appKey"); it != data.end() && !it->is_null()) {
        if (!it->is_string()) return false;
        m_appKey = it->get<std::string>();
    }
    return ReadTexts(data, "unitIds", m_unitIds);
}
