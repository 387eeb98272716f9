#pragma once
// PlainSingleton<T>: a lazily made single instance of a plain class (not a
// scene component), for the ad facade and adapters. It lives for the rest of
// the run; a fresh engine world (World::Reset) drops it so tests start clean.
// First use of each T belongs on the main thread: there is no lock.
//
//   class AdShowFacade : public PlainSingleton<AdShowFacade> { ... };
//   AdShowFacade::GetInstance()->HideBanner();

#include <memory>

#include "engine/core/world.h"

template <class T>
class PlainSingleton {
public:
    static T* GetInstance() {
        if (!instance_) [[unlikely]] {
            static const bool hooked = (engine::World::AddResetHook([] { instance_.reset(); }), true);
            (void)hooked;
            instance_ = std::make_unique<T>();
        }
        return instance_.get();
    }

protected:
    PlainSingleton() = default;

private:
    static inline std::unique_ptr<T> instance_;
};
