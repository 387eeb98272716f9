// Made-up identity values: their forms, their uniqueness within the run,
// and the small lookups beside them.

#include <cctype>
#include <set>

#include "engine/core/random.h"
#include "foundation/device_id_generator.h"
#include "support/engine_fixture.h"

namespace {

bool AllDigits(const std::string& s) {
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

class DeviceIdGeneratorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Random::Seed(7);
    }
};

TEST_F(DeviceIdGeneratorTest, ImeiIsFifteenDigitsWithTheMakersPrefix) {
    std::string a = DeviceIdGenerator::MakeImei("Infinix");
    std::string b = DeviceIdGenerator::MakeImei("TECNO");
    EXPECT_EQ(a.size(), 15u);
    EXPECT_TRUE(AllDigits(a));
    EXPECT_EQ(a.substr(0, 8), b.substr(0, 8)) << "these makers share a prefix";
    EXPECT_NE(DeviceIdGenerator::MakeImei("samsung").substr(0, 8), a.substr(0, 8));
}

TEST_F(DeviceIdGeneratorTest, UnknownMakerIsCaseSensitiveAndGetsTheFallbackForm) {
    for (const char* maker : {"Samsung", ""}) {
        std::string imei = DeviceIdGenerator::MakeImei(maker);
        EXPECT_EQ(imei.size(), 15u);
        EXPECT_TRUE(AllDigits(imei));
        EXPECT_EQ(imei.substr(0, 2), "86") << maker;
        EXPECT_EQ(imei.substr(6, 2), "04") << maker;
    }
}

TEST_F(DeviceIdGeneratorTest, SimSerialIsTwentyCharactersEndingInALetter) {
    struct Case {
        const char* country;
        const char* block;
    };
    const Case cases[] = {{"ru", "079999"}, {"cn", "860101"}, {"zz", "010100"}, {"", "010100"}};
    for (const auto& c : cases) {
        std::string sim = DeviceIdGenerator::MakeSimSerial(c.country);
        ASSERT_EQ(sim.size(), 20u);
        EXPECT_EQ(sim.substr(0, 8), std::string("89") + c.block);
        EXPECT_TRUE(AllDigits(sim.substr(0, 19)));
        EXPECT_NE(std::string("ABCDEGHSTWYG").find(sim.back()), std::string::npos);
    }
}

TEST_F(DeviceIdGeneratorTest, ValuesAreUniqueWithinTheRunPerKind) {
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) EXPECT_TRUE(seen.insert(DeviceIdGenerator::MakeDigits("9")).second);
    // Tiny random space: the draws must still never repeat.
    std::set<std::string> texts;
    for (int i = 0; i < 50; ++i) texts.insert(DeviceIdGenerator::MakeDeviceIdText());
    EXPECT_EQ(texts.size(), 50u);
    for (const auto& t : texts) EXPECT_EQ(t.size(), 16u);
    EXPECT_EQ(DeviceIdGenerator::MakeDigits("ab").size(), 12u);
}

TEST(DeviceIdLookups, CpuAbiByApiLevel) {
    struct Case {
        const char* level;
        const char* abi;
    };
    const Case cases[] = {{"24", "armeabi"}, {" 25 ", "armeabiv-v7a"}, {"29", "armeabiv-v7a"},
                          {"30", "arm64-v8a"}, {"x", "arm64-v8a"},     {"", "arm64-v8a"}};
    for (const auto& c : cases) EXPECT_EQ(DeviceIdGenerator::GetCpuAbi(c.level), c.abi) << c.level;
}

TEST(DeviceIdLookups, AndroidVersionBetweenTheMarkers) {
    EXPECT_EQ(DeviceIdGenerator::GetAndroidVersion("Android OS 12 / API-31 (SP1A)"), "12");
    EXPECT_EQ(DeviceIdGenerator::GetAndroidVersion("Android OS 9 / API-28"), "9");
    EXPECT_EQ(DeviceIdGenerator::GetAndroidVersion("Android OS / API-28"), "");
    EXPECT_EQ(DeviceIdGenerator::GetAndroidVersion("iOS 17"), "");
    EXPECT_EQ(DeviceIdGenerator::GetAndroidVersion("/ API-28 Android OS 9"), "");
}

TEST(DeviceIdLookups, OperatorsCountriesAgentAndAddress) {
    EXPECT_EQ(DeviceIdGenerator::GetOperator("ph")[0], "50503");
    EXPECT_EQ(DeviceIdGenerator::GetOperator("ph")[1], "SMART");
    EXPECT_EQ(DeviceIdGenerator::GetOperator("ru")[1], "MTS");
    EXPECT_EQ(DeviceIdGenerator::GetOperator("th")[1], "TRUE-H");
    EXPECT_EQ(DeviceIdGenerator::GetOperator("de")[0], "31001");
    EXPECT_EQ(DeviceIdGenerator::GetOperator("de")[1], "Cellnet");
    EXPECT_EQ(DeviceIdGenerator::GetCountryOfTimeZone("Manila"), "ph");
    EXPECT_EQ(DeviceIdGenerator::GetCountryOfTimeZone("中国标准时间"), "cn");
    EXPECT_EQ(DeviceIdGenerator::GetCountryOfTimeZone("Москва, стандартное время"), "ru");
    EXPECT_EQ(DeviceIdGenerator::GetCountryOfTimeZone("manila"), "us");
    EXPECT_EQ(DeviceIdGenerator::GetHardwareAddress(), "02:00:00:00:00:00");
    EXPECT_EQ(DeviceIdGenerator::MakeUserAgent("12", "Pixel 6", "SP1A"),
              "Mozilla/5.0 (Linux; Android 12; Pixel 6 Build/SP1A; wv) AppleWebKit/537.36 (KHTML, like Gecko) "
              "Version/4.0 Chrome/70.0.3538.110 Mobile Safari/537.36");
}

}  // namespace
