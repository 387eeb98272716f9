#pragma once
// PhoneActivity: the application's own methods on the phone's current
// activity, called by name as the phone bridge does. A call may fail (the
// bridge raises an error), which comes back as a failed Result.
//
// The desktop has no install referrer: its stand-in reports none available
// and starts no service. Tests put in their own activity.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/result.h"

class PhoneActivity {
public:
    virtual ~PhoneActivity() = default;
    virtual engine::Result<bool> CallBool(std::string_view method) = 0;
    virtual engine::Result<std::string> CallString(std::string_view method) = 0;
    virtual engine::Result<void> Call(std::string_view method) = 0;

    // The current activity, or nullptr when there is none.
    static PhoneActivity* Current();
    // Replaces the current activity (nullptr for none); a fresh engine world
    // puts the desktop stand-in back.
    static void SetCurrent(std::shared_ptr<PhoneActivity> activity);
};
