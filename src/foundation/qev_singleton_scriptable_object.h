#pragma once
// Qev::SingletonScriptableObject<T>: a settings asset that exists once. The
// first access loads the text asset named after T's simple name from the
// root of the assets; with no asset (or one that does not read) it logs
// "Creating Resources/<name>.asset" and keeps a default T in memory.
//
// T reads its asset through an optional
//   static engine::Result<T> FromAssetText(std::string_view text);
// without one, every T starts from its defaults.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/result.h"
#include "engine/core/world.h"

namespace Qev {

template <class T>
class SingletonScriptableObject {
public:
    static T* Instance() {
        if (!instance_) [[unlikely]] {
            static const bool hooked = (engine::World::AddResetHook([] { instance_.reset(); }), true);
            (void)hooked;
            instance_ = Load();
        }
        return instance_.get();
    }

protected:
    SingletonScriptableObject() = default;

private:
    static std::unique_ptr<T> Load() {
        const std::string name = engine::TypeSimpleName<T>();
        if constexpr (requires(std::string_view text) { T::FromAssetText(text); }) {
            auto text = engine::Assets::LoadText(name);
            if (text.Ok()) {
                engine::Result<T> read = T::FromAssetText(*text);
                if (read.Ok()) return std::make_unique<T>(std::move(read.Value()));
                engine::Log::Warning("[SingletonScriptableObject] Settings asset " + name +
                                     " does not read: " + read.Reason());
            }
        }
        engine::Log::Info("Creating Resources/" + name + ".asset");
        return std::make_unique<T>();
    }

    static inline std::unique_ptr<T> instance_;
};

}  // namespace Qev
