// Stand-in bodies until the id configuration lands.
#include "ads/ads_id_config.h"

std::string AdsIDConfig::ADMOB_APP_ID() { return ""; }
std::string AdsIDConfig::IS_APP_KEY() { return ""; }
std::string AdsIDConfig::TOP_ON_APP_ID() { return ""; }
std::string AdsIDConfig::TOP_ON_APP_KEY() { return ""; }
void AdsIDConfig::LoadDefaultIds() { m_idContainer = std::make_shared<AdsIDContainer>(); }
void AdsIDConfig::ApplyServerAdIds(const AdsIdConfigMessage&) {}
std::optional<std::string> AdsIDConfig::GetAdUnitId(std::string_view) const { return std::string(); }
std::shared_ptr<const std::vector<std::string>> AdsIDConfig::GetInterstitialTierIds(std::string_view) const {
    return nullptr;
}
