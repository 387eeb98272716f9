#pragma once
// ResourceManager: sprites by image id from the image archive and text
// resources by name. Declared here with the images-loaded mark the UI
// framework waits on; the game data subsystem fills it out.

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "foundation/t_single_behaviour.h"

class ResourceManager : public TSingleBehaviour<ResourceManager> {
    ENGINE_COMPONENT(ResourceManager)

public:
    // True once the background read of the image archive has ended (or at
    // once when the image table has no rows).
    bool m_isImageLoaded = false;

    // The sprite of the archive entry with that name, or none.
    std::shared_ptr<engine::Sprite> GetImageResource(const std::string& /*name*/) { return nullptr; }
};
