/*
 * Runs a routine that has no component of its own on a temporary object, which is destroyed when
 * the routine ends or throws.
 */
#include "ui/qev_coroutine_starter.h"

#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace Qev {

void CoroutineStarter::Start(engine::Routine routine) {
    engine::GameObject* go = engine::GameObject::Create("routine");
    auto* starter = go->AddComponent<CoroutineStarter>();
    starter->StartRoutine(starter->RunAndDestroy(std::move(routine)));
}

engine::Routine CoroutineStarter::RunAndDestroy(engine::Routine routine) {
    try {
        co_await std::move(routine);
    } catch (const std::exception& e) {
        // The object goes all the same; otherwise it would stay for good.
        engine::Log::Error(std::string("[CoroutineStarter] The routine failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("[CoroutineStarter] The routine failed.");
    }
    // Reached after success and failure alike, since both handlers log the exception and let it go
    // no further.
    engine::GameObject::Destroy(GetGameObject());
}

}  // namespace Qev
