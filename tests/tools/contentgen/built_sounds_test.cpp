// The synthesised sounds, loaded through the engine the way the clip tables
// of the sound and music players will be filled: the manifest names each
// file, and each file loads as a clip of its source's length.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "support/log_capture.h"

namespace {

struct Row {
    std::string name, file, kind, id, volume, loop;
};

std::vector<Row> ReadManifest() {
    std::ifstream in(DOVIK_ASSETS_DIR "/sounds/sounds.tsv");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        Row row;
        std::getline(cells, row.name, '\t');
        std::getline(cells, row.file, '\t');
        std::getline(cells, row.kind, '\t');
        std::getline(cells, row.id, '\t');
        std::getline(cells, row.volume, '\t');
        std::getline(cells, row.loop, '\t');
        rows.push_back(row);
    }
    return rows;
}

TEST(BuiltSounds, EveryManifestFileLoadsAsAClipOfItsName) {
    testsupport::LogCapture log;
    const std::vector<Row> rows = ReadManifest();
    ASSERT_GE(rows.size(), 8u) << "the seven effects the game asks for and the music";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto clip = engine::AudioClip::Load(std::string(DOVIK_ASSETS_DIR) + "/" + row.file);
        ASSERT_TRUE(clip.Ok());
        EXPECT_EQ((*clip)->Name(), row.name);
        EXPECT_EQ((*clip)->Channels(), 1);
        if (row.kind == "music") {
            EXPECT_EQ(row.loop, "1");
            EXPECT_GE((*clip)->Length(), 20.0f);
            EXPECT_LE((*clip)->Length(), 30.0f);
        } else {
            EXPECT_EQ(row.loop, "0");
            EXPECT_GT((*clip)->Length(), 0.05f);
            EXPECT_LT((*clip)->Length(), 2.0f) << "an effect is short";
        }
    }
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
