// Layout sizes of one object from its elements: priorities, unset values,
// disabled elements, bad values; and the LayoutElement component's settings.

#include <cmath>
#include <limits>

#include "engine/ui/layout_utility.h"
#include "layout_test_support.h"

using namespace engine;
using layouttest::FakeElement;

namespace {

class LayoutUtilityTest : public layouttest::LayoutTest {};

struct PropertyCase {
    // Also becomes the test's name suffix through the lambda below, so it has to be unique and
    // made of characters GoogleTest accepts there.
    const char* name;
    // The fake element (priority 0, like a graphic): min, preferred, flexible width.
    float fakeMin, fakePreferred, fakeFlexible;
    // The LayoutElement (priority 1 unless changed); -1 leaves a value unset.
    float elementMin, elementPreferred, elementFlexible;
    int elementPriority;
    bool elementEnabled;
    LayoutSizes expected;
};

class LayoutPropertyTest : public LayoutUtilityTest, public ::testing::WithParamInterface<PropertyCase> {};

// Each of the three values is looked up on its own, so one result can mix elements. In
// UnsetFallsBackToLowerPriority the element gives the preferred 80, while its -1 for min and
// flexible lets the fake's 10 and 1 through.
TEST_P(LayoutPropertyTest, HighestPriorityWithAnOpinionAnswers) {
    const PropertyCase& c = GetParam();
    GameObject* go = Child(MakeRoot({500, 500}), "item");
    auto* fake = go->AddComponent<FakeElement>();
    fake->min[0] = c.fakeMin;
    fake->preferred[0] = c.fakePreferred;
    fake->flexible[0] = c.fakeFlexible;
    auto* element = go->AddComponent<LayoutElement>();
    element->SetMinWidth(c.elementMin);
    element->SetPreferredWidth(c.elementPreferred);
    element->SetFlexibleWidth(c.elementFlexible);
    element->SetLayoutPriority(c.elementPriority);
    element->SetEnabled(c.elementEnabled);

    LayoutSizes s = LayoutUtility::GetSizes(RectOf(go), Axis::Horizontal);
    EXPECT_FLOAT_EQ(s.min, c.expected.min);
    EXPECT_FLOAT_EQ(s.preferred, c.expected.preferred);
    EXPECT_FLOAT_EQ(s.flexible, c.expected.flexible);
    // The single-value getter must agree with GetSizes, the raise to min included: in
    // PreferredIsAtLeastMin the element's preferred is unset, the fake's 50 steps in, and the min
    // of 120 lifts it to 120.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(RectOf(go)), c.expected.preferred);
}

// On equal priority the larger number wins for each value separately: min from 10 and 5 is 10,
// preferred from 50 and 80 is 80, flexible from 1 and 0.5 is 1. A 0 is an opinion, unlike -1: in
// LowerPriorityLosesEvenIfLarger the element's flexible 0 beats the fake's 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutPropertyTest,
    ::testing::Values(
        PropertyCase{"ElementOverridesGraphic", 10, 50, 1, 20, 80, 2, 1, true, {20, 80, 2}},
        PropertyCase{"UnsetFallsBackToLowerPriority", 10, 50, 1, -1, 80, -1, 1, true, {10, 80, 1}},
        PropertyCase{"LowerPriorityLosesEvenIfLarger", 10, 50, 1, 5, 30, 0, 1, true, {5, 30, 0}},
        PropertyCase{"EqualPriorityTakesLargest", 10, 50, 1, 5, 80, 0.5f, 0, true, {10, 80, 1}},
        PropertyCase{"DisabledElementHasNoSay", 10, 50, 1, 20, 80, 2, 1, false, {10, 50, 1}},
        PropertyCase{"PreferredIsAtLeastMin", 10, 50, 1, 120, -1, -1, 1, true, {120, 120, 1}},
        PropertyCase{"NobodyWithAnOpinionGivesZero", -1, -1, -1, -1, -1, -1, 1, true, {0, 0, 0}},
        PropertyCase{"NegativePriorityStillAnswersAlone", -1, -1, -1, 7, 9, 3, -5, true, {7, 9, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutUtilityTest, AxesAreIndependentAndMissingObjectIsZero) {
    GameObject* go = Child(MakeRoot({500, 500}), "item");
    auto* fake = go->AddComponent<FakeElement>();
    // Index 1 is the vertical axis; index 0 keeps its defaults, 0 for min and preferred and -1 for
    // flexible.
    fake->min[1] = 15;
    fake->preferred[1] = 40;
    fake->flexible[1] = 2;
    LayoutSizes h = LayoutUtility::GetSizes(RectOf(go), Axis::Horizontal);
    LayoutSizes v = LayoutUtility::GetSizes(RectOf(go), Axis::Vertical);
    EXPECT_FLOAT_EQ(h.preferred, 0);
    EXPECT_FLOAT_EQ(h.flexible, 0);  // -1 from the fake: no opinion
    EXPECT_FLOAT_EQ(v.min, 15);
    EXPECT_FLOAT_EQ(v.preferred, 40);
    EXPECT_FLOAT_EQ(v.flexible, 2);
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinHeight(nullptr), 0);
}

TEST_F(LayoutUtilityTest, ElementOnInactiveObjectIsIgnored) {
    GameObject* go = Child(MakeRoot({500, 500}), "item");
    go->AddComponent<LayoutElement>()->SetPreferredWidth(70);
    // The element itself stays enabled; only its object is switched off, and that alone must drop
    // the 70 to 0.
    go->SetActive(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(RectOf(go)), 0);
}

TEST_F(LayoutUtilityTest, NonFiniteValueFromAnElementCountsAsNoOpinion) {
    GameObject* go = Child(MakeRoot({500, 500}), "item");
    auto* fake = go->AddComponent<FakeElement>();
    // Ranks above the LayoutElement's 1, so its 30 can win only if the NaN is passed over. The
    // infinite min is passed over too, and as the LayoutElement leaves min unset, the result is 0.
    fake->priority = 5;
    fake->preferred[0] = std::numeric_limits<float>::quiet_NaN();
    fake->min[0] = std::numeric_limits<float>::infinity();
    go->AddComponent<LayoutElement>()->SetPreferredWidth(30);
    LayoutSizes s = LayoutUtility::GetSizes(RectOf(go), Axis::Horizontal);
    EXPECT_FLOAT_EQ(s.min, 0);
    EXPECT_FLOAT_EQ(s.preferred, 30);
}

TEST_F(LayoutUtilityTest, LayoutPropertyReportsItsSource) {
    GameObject* go = Child(MakeRoot({500, 500}), "item");
    auto* fake = go->AddComponent<FakeElement>();
    fake->preferred[1] = 25;
    auto* element = go->AddComponent<LayoutElement>();
    const ILayoutElement* source = nullptr;
    // The element has the higher priority but its preferred height is unset, so the fake answers
    // and is named as the source. Once the element has 60, both value and source switch to it.
    float v = LayoutUtility::GetLayoutProperty(
        RectOf(go), [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0, &source);
    EXPECT_FLOAT_EQ(v, 25);
    EXPECT_EQ(source, fake);
    element->SetPreferredHeight(60);
    v = LayoutUtility::GetLayoutProperty(
        RectOf(go), [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0, &source);
    EXPECT_FLOAT_EQ(v, 60);
    EXPECT_EQ(source, static_cast<const ILayoutElement*>(element));
}

TEST_F(LayoutUtilityTest, LayoutElementRefusesNonFiniteSettingWithALogLine) {
    GameObject* go = Child(MakeRoot({500, 500}), "item");
    auto* element = go->AddComponent<LayoutElement>();
    element->SetMinHeight(40);
    element->SetMinHeight(std::numeric_limits<float>::quiet_NaN());
    // Refusing the NaN doesn't leave the earlier 40 in place: the setting falls back to -1, unset.
    EXPECT_FLOAT_EQ(element->MinHeight(), -1);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "minHeight must be a finite number"));
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "root/item"));
}

TEST_F(LayoutUtilityTest, LayoutElementDefaultsLeaveEverythingUnset) {
    LayoutElement element;
    EXPECT_FALSE(element.IgnoreLayout());
    // A priority of 1 lets a new LayoutElement override elements at 0, such as the fake, as soon
    // as one of its values is set.
    EXPECT_EQ(element.LayoutPriority(), 1);
    for (float v : {element.MinWidth(), element.MinHeight(), element.PreferredWidth(), element.PreferredHeight(),
                    element.FlexibleWidth(), element.FlexibleHeight()})
        EXPECT_FLOAT_EQ(v, -1);
}

}  // namespace
