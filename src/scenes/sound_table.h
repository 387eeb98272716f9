#pragma once
// The sound effect and music tables of the sound players, read from the
// built assets' "sounds/sounds.tsv" (name, file, kind, id, volume, loop),
// one clip file a row. A row that does not read or whose clip is missing,
// damaged or too large is left out with a log line; the game plays on
// without it, and an effect left out so is named in `silent`.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/data_struct.h"

namespace scenes {

struct SoundTables {
    std::vector<DataStruct::SoundInfo> sounds;
    std::vector<DataStruct::MusicInfo> music;
    // Effects whose clip was refused, already told: playing one says nothing more.
    std::vector<std::string> silent;
};

// Rows from table text; clips are loaded by `loadClips` (off in tests of
// the table alone).
SoundTables ParseSoundTable(std::string_view text, bool loadClips = true);
// The table of the built assets.
SoundTables LoadSoundTables();

}  // namespace scenes
