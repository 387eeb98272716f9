#pragma once
// DynamicSkybox: switches the scene's sky material among five presets set
// in the scene (blue day, cold day, morning, night, sunset, in that order).
// The first one to wake is the instance; a later one does not replace it
// while it lives.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

class DynamicSkybox : public engine::Component {
    ENGINE_COMPONENT(DynamicSkybox)

    enum Preset { kBlueDay = 0, kColdDay = 1, kMorning = 2, kNight = 3, kSunset = 4, kPresetCount = 5 };

    std::vector<std::shared_ptr<engine::Material>> m_skybox;
    // The scene's sun. The engine has no lights, so this is the object that
    // stands for it; nothing reads it.
    engine::Ref<engine::GameObject> m_direction;

    static DynamicSkybox* GetInstance();

    void ChangeToBlueDay() { ChangeTo(kBlueDay); }
    void ChangeToColdDay() { ChangeTo(kColdDay); }
    void ChangeToMorning() { ChangeTo(kMorning); }
    void ChangeToNight() { ChangeTo(kNight); }
    void ChangeToSunset() { ChangeTo(kSunset); }

protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    void ChangeTo(Preset preset);
};
