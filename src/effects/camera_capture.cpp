#include "effects/camera_capture.h"

#include <climits>
#include <cstdint>
#include <string>

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

using namespace engine;

namespace {

std::shared_ptr<Texture> CopyOf(const Texture& texture) {
    return Texture::FromPixels(texture.Width(), texture.Height(), texture.Pixels(), "capture");
}

// Owns the stand-in camera and its render texture until the capture ends,
// on every path out of it.
class StandIn {
public:
    StandIn(Camera& main, std::shared_ptr<Texture>& rt, int width, int height) : rt_(rt) {
        object_ = GameObject::Create(CameraCapture::kStandInName);
        camera_ = object_->AddComponent<Camera>();
        camera_->CopyFrom(main);
        // Drawn once here, never by the frame loop.
        camera_->SetEnabled(false);
        rt_ = RenderTexture::Create(width, height, std::string(CameraCapture::kStandInName) + " target");
        camera_->targetTexture = rt_;
    }
    ~StandIn() {
        camera_->targetTexture = nullptr;
        RenderTexture::Release(*rt_);
        rt_ = nullptr;
        // Components being updated may not lose objects under them; the
        // disabled stand-in then waits, harmless, for the end of the frame.
        if (World::Get().InComponentPhase()) GameObject::Destroy(object_);
        else GameObject::DestroyImmediate(object_);
    }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    Camera& Cam() { return *camera_; }

private:
    std::shared_ptr<Texture>& rt_;
    GameObject* object_ = nullptr;
    Camera* camera_ = nullptr;
};

}  // namespace

Result<std::shared_ptr<Texture>> CameraCapture::Capture(std::shared_ptr<Texture>& rt) {
    Camera* main = Camera::Main();
    if (!main) return Fail("there is no main camera");
    if (main->targetTexture) {
        // The camera's own texture stays as it is, with its owner.
        auto picture = CopyOf(*main->targetTexture);
        rt = nullptr;
        return picture;
    }
    int64_t width = int64_t{Application::ScreenWidth()} * kScale;
    int64_t height = int64_t{Application::ScreenHeight()} * kScale;
    if (width > INT_MAX || height > INT_MAX)
        return Fail("a " + std::to_string(width) + " x " + std::to_string(height) + " picture is too large");
    // Checked before the stand-in takes any memory for its pixels.
    if (auto fits = RenderTexture::CheckSize(int(width), int(height)); !fits) return Fail(fits.Reason());

    StandIn standIn(*main, rt, int(width), int(height));
    if (auto drawn = RenderTexture::Render(standIn.Cam()); !drawn) return Fail(drawn.Reason());
    return CopyOf(*rt);
}
