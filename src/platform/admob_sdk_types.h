#pragma once
// The plain values the first network's stand-in SDK takes and answers with.

#include <string>
#include <vector>

// The start callback's status; a failed start answers with none.
struct AdmobInitStatus {
    std::string adapterName = "first network";
};

struct AdmobAdError {
    std::string message;
};

// Every load takes one; the stand-in needs nothing from it.
struct AdmobAdRequest {};

struct AdmobRequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

struct AdmobReward {
    std::string type = "coins";
    double amount = 1.0;
};

struct AdmobAdSize {
    int width = 320;
    int height = 50;
};

enum class AdmobAdPosition { Top, Bottom };
