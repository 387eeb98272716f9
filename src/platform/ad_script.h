#pragma once
// AdScript: how a stand-in ad network behaves for one unit id. Tests write
// scripts (a load that fails twice, a video closed before its reward); a
// unit without a script behaves like a well-filled network.
//
// A book is read from the network's own thread as well as the main thread,
// so it takes a lock; scripts are copied out, never referenced.

#include <map>
#include <mutex>
#include <string>
#include <vector>

enum class AdLoadOutcome {
    Loads,         // an ad arrives after `answerSeconds`
    Fails,         // the load reports `failMessage`
    NoAd,          // the load answers with neither an ad nor an error
    NeverAnswers,  // the callback never comes
};

// Headless (no presenter), when a rewarded video reports its reward.
enum class AdRewardTiming {
    BeforeClose,
    AfterClose,
    Never,  // closed early: no reward
};

struct AdScript {
    AdLoadOutcome load = AdLoadOutcome::Loads;
    std::string failMessage = "No fill.";
    double answerSeconds = 0.5;  // from the load call to its answer
    bool canShow = true;         // the network's "can this ad show now" answer
    bool showFails = false;      // the show reports a failure instead of opening
    AdRewardTiming reward = AdRewardTiming::BeforeClose;
};

class AdScriptBook {
public:
    // The script for loads of `unitId` from now on; `times` > 0 limits it to
    // that many loads, after which the next script in line (or the default)
    // applies.
    void Set(const std::string& unitId, AdScript script, int times = 0);
    void SetDefault(AdScript script);
    void Clear();

    // The script of the next load of `unitId`, using up one limited turn.
    AdScript TakeForLoad(const std::string& unitId);
    // The script of `unitId` without using a turn (show-time questions).
    AdScript Peek(const std::string& unitId) const;

private:
    struct Turn {
        AdScript script;
        int timesLeft = 0;  // 0: for good
    };
    mutable std::mutex mutex_;
    AdScript default_;
    std::map<std::string, std::vector<Turn>> turns_;
};
