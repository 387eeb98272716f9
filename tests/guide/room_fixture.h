#pragma once
// Dovik's room as the main scene builds it, over the real hub: the image
// archive loaded, a 1080 x 1920 canvas, the notice of missing stars beside
// the room, the music playing on a source, the data storage manager, and
// the install day three days back so the hub's start opens nothing by
// itself. The player is past both guides unless a test says otherwise.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "data/data_loader_instance.h"
#include "data/data_storage_manager.h"
#include "data/resource_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "guide/home_story.h"
#include "scenes/home_story_builder.h"
#include "scenes/level_flow_windows_builder.h"
#include "scenes/scene_kit.h"
#include "screens/not_enough_star_dialog.h"
#include "shell/hub_fixture.h"
#include "shell/music_controller.h"
#include "support/wait_until.h"

namespace roomtest {

using Item = HomeStory::Item;

class RoomTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        SetDay(hubtest::kStartDay - 3);
        PrefsDateUtil::StoreTodaySeconds("GameInstallDay");
        SetDay(hubtest::kStartDay);
        user_->m_storySecondGuideCompleteMark = true;
        user_->m_isCommonStatus = true;
        user_->m_gameSysSetting.m_musicOn = true;
        user_->m_gameSysSetting.m_isFirstGame = false;  // a returning player: loads keep the saved state

        engine::GameObject* services = user_->GetGameObject();
        services->AddComponent<DataStorageManager>();
        auto* resources = services->AddComponent<ResourceManager>();
        ASSERT_TRUE(services->AddComponent<DataLoaderInstance>()->LoadImageItemData());
        resources->Initialize();
        ASSERT_TRUE(testsupport::WaitUntil([&] { return resources->IsLoadingImageComplete(); }, [&] { Step(); },
                                           std::chrono::seconds(30)));
        MakeMusic();

        engine::GameObject* canvas = engine::CreateUIObject("canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
        engine::GameObject* dialogs = scenes::Fill(canvas, "dialogs");
        story_ = scenes::BuildHomeStory(dialogs);
        notice_ = scenes::BuildNotEnoughStarDialog(dialogs);
        story_->m_notEnoughStarDialog = notice_->GetGameObject();
        hub_->m_homeStoryDialog = story_->GetGameObject();
        for (auto* slot : {&hub_->m_luckyCardDialog, &hub_->m_luckyChestDialog, &hub_->m_spinDialog})
            *slot = Hidden("lucky game");
    }

    void MakeMusic() {
        engine::GameObject* go = engine::GameObject::Create("music");
        auto* source = go->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        music_ = go->AddComponent<MusicController>();
        music_->m_audioSource = source;
        DataStruct::MusicInfo bgm;
        bgm.m_name = "bgm";
        bgm.m_type = GameConstants::MusicClipId::MC_DEFAULT_BGM;
        bgm.m_audioClip = engine::AudioClip::FromSamples("bgm", 22050, 1, std::vector<int16_t>(22050, 800));
        bgm.m_playAndLoopOnStart = true;
        music_->m_musicClips.push_back(bgm);
        music_->PlayMusic(GameConstants::MusicClipId::MC_DEFAULT_BGM);
    }

    // The hub's start, then the room as the hub's story button opens it.
    void Open() {
        Step();
        hub_->OnClickOpenHomeStoryDialog();
        Step();
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60) + 1); }

    // A press and release on the centre of `go`, through the pointer path.
    void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        engine::Vec2 p;
        ASSERT_TRUE(engine::EventSystem::ScreenCenterOf(go, p)) << go->Name() << " is not on screen";
        TapScreen(p);
    }
    void Tap(const std::string& path) { Tap(Room()->FindChild(path)); }

    engine::GameObject* Room() const { return story_->GetGameObject(); }
    bool RoomShown() const { return Room()->ActiveInHierarchy(); }
    engine::GameObject* Button(Item item) const { return story_->m_btnHome.Furnishing(item); }
    engine::GameObject* Pointer(Item item) const { return Button(item)->Child(5); }
    std::string Label(Item item) const {
        return story_->m_starNumHome.Furnishing(item)->GetComponent<engine::Text>()->GetText();
    }
    std::string Counter() const { return story_->m_starNumText->GetText(); }
    // The purchase buttons on screen, by item number.
    std::vector<int> ShownButtons() const {
        std::vector<int> shown;
        for (int i = 0; i < HomeStory::kItemCount; ++i)
            if (Button(static_cast<Item>(i))->ActiveSelf()) shown.push_back(i);
        return shown;
    }
    bool NoticeShown() const { return notice_->GetGameObject()->ActiveSelf(); }
    bool MusicPlaying() const { return music_->m_currentMusic.has_value(); }

    void Buy(Item item) { Tap(Button(item)); }
    void SetAllMarks(bool on) {
        auto& m = user_->m_homeStoryWealthyData;
        for (bool* mark : {&m.bgMark, &m.doorMark, &m.windowMark, &m.pictureMark, &m.firetableMark, &m.fireMark,
                           &m.carpetMark, &m.deskMark, &m.seatMark, &m.lampMark, &m.personMark})
            *mark = on;
    }

    HomeStory* story_ = nullptr;
    NotEnoughStarDialog* notice_ = nullptr;
    MusicController* music_ = nullptr;
};

}  // namespace roomtest
