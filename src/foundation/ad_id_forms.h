#pragma once
// The forms of the ad networks' ids. The settings file and the server's
// ad-id reply are both outside data; an id of the wrong form never reaches a
// network.

#include <string>
#include <string_view>
#include <vector>

namespace AdIdForms {

// First network: app id "ca-app-pub-<16 digits>~<10 digits>", unit id
// "ca-app-pub-<16 digits>/<10 digits>".
bool IsAdmobAppId(std::string_view id);
bool IsAdmobUnitId(std::string_view id);
// One or more unit ids separated by ",".
bool IsAdmobUnitIdList(std::string_view ids);
std::vector<std::string> SplitIdList(std::string_view ids);

// Idle network: the app key, 9 lower-case hex digits.
bool IsIronSourceAppKey(std::string_view key);

// Mediation network: app id "a" + 13 lower-case hex digits, app key 33
// lower-case hex digits, placement id "b" + 13 lower-case hex digits.
bool IsTopOnAppId(std::string_view id);
bool IsTopOnAppKey(std::string_view key);
bool IsTopOnPlacementId(std::string_view id);

}  // namespace AdIdForms
