/*
 * Installs an empty variadic handler through ALSA's error hook, so its messages go nowhere.
 */
#include "engine/audio/alsa_errors.h"

#include <cstdarg>

#include <alsa/error.h>

namespace engine {
namespace {

void Drop(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void AlsaErrors::Silence() { snd_lib_error_set_handler(Drop); }

}  // namespace engine
