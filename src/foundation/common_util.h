#pragma once
// CommonUtil: small stateless helpers of the game: the wall clock in
// milliseconds, cubic easing, pointer queries, screen and camera measures,
// canvas lookup and point mapping between rectangles, list helpers, and text
// and file helpers. The UI framework's twin, Qev::CommonUtil
// (qev_common_util.h), is this class plus two operations.
//
// The desktop has a mouse and no touch screen: the pointer queries read the
// mouse, and the first touch never exists.

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/result.h"
#include "engine/render/texture.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}

class CommonUtil {
public:
    CommonUtil() = delete;

    // ---- Time, curves and values ----

    // Milliseconds from 1970-01-01 UTC to now (the engine clock).
    static double GetUtcMilliseconds();
    static float EaseOutCubic(float t) { float u = 1 - t; return 1 - u * u * u; }
    static float EaseInCubic(float t) { return t * t * t; }
    template <class T>
    static void Swap(T& a, T& b) { std::swap(a, b); }
    static char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
    // The greatest common divisor of |a| and |b|: (0, n) gives |n|, and
    // (0, 0) gives 1 so a caller dividing by it never divides by zero.
    static int GreatestCommonDivisor(int a, int b);
    static engine::Vec2 RotateVector(engine::Vec2 v, float angleDegrees);

    // ---- Pointer (mouse button 0 and the first touch) ----

    // The first touch's screen position; (0, 0) with no touch.
    static engine::Vec2 GetTouchPosition();
    static bool IsPointerDown();
    static bool IsPointerUp();
    static bool IsPointerReleased();

    // ---- Screen and camera ----

    // The main camera's visible size in world units; 0 (with a warning)
    // when there is no main camera.
    static float GetCameraViewWidth();
    static float GetCameraViewHeight();
    // The screen against a 1080 x 1920 reference.
    static float GetScreenWidthScale();
    static float GetScreenHeightScale();

    // ---- Scene and UI ----

    // The nearest canvas on t or its ancestors.
    static engine::Canvas* FindParentCanvas(const engine::Transform* t);
    // The local point of `target` under `source`'s pivot on the screen
    // (both read as overlay rectangles, no camera).
    static engine::Vec2 MapPositionToRect(const engine::RectTransform* source, const engine::RectTransform* target);
    // Destroys every child of `parent`, last child first (at frame end).
    static void DestroyAllChildren(engine::Transform* parent);
    // A width x height texture of one colour with point filtering;
    // nullptr (with a warning) for a size below 1.
    static std::shared_ptr<engine::Texture> CreateSolidTexture(int width, int height, engine::Color color);

    // ---- Lists ----

    // Same elements with the same multiplicities. On true both lists are
    // left empty; on false they keep what was matched off so far.
    template <class T>
    static bool ListsEqualIgnoringOrder(std::vector<T>& a, std::vector<T>& b);
    template <class T, class F>
    static auto MapList(const std::vector<T>& items, F&& convert);
    // Removes, from the back, every element the predicate holds for.
    template <class T, class P>
    static void RemoveWhere(std::vector<T>& items, P&& predicate);
    // One info line: the elements' text forms joined by ", ".
    template <class T>
    static void LogList(const std::vector<T>& items);

    // ---- Text and files ----

    // MD5 of the text's ASCII bytes (each non-ASCII character reads as '?').
    static std::string Md5Hex(std::string_view text);
    // Lines split at '\n' only (a '\r' stays), then cells at `separator`.
    static std::vector<std::vector<std::string>> SplitTable(std::string_view text, char separator);
    static std::string ToJsonText(const nlohmann::ordered_json& value, bool escapeQuotes);
    static engine::Result<std::string> FindFileByName(std::string_view name, const std::string& directory);
    static engine::Result<std::vector<std::string>> GetFilesRecursive(const std::string& root,
                                                                       std::string_view pattern);

    // ---- The Android activity ----

    // There is no Android activity on the desktop: these log and do nothing.
    static void CallActivityMethod(std::string_view method, const std::vector<std::any>& args);
    template <class T>
    static T CallActivityMethod(std::string_view method, const std::vector<std::any>& args) {
        CallActivityMethod(method, args);
        return T{};
    }
};

template <class T>
bool CommonUtil::ListsEqualIgnoringOrder(std::vector<T>& a, std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    while (!a.empty()) {
        auto match = std::find(b.begin(), b.end(), a.back());
        if (match == b.end()) return false;
        b.erase(match);
        a.pop_back();
    }
    return true;
}

template <class T, class F>
auto CommonUtil::MapList(const std::vector<T>& items, F&& convert) {
    using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
    std::vector<U> out;
    out.reserve(items.size());
    for (const T& item : items) out.push_back(convert(item));
    return out;
}

template <class T, class P>
void CommonUtil::RemoveWhere(std::vector<T>& items, P&& predicate) {
    for (size_t i = items.size(); i-- > 0;)
        if (predicate(items[i])) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
}

template <class T>
void CommonUtil::LogList(const std::vector<T>& items) {
    std::ostringstream line;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) line << ", ";
        line << items[i];
    }
    engine::Log::Info(line.str());
}
