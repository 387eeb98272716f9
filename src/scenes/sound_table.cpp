/*
 * Turns the tab-separated sound table into effect and music lists. LoadSoundTables reads the text
 * and passes it to ParseSoundTable, which splits a line with Columns, checks its fields and opens
 * its clip through ClipOf. A row that fails is logged and skipped without costing the others,
 * while an unreadable table gives empty lists.
 */
#include "scenes/sound_table.h"

#include <sstream>
#include <string>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace scenes {

namespace {

using SoundId = GameConstants::SoundClipId;
using MusicId = GameConstants::MusicClipId;

std::vector<std::string> Columns(const std::string& line) {
    std::vector<std::string> columns;
    std::stringstream in(line);
    // getline yields no empty column after a final tab, so a row that ends in a tab right after
    // its volume has five columns, not six, and is refused.
    for (std::string column; std::getline(in, column, '\t');) columns.push_back(column);
    return columns;
}

// The clip, or why there is none.
engine::Result<std::shared_ptr<engine::AudioClip>> ClipOf(const std::string& file) {
    auto path = engine::Assets::FindFile(file);
    if (!path) return engine::Fail("the file is missing");
    return engine::AudioClip::Open(*path);
}

}  // namespace

SoundTables ParseSoundTable(std::string_view text, bool loadClips) {
    SoundTables tables;
    std::stringstream in{std::string(text)};
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so the number in a warning matches
        // the line in the file.
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        auto columns = Columns(line);
        auto bad = [&](const std::string& why) {
            engine::Log::Warning("sounds.tsv line " + std::to_string(lineNumber) + ": " + why + "; row left out");
        };
        if (columns.size() < 6) {
            bad("fewer than six columns");
            continue;
        }
        const std::string& name = columns[0];
        const std::string& file = columns[1];
        const std::string& kind = columns[2];
        int id = 0;
        float volume = 1;
        try {
            // Both conversions throw when the text does not start with a number or the number is
            // out of range; the catch turns either case into a skipped row.
            id = std::stoi(columns[3]);
            volume = std::stof(columns[4]);
        } catch (const std::exception&) {
            bad("id \"" + columns[3] + "\" or volume \"" + columns[4] + "\" is not a number");
            continue;
        }
        // Checked before the clip is opened, and it lets the last step treat whatever is not music
        // as an effect.
        if (kind != "effect" && kind != "music") {
            bad("kind \"" + kind + "\" is neither effect nor music");
            continue;
        }
        std::shared_ptr<engine::AudioClip> clip;
        // With loading off the row is still added, holding a null clip.
        if (loadClips) {
            auto loaded = ClipOf(file);
            if (!loaded) {
                // The one line about it: playing the effect later is silent.
                engine::Log::Warning("sounds.tsv line " + std::to_string(lineNumber) + ": no clip " + file + " (" +
                                     loaded.Reason() + "); row left out, the game plays on without the sound \"" +
                                     name + "\"");
                // Music is not listed here; a refused track leaves only the warning.
                if (kind == "effect") tables.silent.push_back(name);
                continue;
            }
            clip = *loaded;
        }
        // A track loops only when its sixth column is exactly "1". An effect row needs that column
        // too, though its value is not used.
        if (kind == "music")
            tables.music.push_back({name, clip, MusicId(id), columns[5] == "1", volume});
        else
            tables.sounds.push_back({name, clip, SoundId(id), volume});
    }
    return tables;
}

SoundTables LoadSoundTables() {
    static constexpr std::string_view kTable = "sounds/sounds.tsv";
    auto text = engine::Assets::LoadText(kTable);
    if (!text) {
        engine::Log::Warning("sounds: no sound table (" + text.Reason() + "); the game plays silent");
        return {};
    }
    SoundTables tables = ParseSoundTable(*text);
    // The text was read but gave no rows, as when it holds only comments or each row was refused.
    if (tables.sounds.empty() && tables.music.empty())
        engine::Log::Warning("sounds: the sound table " + std::string(kTable) + " holds no sounds; the game plays silent");
    return tables;
}

}  // namespace scenes
