/*
 * Registers the pictures of a zip archive under ids and names, and fetches text resources into a
 * cache. Initialize clears the tables and starts the archive routine; that builds the name table
 * first, because RegisterArchive looks up each entry's id there, and then sets m_isImageLoaded
 * whether or not the read worked. GetImageResource finds a detail by id, or by name through the
 * id, and MakeSprite decodes it on first use. Text loaders fill m_textTable, skip names already in
 * it, and end by posting their event and updating the second mode's marks.
 */
#include "data/resource_manager.h"

#include "data/user_data_container.h"
#include "data/zip_archive_reader.h"
#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/core/log.h"
#include "engine/core/routine_waits.h"
#include "engine/net/web_request.h"
#include "foundation/debug_log_util.h"
#include "foundation/game_event_manager.h"
#include "secondmode/game_copy_main.h"
#include "shell/platform_info_util.h"

namespace {

// Entries are taken by name alone, case-sensitively, as the table's names are.
bool IsPictureName(std::string_view name) {
    return name.find(".png") != std::string_view::npos || name.find(".jpg") != std::string_view::npos;
}

void Report(const std::string& text) { engine::Log::Warning(text); }

}  // namespace

void ResourceManager::Initialize() {
    m_imageNameTable.clear();
    m_imageDetailTable.clear();
    reported_.clear();
    UserDataContainer* container = UserDataContainer::GetInstance();
    if (!container || container->m_imageItemTable.empty()) {
        // No container or no rows means there is no archive to wait for, so the mark is set at
        // once and whoever polls it goes on.
        m_isImageLoaded = true;
    } else {
        m_isImageLoaded = false;
        engine::RoutineHandle reading = StartRoutine(LoadImageResourceThread());
        // A handle that no longer runs is not proof of a refusal; the mark tells a routine that
        // has finished from one that did not start.
        if (!reading.IsRunning() && !m_isImageLoaded) {
            // Refused on an inactive object: never leave the splash waiting.
            Report("[ResourceManager] The image archive could not be read: the ResourceManager's object is "
                   "inactive. Activate it before calling Initialize.");
            m_isImageLoaded = true;
        }
    }
    m_textTable.clear();
    m_isTextLoaderIdle = true;
}

void ResourceManager::BuildNameTable() {
    engine::Log::Info("Create url2id list");
    UserDataContainer* container = UserDataContainer::GetInstance();
    if (!container) return;
    for (const auto& row : container->m_imageItemTable) {
        // try_emplace leaves the first row's id in place when a url comes twice, and it points to
        // the id that stays.
        auto [it, added] = m_imageNameTable.try_emplace(row.m_url, row.m_id);
        if (!added)
            Report("[ResourceManager] databin/imageItem names \"" + row.m_url + "\" twice; it keeps the id " +
                   std::to_string(it->second) + ".");
    }
}

void ResourceManager::LoadArchiveBytes(std::string_view bytes) {
    // Starts from empty tables, so that ids and reports of an earlier archive do not mix with this
    // one.
    m_imageNameTable.clear();
    m_imageDetailTable.clear();
    reported_.clear();
    BuildNameTable();
    RegisterArchive(bytes);
    m_isImageLoaded = true;
}

engine::Routine ResourceManager::LoadImageResourceThread() {
    BuildNameTable();
    engine::Log::Info("Loading res.bin");
    // Read from the file itself, in the frame after the start as before: a
    // web request held the archive twice over while it arrived.
    co_await engine::NextFrame();
    const std::string path = engine::Paths::StreamingAssetsPath() + "/" + std::string(kArchiveName);
    auto bytes = engine::FileSystem::ReadAll(path, kMaxArchiveBytes);
    if (!bytes) {
        Report("Load res.bin error: " + path + " could not be read (" + bytes.Reason() +
               "); no picture is registered.");
    } else {
        engine::Log::Info("Load res.bin OK, start unzip file and create database.");
        RegisterArchive(*bytes);
    }
    m_isImageLoaded = true;
}

void ResourceManager::RegisterArchive(std::string_view bytes) {
    auto contents = ZipArchiveReader::Read(bytes, IsPictureName);
    if (!contents) {
        Report("[ResourceManager] res.bin could not be read as a zip archive: " + contents.Reason() +
               "; no picture is registered.");
        return;
    }
    for (const auto& problem : contents->problems)
        Report("[ResourceManager] res.bin: the entry \"" + problem.name + "\" is left out: " + problem.reason + ".");

    // Held back until the listed pictures are in, because the new ids start from the number of
    // those registered.
    std::vector<DataStruct::ImageResourceDetail> unlisted;
    for (auto& entry : contents->entries) {
        DataStruct::ImageResourceDetail detail;
        detail.m_url = std::move(entry.name);
        detail.m_stream = std::make_shared<const std::vector<uint8_t>>(std::move(entry.data));
        auto named = m_imageNameTable.find(detail.m_url);
        if (named == m_imageNameTable.end()) {
            unlisted.push_back(std::move(detail));
            continue;
        }
        detail.m_index = named->second;
        // The id is taken when two listed names share it; the first one in the archive's order
        // keeps it.
        if (m_imageDetailTable.count(detail.m_index)) {
            Report("Create res data detail error => " + detail.m_url);
            continue;
        }
        m_imageDetailTable.emplace(detail.m_index, std::move(detail));
    }
    // Unlisted pictures get ids behind the registered listed ones. A table
    // cut short leaves many without one: they make a single line.
    auto next = static_cast<int64_t>(m_imageDetailTable.size());
    std::string dropped;
    for (auto& detail : unlisted) {
        // With listed ids 1, 2 and 5 registered, next starts at 3: the first unlisted picture gets
        // 4, the second meets 5 and is dropped, the third gets 6. A picture that meets a taken
        // number does not move on to the next one.
        ++next;
        if (next > INT32_MAX || m_imageDetailTable.count(static_cast<int32_t>(next))) {
            dropped += (dropped.empty() ? "" : ", ") + detail.m_url;
            continue;
        }
        auto id = static_cast<int32_t>(next);
        detail.m_index = id;
        m_imageNameTable.try_emplace(detail.m_url, id);
        m_imageDetailTable.emplace(id, std::move(detail));
    }
    if (!dropped.empty())
        Report("Add ext Resource False: " + dropped +
               " (pictures of res.bin without a row of the image table, whose new ids are taken; they are not shown)");
}

void ResourceManager::ReportOnce(const std::string& problem, const std::string& text) {
    if (reported_.insert(problem).second) Report(text);
}

ResourceManager::SpritePtr ResourceManager::MakeSprite(DataStruct::ImageResourceDetail& detail) {
    if (detail.m_sprite) return detail.m_sprite;
    auto texture = engine::Texture::FromEncoded(detail.m_stream, detail.m_url);
    if (!texture) {
        // Not kept: the next request tries again, and says nothing more.
        ReportOnce("decode " + detail.m_url, "[ResourceManager] res.bin: \"" + detail.m_url +
                                                 "\" is not a picture that decodes: " + texture.Reason());
        return nullptr;
    }
    const auto& t = *texture;
    detail.m_sprite = engine::Sprite::Create(t, engine::Rect(0, 0, float(t->Width()), float(t->Height())), {0, 0});
    detail.m_sprite->name = detail.m_url;
    return detail.m_sprite;
}

ResourceManager::SpritePtr ResourceManager::GetImageResource(int32_t id) {
    auto it = m_imageDetailTable.find(id);
    SpritePtr sprite = it == m_imageDetailTable.end() ? nullptr : MakeSprite(it->second);
    // Once a picture: screens ask for it again at every use.
    if (!sprite) ReportOnce("id " + std::to_string(id), "GetImageResource error => " + std::to_string(id));
    return sprite;
}

ResourceManager::SpritePtr ResourceManager::GetImageResource(std::string_view name) {
    auto named = m_imageNameTable.find(std::string(name));
    // The name leads to an id first; a listed name whose picture is not in the archive has an id
    // but no detail, and ends up null like an unknown name.
    auto it = named == m_imageNameTable.end() ? m_imageDetailTable.end() : m_imageDetailTable.find(named->second);
    SpritePtr sprite = it == m_imageDetailTable.end() ? nullptr : MakeSprite(it->second);
    if (!sprite) ReportOnce("name " + std::string(name), "GetImageResource error => " + std::string(name));
    return sprite;
}

int32_t ResourceManager::IdOfName(std::string_view name) const {
    auto it = m_imageNameTable.find(std::string(name));
    return it == m_imageNameTable.end() ? 0 : it->second;
}

// The pointer holds until Initialize or LoadArchiveBytes clears the table; adding to an
// unordered_map does not move its elements.
const DataStruct::ImageResourceDetail* ResourceManager::FindDetail(int32_t id) const {
    auto it = m_imageDetailTable.find(id);
    return it == m_imageDetailTable.end() ? nullptr : &it->second;
}

void ResourceManager::PostEvent(EventType event) {
    if (event != EventType::ERT_NONE) GameEventManager::Post(event);
}

bool ResourceManager::LoadTextResource(std::shared_ptr<std::vector<std::string>> names, EventType event) {
    // A refusal posts no event, so a caller that waits for one has to look at the returned value.
    if (!names || names->empty() || !m_isTextLoaderIdle) return false;
    // Cleared before the start, because the loader sets it back as it ends; in the other order, a
    // loader that finds its names cached and ends without waiting could leave the mark false.
    m_isTextLoaderIdle = false;
    textLoader_ = StartRoutine(LoadTextResourceThread(std::move(names), event));
    return true;
}

bool ResourceManager::LoadTextResource(const std::string& name, EventType event) {
    if (name.empty() || !m_isTextLoaderIdle) return false;
    // False here means that no loader was started, not that the text is missing: it is cached and
    // the event has been passed on.
    if (m_textTable.count(name)) {
        PostEvent(event);
        return false;
    }
    return LoadTextResource(std::make_shared<std::vector<std::string>>(1, name), event);
}

void ResourceManager::LoadTextResourceList(const std::string& name, EventType event) {
    if (name.empty()) return;
    if (m_textTable.count(name)) {
        PostEvent(event);
        return;
    }
    StartRoutine(LoadTextResourceThread(std::make_shared<std::vector<std::string>>(1, name), event));
}

// names is a shared pointer taken by value, so the routine's frame keeps the list alive across its
// waits.
engine::Routine ResourceManager::LoadTextResourceThread(std::shared_ptr<std::vector<std::string>> names,
                                                        EventType event) {
    for (size_t i = 0; i < names->size(); ++i) {
        std::string name = (*names)[i];
        if (m_textTable.count(name)) continue;
        auto request = engine::WebRequest::Get(PlatformInfoUtil::GetStreamingAssetsPath() + name);
        request->Send();
        co_await engine::AsyncOperationPtr(request);
        if (request->Succeeded()) {
            m_textTable[name] = std::string(request->Text());
            failedTexts_.erase(name);
        } else {
            DebugLogUtil::Log("LoadTextResourceThread Error!");
            Report("[ResourceManager] The text resource " + request->Url() + " could not be read: " + request->Error());
            failedTexts_.insert(name);
            // The category can never complete now: let the mode see it and back out.
            if (GameCopyMain* mode = GameCopyMain::GetInstance()) mode->m_loadLevelDataFailed = true;
        }
    }
    // Goes out once after the whole list, failed names included; a listener has to ask
    // CheckTextResouceExist for what arrived.
    PostEvent(event);
    m_isTextLoaderIdle = true;
    GameCopyMain* mode = GameCopyMain::GetInstance();
    // Counts the whole cache, not this list: with m_cateLevelCount at 20, a list of 12 leaves the
    // mark alone and a later list of 8 other names sets it, unless the cache was cleared in
    // between.
    if (mode && static_cast<int64_t>(m_textTable.size()) >= mode->m_cateLevelCount) mode->m_loadLevelDataCompleted = true;
}

bool ResourceManager::CheckTextResouceExist(const std::string& name) const { return m_textTable.count(name) > 0; }

std::string ResourceManager::GetTextResource(const std::string& name) const {
    auto it = m_textTable.find(name);
    // An empty string stands for a missing text as well as an empty one; CheckTextResouceExist
    // tells them apart.
    return it == m_textTable.end() ? std::string() : it->second;
}

void ResourceManager::ResetWithEditor() {
    // A stopped loader does not reach the lines that set its mark, so the mark is set by hand
    // below.
    if (!m_isTextLoaderIdle) StopRoutine(textLoader_);
    m_textTable.clear();
    m_isImageLoaded = true;
    m_isTextLoaderIdle = true;
}
