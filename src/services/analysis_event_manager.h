#pragma once
// AnalysisEventManager: the one front every feature reports its analytics
// events to. A name loses its blanks and goes to the analytics service and
// to the social network's app events, each behind a switch of its own.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

// The name with every space (code 32) removed; tabs and the rest stay.
std::string RemoveSpaces(std::string_view name);

class AnalysisEventManager : public engine::Component {
    ENGINE_COMPONENT(AnalysisEventManager)

public:
    // The first one created; no scene lookup.
    static AnalysisEventManager* GetInstance() { return instance_.Get(); }
    // SendEvent on the stored instance; quietly nothing without one.
    static void Send(std::string_view name);

    // The start-up sets the switches once, after the tables are loaded.
    void InitializeEvent(bool socialEvents, bool analytics, bool third);
    void SendEvent(std::string_view name) const;

    bool SocialEventsOn() const { return socialEvents_; }
    bool AnalyticsOn() const { return analytics_; }
    bool ThirdOn() const { return third_; }

protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    static inline engine::Ref<AnalysisEventManager> instance_;

    bool socialEvents_ = true;
    bool analytics_ = true;
    bool third_ = true;  // kept for the start-up call; nothing reads it
};
