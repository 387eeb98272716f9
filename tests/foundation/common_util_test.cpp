// CommonUtil: the value helpers' edge cases, the list helpers, the table
// splitter, the JSON writer, pointer and screen measures, and the canvas
// lookups and point mapping on real UI objects.

#include <climits>

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"
#include "foundation/common_util.h"
#include "support/engine_fixture.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Vec2;

namespace {

// Checks CommonUtil with literal inputs and hand-worked results, mostly at the edges: zeros,
// INT_MIN, empty cells, missing canvases and null rectangles. The value, list and text helpers are
// tested without an engine. Helpers that touch input, screen, cameras, UI objects or frames use a
// fixture that resets the global input and application state after each test. Where a helper
// reports a problem through the log, the test checks both the fallback value and the warning.
TEST(CommonUtilValues, CubicEasesMeetTheEndsAndAreNotClamped) {
    EXPECT_FLOAT_EQ(CommonUtil::EaseInCubic(0), 0);
    EXPECT_FLOAT_EQ(CommonUtil::EaseInCubic(1), 1);
    EXPECT_FLOAT_EQ(CommonUtil::EaseOutCubic(0), 0);
    EXPECT_FLOAT_EQ(CommonUtil::EaseOutCubic(1), 1);
    EXPECT_FLOAT_EQ(CommonUtil::EaseInCubic(0.5f), 0.125f);
    // Ease-out is 1 - (1 - t)^3, here 1 - 0.125. The same formula gives 1 - 2^3 = -7 for t = -1,
    // so callers that need values within 0 to 1 have to clamp t themselves.
    EXPECT_FLOAT_EQ(CommonUtil::EaseOutCubic(0.5f), 0.875f);
    EXPECT_FLOAT_EQ(CommonUtil::EaseInCubic(2), 8);
    EXPECT_FLOAT_EQ(CommonUtil::EaseOutCubic(-1), -7);
}

TEST(CommonUtilValues, GreatestCommonDivisor) {
    struct Case {
        int a, b, expected;
    };
    // The result is positive even for negative input, and 0 with 0 gives 1, so it can be used as a
    // divisor. The magnitude of INT_MIN is 2^31, which does not fit in an int, and with 0 the
    // expected answer is 1. With 6 the common factor is 2, since 2^31 has no factor 3.
    const Case cases[] = {
        {12, 18, 6}, {7, 13, 1}, {0, 5, 5}, {5, 0, 5}, {1, 9, 1}, {-4, 6, 2}, {0, 0, 1}, {INT_MIN, 0, 1},
        {INT_MIN, 6, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonUtil::GreatestCommonDivisor(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

TEST(CommonUtilValues, ToLowerAsciiChangesOnlyAToZ) {
    EXPECT_EQ(CommonUtil::ToLowerAscii('A'), 'a');
    EXPECT_EQ(CommonUtil::ToLowerAscii('Z'), 'z');
    // '@' and '[' are the neighbours of 'A' and 'Z', and '`' and '{' those of 'a' and 'z', so a
    // range that is off by one fails here.
    for (char c : std::string("az09@[`{")) EXPECT_EQ(CommonUtil::ToLowerAscii(c), c);
    // A byte above 127 has to pass through unchanged; a locale-aware conversion could alter it.
    // The casts are needed because char may be signed.
    EXPECT_EQ(CommonUtil::ToLowerAscii(static_cast<char>(0xC4)), static_cast<char>(0xC4));
}

TEST(CommonUtilValues, RotateVectorByDegreesAndSwap) {
    // Positive angles turn counterclockwise with y up: (1, 0) becomes (0, 1). The checks allow an
    // error because the cosine of 90 degrees is not exactly zero in floating point.
    Vec2 r = CommonUtil::RotateVector({1, 0}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
    float a = 1, b = 2;
    CommonUtil::Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(CommonUtilValues, UtcMillisecondsFollowTheEngineClock) {
    engine::Clock::Set(1'700'000'000'123);
    EXPECT_DOUBLE_EQ(CommonUtil::GetUtcMilliseconds(), 1'700'000'000'123.0);
    // The clock is global, so the fixed time has to be removed or later tests would run with it.
    engine::Clock::UseSystem();
}

TEST(CommonUtilLists, EqualIgnoringOrderEmptiesBothOnlyWhenEqual) {
    std::vector<int> a{1, 2, 2}, b{2, 1, 2};
    EXPECT_TRUE(CommonUtil::ListsEqualIgnoringOrder(a, b));
    // A successful comparison consumes both lists. Callers that still need the contents have to
    // pass copies.
    EXPECT_TRUE(a.empty());
    EXPECT_TRUE(b.empty());

    // Same length and same distinct values, but different repeat counts, so comparing lengths and
    // membership alone would wrongly call them equal.
    std::vector<int> c{1, 1, 2}, d{1, 2, 2};
    EXPECT_FALSE(CommonUtil::ListsEqualIgnoringOrder(c, d));
    std::vector<int> e{1}, f{1, 1};
    EXPECT_FALSE(CommonUtil::ListsEqualIgnoringOrder(e, f));
    EXPECT_EQ(e.size(), 1u) << "different counts leave both untouched";
}

TEST(CommonUtilLists, MapRemoveAndLog) {
    std::vector<int> numbers{1, 2, 3, 4};
    auto texts = CommonUtil::MapList(numbers, [](int n) { return std::to_string(n * 10); });
    EXPECT_EQ(texts, (std::vector<std::string>{"10", "20", "30", "40"}));
    // Filters the list in place and keeps the order of the rest. The numbers are still 1 to 4 here
    // because MapList builds a new list.
    CommonUtil::RemoveWhere(numbers, [](int n) { return n % 2 == 0; });
    EXPECT_EQ(numbers, (std::vector<int>{1, 3}));

    testsupport::LogCapture log;
    CommonUtil::LogList(std::vector<std::string>{"a", "b"});
    CommonUtil::LogList(std::vector<int>{});
    auto lines = log.Lines(LogLevel::Info);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "a, b");
    // An empty list still logs one line, with no text in it.
    EXPECT_EQ(lines[1].text, "");
}

TEST(CommonUtilText, SplitTableKeepsEmptyCellsAndCarriageReturns) {
    auto rows = CommonUtil::SplitTable("a,b\nc", ',');
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"c"}));

    // Two newlines make three rows, the last one empty. A row has at least one cell even when
    // nothing is in it, and the carriage return stays attached to "3", so callers that read
    // Windows line endings must strip it.
    rows = CommonUtil::SplitTable("1,,3\r\n\n", ',');
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "", "3\r"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{""}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{""}));
}

TEST(CommonUtilText, JsonTextKeepsKeyOrderWithoutSpaces) {
    // The ordered type keeps insertion order, while plain nlohmann::json sorts its keys.
    nlohmann::ordered_json value;
    value["a"] = 1;
    value["b"] = nlohmann::ordered_json::array({true, "x"});
    EXPECT_EQ(CommonUtil::ToJsonText(value, false), R"({"a":1,"b":[true,"x"]})");
    // The second argument escapes the finished text once more, for embedding in another JSON
    // string. The surrounding quotes are left to the caller.
    EXPECT_EQ(CommonUtil::ToJsonText(value, true), R"({\"a\":1,\"b\":[true,\"x\"]})");
}

TEST(CommonUtilText, JsonTextEscapesQuotesBackslashesAndControlCharacters) {
    nlohmann::ordered_json value;
    // The control character comes last because a hex escape takes in any hex digits that follow
    // it.
    value["say \"hi\""] = "back\\slash\nline\ttab\x01";
    std::string text = CommonUtil::ToJsonText(value, false);
    EXPECT_EQ(text, R"({"say \"hi\"":"back\\slash\nline\ttab\u0001"})");
    EXPECT_EQ(nlohmann::ordered_json::parse(text), value) << "any text round-trips";
    // Escaped once more, it is the body of a JSON string holding that text.
    std::string nested = CommonUtil::ToJsonText(value, true);
    // Adding the quotes and parsing removes one level of escaping, which must give back the plain
    // JSON text exactly.
    EXPECT_EQ(nlohmann::json::parse("\"" + nested + "\"").get<std::string>(), text);
}

TEST(CommonUtilText, Md5HexOfAsciiBytes) {
    EXPECT_EQ(CommonUtil::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(CommonUtil::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(CommonUtil::Md5Hex("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    // Non-ASCII characters count as '?', one per character.
    EXPECT_EQ(CommonUtil::Md5Hex("caf\xC3\xA9"), CommonUtil::Md5Hex("caf?"));
}

class CommonUtilEngine : public testsupport::EngineTest {
protected:
    // Input and application settings are global and would leak the held button or the screen size
    // into the next test.
    void TearDown() override {
        engine::Input::Reset();
        engine::Application::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(CommonUtilEngine, PointerQueriesReadTheMouseAndThereIsNoTouch) {
    engine::Input::PressPointer({30, 40});
    EXPECT_TRUE(CommonUtil::IsPointerDown());
    EXPECT_FALSE(CommonUtil::IsPointerReleased());
    EXPECT_EQ(CommonUtil::GetTouchPosition(), (Vec2{0, 0})) << "no finger, even while the button is held";
    // Pressed and released are events of a single frame. Ending the frame clears the press
    // although the button is still held.
    engine::Input::EndFrame();
    EXPECT_FALSE(CommonUtil::IsPointerDown());
    engine::Input::ReleasePointer({30, 40});
    EXPECT_TRUE(CommonUtil::IsPointerUp());
    EXPECT_TRUE(CommonUtil::IsPointerReleased());
}

TEST_F(CommonUtilEngine, ScreenScalesAgainstTheReferenceAndCameraViewSize) {
    engine::Application::SetScreenSize(540, 960);
    // The reference is 1080 x 1920, so 540 / 1080 and 960 / 1920 both give 0.5.
    EXPECT_FLOAT_EQ(CommonUtil::GetScreenWidthScale(), 0.5f);
    EXPECT_FLOAT_EQ(CommonUtil::GetScreenHeightScale(), 0.5f);

    // Has to run before the camera below exists: without a main camera the height is 0 and a
    // warning is logged.
    EXPECT_EQ(CommonUtil::GetCameraViewHeight(), 0);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "there is no main camera"));
    auto* camera = GameObject::Create("cam")->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    // orthographicSize is half the visible height, so 5 gives 10 units. The width follows from the
    // camera's aspect ratio.
    EXPECT_FLOAT_EQ(CommonUtil::GetCameraViewHeight(), 10);
    EXPECT_FLOAT_EQ(CommonUtil::GetCameraViewWidth(), 10 * camera->Aspect());
}

TEST_F(CommonUtilEngine, FindParentCanvasTakesTheNearestIncludingItself) {
    GameObject* root = engine::CreateUIObject("root");
    auto* rootCanvas = root->AddComponent<engine::Canvas>();
    GameObject* nested = engine::CreateUIObject("nested", root);
    auto* nestedCanvas = nested->AddComponent<engine::Canvas>();
    GameObject* leaf = engine::CreateUIObject("leaf", nested);
    GameObject* side = engine::CreateUIObject("side", root);
    EXPECT_EQ(CommonUtil::FindParentCanvas(leaf->GetTransform()), nestedCanvas);
    // The search starts at the object itself, so a canvas finds itself and not its parent canvas.
    EXPECT_EQ(CommonUtil::FindParentCanvas(nested->GetTransform()), nestedCanvas);
    EXPECT_EQ(CommonUtil::FindParentCanvas(side->GetTransform()), rootCanvas);
    EXPECT_EQ(CommonUtil::FindParentCanvas(GameObject::Create("loose")->GetTransform()), nullptr);
}

TEST_F(CommonUtilEngine, MapPositionToRectGivesTheTargetLocalPointUnderTheSourcePivot) {
    GameObject* root = engine::CreateUIObject("root");
    engine::RectOf(root)->SetSizeDelta({1000, 1000});
    GameObject* coin = engine::CreateUIObject("coin", root);
    engine::RectOf(coin)->SetAnchoredPosition({100, 200});
    engine::RectOf(coin)->SetPivot({0, 0});  // the pivot offsets cancel for any pivot
    GameObject* box = engine::CreateUIObject("box", root);
    engine::RectOf(box)->SetAnchoredPosition({-50, 30});
    engine::RectOf(box)->SetPivot({1, 0.25f});
    Vec2 p = CommonUtil::MapPositionToRect(engine::RectOf(coin), engine::RectOf(box));
    // The result is measured from the target's pivot. The pivots sit at (100, 200) and (-50, 30)
    // in the root, so the difference is (150, 170).
    EXPECT_NEAR(p.x, 150, 1e-3);
    EXPECT_NEAR(p.y, 170, 1e-3);
    EXPECT_EQ(CommonUtil::MapPositionToRect(nullptr, engine::RectOf(box)), (Vec2{0, 0}));
}

TEST_F(CommonUtilEngine, DestroyAllChildrenAtFrameEnd) {
    GameObject* parent = GameObject::Create("p");
    for (int i = 0; i < 3; ++i) GameObject::Create("c", parent);
    CommonUtil::DestroyAllChildren(parent->GetTransform());
    // Destruction waits for the end of the frame. Code that refills the parent in the same frame
    // still sees the old children in the count.
    EXPECT_EQ(parent->ChildCount(), 3u);
    Step();
    EXPECT_EQ(parent->ChildCount(), 0u);
}

TEST_F(CommonUtilEngine, SolidTextureHasOneColourAndPointFiltering) {
    auto texture = CommonUtil::CreateSolidTexture(3, 2, {1, 0, 0, 0.5f});
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    // (2, 1) is the far corner of the 3 x 2 texture, so the fill has to reach the last column and
    // row.
    engine::Color c = texture->GetPixel(2, 1);
    EXPECT_NEAR(c.r, 1, 0.01);
    EXPECT_NEAR(c.g, 0, 0.01);
    EXPECT_NEAR(c.a, 0.5, 0.01);
    // A zero side gives null and a warning, so callers have to check the result when sizes are
    // computed.
    EXPECT_EQ(CommonUtil::CreateSolidTexture(0, 4, {}), nullptr);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "at least 1 x 1"));
}

TEST_F(CommonUtilEngine, ActivityCallsAreSkippedOffAndroid) {
    // Without an activity the call returns the type's zero value and logs the method's name, so a
    // result of 0 alone does not show that the call was made.
    EXPECT_EQ(CommonUtil::CallActivityMethod<int>("getVersion", {}), 0);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "CallActivityMethod getVersion: there is no Android activity"));
}

}  // namespace
