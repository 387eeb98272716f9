#pragma once
// ResourceManager: the game's pictures and the second mode's level texts,
// both read from the streaming-assets folder. At start-up it reads the
// image archive "res.bin" into memory and registers each picture under an
// image id (from the image table, or a new one behind the listed ids) and
// under its archive name; a picture is decoded into a sprite the first time
// it is asked for. Text resources are fetched by name on request and kept.
//
// An archive that cannot be read, or entries that are damaged or unsafe,
// are logged with the file and the reason; the images-loaded mark still
// turns true, and pictures that were not registered answer with no sprite,
// said once a picture until the archive is read again.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/routine.h"
#include "engine/render/texture.h"
#include "foundation/data_struct.h"
#include "foundation/game_constants.h"
#include "foundation/t_single_behaviour.h"

class ResourceManager : public TSingleBehaviour<ResourceManager> {
    ENGINE_COMPONENT(ResourceManager)

public:
    using EventType = GameConstants::GameEventType;
    using SpritePtr = std::shared_ptr<engine::Sprite>;
    static constexpr std::string_view kArchiveName = "res.bin";
    // The archive is about 5 MB; a file far larger is not ours.
    static constexpr size_t kMaxArchiveBytes = size_t{64} << 20;

    // Makes the tables and marks; starts reading the archive when the image
    // table has rows.
    void Initialize();
    bool IsLoadingImageComplete() const { return m_isImageLoaded; }
    // What the archive routine does with res.bin once it is read, for an
    // archive already in memory: registers every picture and sets the mark.
    void LoadArchiveBytes(std::string_view bytes);

    SpritePtr GetImageResource(GameConstants::ImageResId id) { return GetImageResource(static_cast<int32_t>(id)); }
    SpritePtr GetImageResource(int32_t id);
    SpritePtr GetImageResource(std::string_view name);

    // One loader over the names, unless a LoadTextResource loader runs.
    bool LoadTextResource(std::shared_ptr<std::vector<std::string>> names, EventType event);
    bool LoadTextResource(const std::string& name, EventType event);
    // A loader of its own for a name not yet cached, whatever else runs.
    void LoadTextResourceList(const std::string& name, EventType event);
    bool CheckTextResouceExist(const std::string& name) const;
    std::string GetTextResource(const std::string& name) const;
    void ClearTextResource() { m_textTable.clear(); }
    void ResetWithEditor();

    // Names whose text request failed in this run (cleared when fetched later).
    const std::unordered_set<std::string>& FailedTextResources() const { return failedTexts_; }
    bool IsTextLoaderIdle() const { return m_isTextLoaderIdle; }
    // The id registered for a name, or 0.
    int32_t IdOfName(std::string_view name) const;
    const DataStruct::ImageResourceDetail* FindDetail(int32_t id) const;
    size_t ImageCount() const { return m_imageDetailTable.size(); }

    // The images-loaded mark that the UI framework waits on.
    bool m_isImageLoaded = false;

private:
    engine::Routine LoadImageResourceThread();
    engine::Routine LoadTextResourceThread(std::shared_ptr<std::vector<std::string>> names, EventType event);
    void BuildNameTable();
    SpritePtr MakeSprite(DataStruct::ImageResourceDetail& detail);
    void RegisterArchive(std::string_view bytes);
    void PostEvent(EventType event);
    // Logs `text` the first time `problem` is met since the archive was read.
    void ReportOnce(const std::string& problem, const std::string& text);

    std::unordered_map<std::string, int32_t> m_imageNameTable;
    std::unordered_map<int32_t, DataStruct::ImageResourceDetail> m_imageDetailTable;
    std::unordered_map<std::string, std::string> m_textTable;
    bool m_isTextLoaderIdle = true;
    engine::RoutineHandle textLoader_;  // the one LoadTextResource started
    std::unordered_set<std::string> failedTexts_;
    std::unordered_set<std::string> reported_;  // missing or undecodable pictures
};
