#pragma once
// RenderToFiles: saves what the main camera sees as a PNG file named for
// the time of day, in the captures folder under the data folder. Nothing
// calls it yet; SaveToFile takes no argument so a button can.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/result.h"
#include "engine/core/time.h"

namespace engine {
class Texture;
}

class RenderToFiles : public engine::Component {
    ENGINE_COMPONENT(RenderToFiles)

    // The render texture of a capture while it runs (see CameraCapture).
    std::shared_ptr<engine::Texture> rt;

    // Captures and writes the file; the outcome is logged.
    void SaveToFile();

    // <data folder>/captures
    static std::string CaptureFolder();
    // "rt_{hour}_{minute}_{second}.png", plain decimals, all from one
    // reading of the clock so a capture at a minute's turn is named for
    // one moment.
    static std::string FileNameFor(const engine::LocalDateTime& time);

protected:
    bool WantsUpdates() const override { return false; }

private:
    // SaveToFile's work, answering with the path written.
    engine::Result<std::string> Save();
};
