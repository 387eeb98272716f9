#include "data/data_serialize_container.h"

#include "data/snapshot_binding.h"

namespace snapshot_detail {

namespace {
constexpr int64_t kTicksPerMs = 10000;
}

int64_t ToTicks(const engine::LocalDateTime& time) {
    // The wall-clock fields as they stand: no time-zone conversion.
    int64_t ticks = engine::Clock::ToUtcMs(time, 0) * kTicksPerMs + SnapshotFormat::kUnixEpochTicks;
    if (ticks < 0) return 0;
    return ticks > SnapshotFormat::kMaxTicks ? SnapshotFormat::kMaxTicks : ticks;
}

engine::LocalDateTime FromTicks(int64_t ticks) {
    int64_t sinceEpoch = ticks - SnapshotFormat::kUnixEpochTicks;
    int64_t ms = sinceEpoch / kTicksPerMs - (sinceEpoch % kTicksPerMs < 0 ? 1 : 0);
    return engine::Clock::FromUtcMs(ms, 0);
}

}  // namespace snapshot_detail

namespace {

DataStruct::GameCopySaveData NewGameCopySaveData() { return DataStruct::GameCopySaveData{}; }

DataStruct::ChatData NewChatData() {
    DataStruct::ChatData chat;
    chat.m_freeChatTimes = 3;
    return chat;
}

}  // namespace

void DataSerializeContainer::CreateRecords() {
    m_sysSetting = DataStruct::GameSysSetting{};
    m_getDailyReward = std::vector<bool>(kDailyDays, false);
    m_propsList = std::vector<DataStruct::PropsData>{};
    m_questsCompletedRecords = std::vector<bool>(kQuests, false);
    m_propsCountData = DataStruct::PropsCountData{};
    m_contnyInfo = DataStruct::ContnyInfo{};
    m_gameCopySaveData = NewGameCopySaveData();
    m_levelDataInfo = std::map<int32_t, DataStruct::UserLevelData>{};
    m_chatData = DataStruct::ChatData{};
    m_homeStoryWealthyData = DataStruct::HomeStoryWealthyData{};
}

std::vector<std::string> DataSerializeContainer::FillMissingRecords() {
    std::vector<std::string> notes;
    if (!m_sysSetting) m_sysSetting = DataStruct::GameSysSetting{};
    if (!m_propsCountData) m_propsCountData = DataStruct::PropsCountData{};
    if (!m_getDailyReward) {
        m_getDailyReward = std::vector<bool>(kDailyDays, false);
    } else if (m_getDailyReward->size() < kDailyDays) {
        // A short array would leave days without a flag; the missing days read as not taken.
        notes.push_back("the daily reward flags held " + std::to_string(m_getDailyReward->size()) +
                        " days; the missing days read as not taken");
        m_getDailyReward->resize(kDailyDays, false);
    }
    if (!m_propsList) m_propsList = std::vector<DataStruct::PropsData>{};
    if (!m_questsCompletedRecords || m_questsCompletedRecords->size() != kQuests)
        m_questsCompletedRecords = std::vector<bool>(kQuests, false);
    if (!m_contnyInfo) m_contnyInfo = DataStruct::ContnyInfo{};
    if (!m_gameCopySaveData) m_gameCopySaveData = NewGameCopySaveData();
    if (!m_levelDataInfo) m_levelDataInfo = std::map<int32_t, DataStruct::UserLevelData>{};
    if (!m_chatData) m_chatData = NewChatData();
    if (!m_homeStoryWealthyData) m_homeStoryWealthyData = DataStruct::HomeStoryWealthyData{};
    return notes;
}

std::string DataSerializeContainer::Serialize() const {
    SnapshotWriter writer;
    SnapshotEncoder(writer).Write(*this);
    return writer.Take();
}

engine::Result<DataSerializeContainer> DataSerializeContainer::Deserialize(std::string_view bytes) {
    auto document = SnapshotReader::Read(bytes);
    if (!document) return engine::Fail(document.Reason());
    // Start from nothing: every part the bytes lack must read as absent.
    DataSerializeContainer snapshot;
    SnapshotDecoder decoder;
    decoder.Read(document->root, snapshot, "DataSerializeContainer");
    if (decoder.Failed()) return engine::Fail(decoder.Error());
    return snapshot;
}
