/*
 * Hands its game object to the world's KeepAlive as it wakes.
 */
#include "shell/dont_destroy.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void DontDestroy::Awake() { engine::World::Get().KeepAlive(GetGameObject()); }
