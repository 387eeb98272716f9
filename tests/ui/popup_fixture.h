#pragma once
// Popups registered with a popup manager, for the popup and screen tests.
// Popups fade over kFade seconds; frames are a tenth of a second.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_object.h"
#include "support/engine_fixture.h"
#include "ui/popup.h"
#include "ui/popup_manager.h"

namespace popuptest {

constexpr float kDt = 0.1f;
constexpr float kFade = 0.3f;

// Counts the hooks the base calls.
class CountingPopup : public Qev::Popup {
    ENGINE_COMPONENT(CountingPopup)

    int initialized = 0;
    int showings = 0;
    Qev::PopupData lastInData;

    void Initialize() override { ++initialized; }

protected:
    void OnShowing(const Qev::PopupData& inData) override {
        ++showings;
        lastInData = inData;
    }
};

inline CountingPopup* MakePopup(const char* name, engine::GameObject* parent = nullptr, bool backCloses = true) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    auto* popup = go->AddComponent<CountingPopup>();
    popup->canAndroidBackClosePopup = backCloses;
    popup->animDuration = kFade;
    go->SetActive(false);
    return popup;
}

inline Qev::PopupManager* MakePopupManager(std::vector<Qev::PopupManager::PopupInfo> table) {
    engine::GameObject* go = engine::GameObject::Create("popups");
    // The table is set before the manager wakes, as a scene would have it.
    go->SetActive(false);
    auto* manager = go->AddComponent<Qev::PopupManager>();
    manager->popupInfos = std::move(table);
    go->SetActive(true);
    return manager;
}

inline float AlphaOf(const Qev::Popup* popup) { return engine::CanvasGroup::AlphaFor(popup->GetGameObject()); }

inline bool OnStack(const Qev::PopupManager* manager, const Qev::Popup* popup) {
    for (auto& p : manager->ActivePopups())
        if (p == popup) return true;
    return false;
}

}  // namespace popuptest
