#pragma once
// DeviceIdGenerator: made-up identity values in the forms phones use for
// their serial numbers and SIM serials, each unique within the run (per
// kind), plus small lookups of the same family. Draws come from the engine's
// seedable random source; a fresh engine world forgets what was given out.

#include <array>
#include <string>
#include <string_view>

class DeviceIdGenerator {
public:
    DeviceIdGenerator() = delete;

    // 15 digits: an 8-digit prefix by maker (exact, case-sensitive name; an
    // unknown maker gets "86", 4 random digits, "04") and 7 random digits.
    static std::string MakeImei(std::string_view maker);
    // 20 characters: "89", a 6-digit block by country, 11 digits, a letter.
    static std::string MakeSimSerial(std::string_view country);
    // 16 characters of lower-case letters and digits.
    static std::string MakeDeviceIdText();
    // `prefix` and 10 random digits.
    static std::string MakeDigits(std::string_view prefix);

    static std::string GetCpuAbi(std::string_view apiLevel);
    static std::string GetHardwareAddress() { return "02:00:00:00:00:00"; }
    // The text between "Android OS" and "/ API"; "" when either is missing.
    static std::string GetAndroidVersion(std::string_view osText);
    static std::string MakeUserAgent(std::string_view version, std::string_view model, std::string_view build);
    // A mobile network code and an operator name by two-letter country.
    static std::array<std::string, 2> GetOperator(std::string_view country);
    static std::string GetCountryOfTimeZone(std::string_view timeZoneName);
};
