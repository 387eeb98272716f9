/*
 * Takes one capture through CameraCapture, turns its pixels into a bitmap and writes that as a PNG
 * under the first free name for the current second. Save does the work and stops at the first step
 * that fails, passing its reason up; SaveToFile turns the outcome into a single log line. The
 * folder is made on demand, after the capture has succeeded.
 */
#include "effects/render_to_files.h"

#include "effects/camera_capture.h"
#include "engine/assets/bitmap.h"
#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

using namespace engine;

namespace {

// Captures taken within one second are kept apart as "rt_9_5_7_2.png" and
// so on, up to this many.
constexpr int kNamesPerSecond = 100;

std::string Stem(const LocalDateTime& time) {
    return "rt_" + std::to_string(time.hour) + "_" + std::to_string(time.minute) + "_" + std::to_string(time.second);
}

}  // namespace

std::string RenderToFiles::CaptureFolder() { return Paths::PersistentDataPath() + "/captures"; }

std::string RenderToFiles::FileNameFor(const LocalDateTime& time) { return Stem(time) + ".png"; }

Result<std::string> RenderToFiles::Save() {
    // Declared outside the block so the bitmap outlives the texture; it starts as a failure until
    // the block fills it.
    Result<Bitmap> image = Fail("not captured");
    {
        auto picture = CameraCapture::Capture(rt);
        if (!picture) return Fail(picture.Reason());
        const Texture& texture = **picture;
        image = Bitmap::FromRgba(texture.Width(), texture.Height(), texture.Pixels());
    }  // the texture goes before the PNG is made: a capture is large
    if (!image) return Fail(image.Reason());

    std::string folder = CaptureFolder();
    if (auto made = FileSystem::CreateDirectories(folder); !made) return Fail(made.Reason());
    LocalDateTime now = Clock::LocalNow();
    // The first try has the plain name and later ones a number: at 9:05:07 it is rt_9_5_7.png,
    // then rt_9_5_7_2.png.
    std::string path = FileSystem::FirstFreeName(
        [&](int n) { return folder + "/" + (n == 1 ? FileNameFor(now) : Stem(now) + "_" + std::to_string(n) + ".png"); },
        1, kNamesPerSecond);
    if (path.empty()) return Fail("every name for a capture at " + FileNameFor(now) + " is taken in '" + folder + "'");
    if (auto saved = image->SavePng(path); !saved) return Fail(saved.Reason());
    return path;
}

void RenderToFiles::SaveToFile() {
    auto saved = Save();
    if (saved) Log::Info("Saved a capture of the main camera to '" + *saved + "'.");
    else Log::Warning("Could not save a capture of the main camera: " + saved.Reason() + ".");
}
