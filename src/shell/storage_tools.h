#pragma once
// StorageTools: saving pictures and videos to the device, not offered in
// this build; callers may rely only on these answers.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "foundation/t_single_behaviour.h"

class StorageTools : public TSingleBehaviour<StorageTools> {
    ENGINE_COMPONENT(StorageTools)

public:
    void SaveImage(const std::shared_ptr<engine::Texture>& /*texture*/) {}
    void SaveVideo(const std::vector<std::uint8_t>& /*bytes*/) {}
    bool HasUserAuthorizedStoragePermission() const { return false; }
    void RequestUserStoragePermission() {}

protected:
    bool WantsUpdates() const override { return false; }
};
