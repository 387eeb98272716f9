#include "scenes/sound_table.h"

#include <optional>
#include <sstream>
#include <string>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace scenes {

namespace {

using SoundId = GameConstants::SoundClipId;
using MusicId = GameConstants::MusicClipId;

std::optional<SoundId> SoundIdOf(std::string_view name) {
    static constexpr std::pair<std::string_view, SoundId> kIds[] = {
        {"SC_BTN_CLICK", SoundId::SC_BTN_CLICK},
        {"SC_WORD_INVALID", SoundId::SC_WORD_INVALID},
        {"SC_WORD_CORRECT", SoundId::SC_WORD_CORRECT},
        {"SC_WORD_ALREADY_FOUND", SoundId::SC_WORD_ALREADY_FOUND},
        {"SC_WORD_EXTRA", SoundId::SC_WORD_EXTRA},
        {"SC_LETTER_SELECTED", SoundId::SC_LETTER_SELECTED},
        {"SC_COINS_AWARDED", SoundId::SC_COINS_AWARDED},
        {"SC_HINT_USED", SoundId::SC_HINT_USED},
        {"SC_SHUFFLE", SoundId::SC_SHUFFLE},
    };
    for (const auto& [text, id] : kIds)
        if (text == name) return id;
    return std::nullopt;
}

std::vector<std::string> Columns(const std::string& line) {
    std::vector<std::string> columns;
    std::stringstream in(line);
    for (std::string column; std::getline(in, column, '\t');) columns.push_back(column);
    return columns;
}

std::shared_ptr<engine::AudioClip> ClipOf(const std::string& name) {
    auto path = engine::Assets::FindFile("sounds/" + name + ".wav");
    if (!path) return nullptr;
    auto clip = engine::AudioClip::Load(*path);
    return clip ? *clip : nullptr;
}

}  // namespace

SoundTables ParseSoundTable(std::string_view text, bool loadClips) {
    SoundTables tables;
    std::stringstream in{std::string(text)};
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        auto columns = Columns(line);
        auto bad = [&](const std::string& why) {
            engine::Log::Warning("sounds.tsv line " + std::to_string(lineNumber) + ": " + why + "; row left out");
        };
        if (columns.size() < 4) {
            bad("fewer than four columns");
            continue;
        }
        const std::string& name = columns[0];
        float volume = 1;
        try {
            volume = std::stof(columns[3]);
        } catch (const std::exception&) {
            bad("volume \"" + columns[3] + "\" is not a number");
            continue;
        }
        auto clip = loadClips ? ClipOf(name) : nullptr;
        if (loadClips && !clip) {
            bad("no clip sounds/" + name + ".wav");
            continue;
        }
        if (columns[1] == "music") {
            if (columns[2] != "MC_DEFAULT_BGM") {
                bad("unknown music id \"" + columns[2] + "\"");
                continue;
            }
            tables.music.push_back({name, clip, MusicId::MC_DEFAULT_BGM, true, volume});
        } else if (columns[1] == "effect") {
            auto id = SoundIdOf(columns[2]);
            if (!id) {
                bad("unknown sound id \"" + columns[2] + "\"");
                continue;
            }
            tables.sounds.push_back({name, clip, *id, volume});
        } else {
            bad("kind \"" + columns[1] + "\" is neither effect nor music");
        }
    }
    return tables;
}

SoundTables LoadSoundTables() {
    auto text = engine::Assets::LoadText("sounds/sounds.tsv");
    if (!text) {
        engine::Log::Warning("sounds: no sound table (" + text.Reason() + "); the game plays silent");
        return {};
    }
    return ParseSoundTable(*text);
}

}  // namespace scenes
