#include "secondmode/gc_level_data_ex.h"

#include <utility>

// Stand-in until the collect data are read.
GcLevelDataEx::GcLevelDataEx(std::string text, std::string fileName)
    : m_levelData(std::make_shared<LevelData>(std::move(text), std::move(fileName))) {}

void GcLevelDataEx::ParseCollectData() {}

const std::string& GcLevelDataEx::RefusalReason() const {
    return m_refusal.empty() ? m_levelData->RefusalReason() : m_refusal;
}
