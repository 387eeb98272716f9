#pragma once
// ChannelData: what this run knows of the distribution channel. Not saved;
// the answer lives in the preference store ("CheckChannelComplete",
// "IsAdsUserForAndroid").

#include <optional>
#include <string>

struct ChannelData {
    std::optional<std::string> m_installReferrer;  // unset until the phone reports it
    bool m_channelCheckMark = false;  // known, or its request sent, in this run
    bool m_isAdsUser = false;
};
