/*
 * Implements the non-template helpers, many of them thin calls into the engine, FileSearch,
 * JsonTextWriter or Md5Digest. The rest do small pieces of arithmetic, pixel filling and text
 * splitting here. Where a camera, rectangle, transform or usable size is lacking, the helper logs
 * a warning and returns zero, null or nothing done, so callers have to allow for those results.
 */
#include "foundation/common_util.h"

#include <cmath>
#include <cstdint>
#include <numeric>

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "foundation/file_search.h"
#include "foundation/json_text_writer.h"
#include "foundation/md5_digest.h"

using engine::Vec2;

double CommonUtil::GetUtcMilliseconds() { return static_cast<double>(engine::Clock::UtcNowMs()); }

int CommonUtil::GreatestCommonDivisor(int a, int b) {
    // Widened to 64 bits because the absolute value of INT_MIN does not fit in an int, which
    // std::gcd requires of its arguments.
    int64_t g = std::gcd(static_cast<int64_t>(a), static_cast<int64_t>(b));
    // gcd(0, 0) is 0 and gcd(INT_MIN, 0) does not fit: neither is a divisor to use.
    if (g == 0 || g > INT32_MAX) return 1;
    return static_cast<int>(g);
}

Vec2 CommonUtil::RotateVector(Vec2 v, float angleDegrees) {
    // The factor is pi / 180, since std::cos and std::sin take radians. A positive angle turns the
    // x axis towards the y axis: 90 degrees takes (1, 0) to about (0, 1).
    float r = angleDegrees * 0.017453292f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 CommonUtil::GetTouchPosition() { return {0, 0}; }
bool CommonUtil::IsPointerDown() { return engine::Input::PointerWentDown(); }
bool CommonUtil::IsPointerUp() { return engine::Input::PointerWentUp(); }
// True for as long as the pointer is not held, unlike IsPointerUp, which asks whether it went up.
bool CommonUtil::IsPointerReleased() { return !engine::Input::PointerHeld(); }

namespace {

engine::Camera* MainCameraOrWarn(const char* operation) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        engine::Log::Warning(std::string("[CommonUtil] ") + operation +
                             ": there is no main camera; add an active camera to the scene.");
    return camera;
}

// The pivot's place in the rectangle's own coordinates: the minimum edge plus the pivot's fraction
// of the size. With width 200, XMin -50 and pivot x 0.25, the result is 200 * 0.25 - 50 = 0.
Vec2 PivotOffset(const engine::RectTransform* rt) {
    engine::Rect r = rt->GetRect();
    Vec2 pivot = rt->Pivot();
    return {r.width * pivot.x + r.XMin(), r.height * pivot.y + r.YMin()};
}

}  // namespace

float CommonUtil::GetCameraViewWidth() {
    engine::Camera* camera = MainCameraOrWarn("GetCameraViewWidth");
    // orthographicSize is half the visible height, hence the doubling. A size of 5 with an aspect
    // of 0.5 shows 10 units of height and 5 of width.
    return camera ? camera->orthographicSize * 2 * camera->Aspect() : 0.0f;
}

float CommonUtil::GetCameraViewHeight() {
    engine::Camera* camera = MainCameraOrWarn("GetCameraViewHeight");
    return camera ? camera->orthographicSize * 2 : 0.0f;
}

// The cast keeps the fraction: a screen 540 pixels wide gives 0.5.
float CommonUtil::GetScreenWidthScale() { return static_cast<float>(engine::Application::ScreenWidth()) / 1080.0f; }
float CommonUtil::GetScreenHeightScale() { return static_cast<float>(engine::Application::ScreenHeight()) / 1920.0f; }

engine::Canvas* CommonUtil::FindParentCanvas(const engine::Transform* t) { return engine::Canvas::FindParentCanvas(t); }

Vec2 CommonUtil::MapPositionToRect(const engine::RectTransform* source, const engine::RectTransform* target) {
    if (!source || !target) {
        engine::Log::Warning("[CommonUtil] MapPositionToRect needs two rectangles; it was given none for " +
                             std::string(source ? "the target" : "the source") + ".");
        return {0, 0};
    }
    // Both conversions pass a null camera, so the point leaves the source and enters the target in
    // the same screen space.
    Vec2 screen = engine::RectTransformUtility::WorldToScreenPoint(nullptr, source->Position()) + PivotOffset(source);
    Vec2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(target, screen, nullptr, local);
    // Takes off the target's own pivot offset, so the result is measured from its pivot.
    return local - PivotOffset(target);
}

void CommonUtil::DestroyAllChildren(engine::Transform* parent) {
    if (!parent) {
        engine::Log::Warning("[CommonUtil] DestroyAllChildren was given no transform.");
        return;
    }
    engine::GameObject* go = parent->GetGameObject();
    // Testing before the decrement lets the unsigned index stop at 0 and skips the loop when there
    // are no children. Counting down also keeps the remaining indices valid if a child leaves the
    // list.
    for (size_t i = go->ChildCount(); i-- > 0;) engine::GameObject::Destroy(go->Child(i));
}

std::shared_ptr<engine::Texture> CommonUtil::CreateSolidTexture(int width, int height, engine::Color color) {
    if (width < 1 || height < 1) {
        engine::Log::Warning("[CommonUtil] CreateSolidTexture needs a size of at least 1 x 1, not " +
                             std::to_string(width) + " x " + std::to_string(height) + ".");
        return nullptr;
    }
    auto channel = [](float v) {
        // Clamping comes before rounding, as a value outside 0 to 1 would otherwise wrap in the
        // 8-bit cast. 0.5 becomes 127.5 and rounds to 128.
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    const uint8_t px[4] = {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    // Each factor is widened before multiplying, so a large size does not overflow int. There are
    // four bytes per pixel, in the order red, green, blue, alpha.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) std::copy(px, px + 4, pixels.begin() + static_cast<std::ptrdiff_t>(i));
    auto texture = engine::Texture::FromPixels(width, height, std::move(pixels), "solid");
    texture->SetFilter(engine::Texture::Filter::Nearest);
    return texture;
}

std::string CommonUtil::Md5Hex(std::string_view text) {
    // ASCII bytes: every character outside ASCII becomes one '?' (two for
    // characters beyond the basic plane, which take two UTF-16 units).
    std::string ascii;
    ascii.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        // Only lead bytes produce output, which makes it one mark per character and not per byte.
        // A two-byte character such as C3 A9 adds '?' for C3 and nothing for A9. The text is not
        // validated as UTF-8: stray continuation bytes vanish, and F8 to FF give one '?' each.
        if (c < 0x80) ascii += ch;
        else if (c >= 0xF0 && c < 0xF8) ascii += "??";
        else if (c >= 0xC0) ascii += '?';
        // continuation bytes add nothing
    }
    return Md5Digest::Hex(ascii);
}

std::vector<std::vector<std::string>> CommonUtil::SplitTable(std::string_view text, char separator) {
    std::vector<std::vector<std::string>> rows;
    size_t lineStart = 0;
    while (true) {
        size_t lineEnd = text.find('\n', lineStart);
        // On the last line npos is passed on as the length, which takes everything left.
        // Subtracting lineStart from it would only be correct by accident of its size.
        std::string_view line = text.substr(lineStart, lineEnd == std::string_view::npos ? lineEnd : lineEnd - lineStart);
        std::vector<std::string> cells;
        size_t cellStart = 0;
        while (true) {
            size_t cellEnd = line.find(separator, cellStart);
            cells.emplace_back(line.substr(cellStart, cellEnd == std::string_view::npos ? cellEnd : cellEnd - cellStart));
            // The check follows the append, so a line has one cell more than it has separators:
            // "a,,b" gives three cells, the middle one empty, and an empty line gives one empty
            // cell.
            if (cellEnd == std::string_view::npos) break;
            cellStart = cellEnd + 1;
        }
        rows.push_back(std::move(cells));
        if (lineEnd == std::string_view::npos) break;
        // Text ending in '\n' leaves lineStart at the text's size, which substr accepts, and so
        // adds a last row holding one empty cell. Readers of a table must expect that row.
        lineStart = lineEnd + 1;
    }
    return rows;
}

std::string CommonUtil::ToJsonText(const nlohmann::ordered_json& value, bool escapeQuotes) {
    return JsonTextWriter::Write(value, escapeQuotes);
}

engine::Result<std::string> CommonUtil::FindFileByName(std::string_view name, const std::string& directory) {
    return FileSearch::FindFileByName(name, directory);
}

engine::Result<std::vector<std::string>> CommonUtil::GetFilesRecursive(const std::string& root,
                                                                        std::string_view pattern) {
    return FileSearch::GetFilesRecursive(root, pattern);
}

void CommonUtil::CallActivityMethod(std::string_view method, const std::vector<std::any>& /*args*/) {
    engine::Log::Warning("[CommonUtil] CallActivityMethod " + std::string(method) +
                         ": there is no Android activity on " + engine::Application::PlatformName() +
                         "; the call was skipped.");
}
