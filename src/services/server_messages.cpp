/*
 * Turns reply dictionaries into record fields, with m_isError as the verdict. Scalar records go
 * through Required, list members through ReadListMember, and both look members up with Member, so
 * a null counts as missing. A missing scalar is an error; a missing list is not. The two ads
 * records read into a temporary record first, so their fields change together or not at all.
 */
#include "services/server_messages.h"

using namespace server_values;

namespace {

// Sets `field` from the member when present; false when it is present but
// does not read as a list.
bool ReadListMember(const ServerDictionary& object, const char* name, std::vector<std::string>& field) {
    const ServerDictionary* value = Member(object, name);
    if (!value) return true;
    auto list = ReadTextList(*value);
    if (!list) return false;
    field = std::move(*list);
    return true;
}

bool ReadListMember(const ServerDictionary& object, const char* name,
                    std::optional<std::vector<std::string>>& field) {
    std::vector<std::string> list;
    // The vector overload also returns true for a missing member, so absence is tested first;
    // otherwise it would become an empty list instead of staying unset.
    if (!Member(object, name)) return true;
    if (!ReadListMember(object, name, list)) return false;
    field = std::move(list);
    return true;
}

// A required member read by `read`; absent when missing or unreadable.
template <class T>
std::optional<T> Required(const ServerDictionary* data, const char* name,
                          std::optional<T> (*read)(const ServerDictionary&)) {
    // A null data pointer ends like a missing member, so the callers need no check of their own.
    const ServerDictionary* value = data ? Member(*data, name) : nullptr;
    return value ? read(*value) : std::nullopt;
}

}  // namespace

void UserChannelMessage::Parse(const ServerDictionary* data) {
    const std::optional<bool> flag = Required(data, "isAdUser", &ReadBool);
    // An error already set stays set. On failure m_isAdUser keeps its earlier value.
    m_isError = m_isError || !flag;
    if (flag) m_isAdUser = *flag;
}

void VerifyStatusMessage::Parse(const ServerDictionary* data) {
    const std::optional<int32_t> status = Required(data, "status", &ReadInt);
    m_isError = m_isError || !status;
    // 1 gives true, and another readable integer such as 0 or 2 gives false without an error; an
    // unreadable one leaves m_status alone.
    if (status) m_status = *status == 1;
}

void AdsConfigMessage::Parse(const ServerDictionary* data) {
    AdsConfigMessage read;
    if (!data || !ReadListMember(*data, "inter", read.m_interIds) ||
        !ReadListMember(*data, "native", read.m_nativeIds) || !ReadListMember(*data, "reward", read.m_rewardIds)) {
        m_isError = true;
        return;
    }
    m_interIds = std::move(read.m_interIds);
    m_nativeIds = std::move(read.m_nativeIds);
    m_rewardIds = std::move(read.m_rewardIds);
}

void AdsIdConfigMessage::Parse(const ServerDictionary* data) {
    if (!data) {
        m_isError = true;
        return;
    }
    // Filled on the side so a payload that fails half way leaves nothing.
    AdsIdConfigMessage read;
    bool ok = true;
    if (const ServerDictionary* admobValue = Member(*data, "admob")) {
        std::optional<ServerDictionary> admob = ReadObject(*admobValue);
        ok = admob.has_value();
        if (ok) {
            if (const ServerDictionary* open = Member(*admob, "open_ads")) read.m_openAdsId = ValueText(*open);
            if (const ServerDictionary* interValue = Member(*admob, "inter")) {
                std::optional<ServerDictionary> inter = ReadObject(*interValue);
                // A failed list makes ok false, which skips the reward list and the "ironsoure"
                // block below.
                ok = inter && ReadListMember(*inter, "admob_1st", read.m_inter1stIds) &&
                     ReadListMember(*inter, "admob_2nd", read.m_inter2ndIds) &&
                     ReadListMember(*inter, "admob_3rd", read.m_inter3rdIds);
            }
            ok = ok && ReadListMember(*admob, "reward", read.m_rewardIds);
        }
    }
    if (const ServerDictionary* ironValue = Member(*data, "ironsoure"); ok && ironValue) {
        std::optional<ServerDictionary> iron = ReadObject(*ironValue);
        ok = iron.has_value();
        if (ok) {
            if (const ServerDictionary* key = Member(*iron, "app_key")) read.m_appKey = ValueText(*key);
        }
    }
    if (!ok) {
        m_isError = true;
        return;
    }
    // The whole record is replaced, so lists left by an earlier Parse do not survive a payload
    // without them.
    read.m_isError = false;
    *this = std::move(read);
}
