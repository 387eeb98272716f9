// The puzzle's clickable list row: the first row without data opens the
// in-level guide and hides the hub's bars while the first-run guide runs;
// every other click shows them; then the owner gets (index, data). Without
// a callback nothing happens beyond the warning.

#include <any>
#include <string>
#include <vector>

#include "data/user_data_container.h"
#include "guide/new_user_guide.h"
#include "shell/game_screen_dialog.h"
#include "ui/list_fixture.h"
#include "ui/lumora_clickable_list_item.h"

namespace listtest {
namespace {

// A level row that locks itself through the twin's button access.
class LevelRow : public Lumora::ClickableListItem {
    ENGINE_COMPONENT(LevelRow)

    void SetLocked(bool locked) {
        // A row without a button is left as it is, so locking it does nothing.
        if (Button* button = GetButton()) button->interactable = !locked;
    }
};

class LumoraRowTest : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        userData_ = CreateUIObject("user_data")->AddComponent<UserDataContainer>();
        GameObject* hubObject = CreateUIObject("hub");
        hub_ = hubObject->AddComponent<GameScreenDialog>();
        GameObject* guide = CreateUIObject("new_user_guide", hubObject);
        guide->AddComponent<NewUserGuide>();
        // The guide starts closed; otherwise GuideOpen would be true before any click.
        guide->SetActive(false);
        hub_->m_newUserGuideDialog = guide;
        hub_->m_topBarContainerObj = CreateUIObject("top_bar", hubObject);
        hub_->m_coinsContainerObj = CreateUIObject("coins", hubObject);
        hub_->m_extraWordsObj = CreateUIObject("extra_words", hubObject);
        for (const char* name : {"hint", "hint_multi", "hint_target"})
            hub_->m_propsObjs.emplace_back(CreateUIObject(name, hubObject));

        GameObject* row = CreateUIObject("level_row", canvas_);
        RectTransform* rt = RectOf(row);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({70, 20});
        rt->SetSizeDelta({400, 100});
        row->AddComponent<Image>();
        row->AddComponent<Button>();
        row_ = row->AddComponent<LevelRow>();
        Frame();
    }

    // Not the negation of BarsHidden: if only some of the bars were switched, both would be false,
    // so a partial change fails whichever one a test expects.
    bool BarsShown() const {
        bool all = hub_->m_topBarContainerObj->ActiveSelf() && hub_->m_coinsContainerObj->ActiveSelf() &&
                   hub_->m_extraWordsObj->ActiveSelf();
        for (auto& props : hub_->m_propsObjs) all = all && props->ActiveSelf();
        return all;
    }
    bool BarsHidden() const {
        bool none = !hub_->m_topBarContainerObj->ActiveSelf() && !hub_->m_coinsContainerObj->ActiveSelf() &&
                    !hub_->m_extraWordsObj->ActiveSelf();
        for (auto& props : hub_->m_propsObjs) none = none && !props->ActiveSelf();
        return none;
    }
    bool GuideOpen() const { return hub_->m_newUserGuideDialog->ActiveSelf(); }
    // The row spans 400 x 100 from (70, 20), so its centre on screen is (270, 70). Move this point
    // if SetUp places the row elsewhere.
    void TapRow() { Tap({270, 70}); }

    UserDataContainer* userData_ = nullptr;
    GameScreenDialog* hub_ = nullptr;
    LevelRow* row_ = nullptr;
};

TEST_F(LumoraRowTest, FirstRowWithoutDataOpensTheGuideOnlyWhileTheFirstRunGuideRuns) {
    // The guide opens only when three conditions hold together: index 0, no data and a running
    // first-run guide. The first case meets them all, and each later case breaks exactly one.
    struct Case {
        const char* what;
        int index;
        bool guideRuns;
        std::any data;
        bool opensGuide;
    };
    const Case cases[] = {
        {"level row 0 during the guide", 0, true, {}, true},
        {"level row 0 after the guide", 0, false, {}, false},
        {"category row 0 (its pack as data) during the guide", 0, true, std::string("pack"), false},
        {"level row 1 during the guide", 1, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        userData_->m_showGuideMark = c.guideRuns;
        // Closes the guide that an earlier case may have opened, since all cases share one hub.
        hub_->m_newUserGuideDialog->SetActive(false);
        hub_->SetPropsActive(!c.opensGuide);  // the opposite of what the click must leave
        row_->SetIndex(c.index);
        row_->SetData(c.data);
        int calls = 0;
        // The callback refers to this pass's locals, so each case has to install its own before it
        // taps.
        row_->SetOnListItemClicked([&](int index, const std::any& data) {
            ++calls;
            EXPECT_EQ(index, c.index);
            // Only presence is compared, because std::any has no equality operator.
            EXPECT_EQ(data.has_value(), c.data.has_value());
            // The hub step comes first.
            EXPECT_EQ(GuideOpen(), c.opensGuide);
            // Checked inside the callback, this sees the hub as the owner would at that moment;
            // the same check after the tap could not tell which came first.
            EXPECT_TRUE(c.opensGuide ? BarsHidden() : BarsShown());
        });
        TapRow();
        // Without this count, a callback that never ran would skip the checks inside it and go
        // unnoticed.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(GuideOpen(), c.opensGuide);
    }
}

TEST_F(LumoraRowTest, ClickWithoutCallbackOnlyWarns) {
    userData_->m_showGuideMark = true;
    // Index 0, a running guide and data never set would open the guide if a callback were present.
    // The closed guide therefore shows that the callback is looked at before the hub step.
    row_->SetIndex(0);
    // Hidden beforehand, so a click that wrongly showed the bars would be seen.
    hub_->SetPropsActive(false);
    TapRow();
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "[ClickableListItem] OnListItemClicked has not been set on object level_row"));
    EXPECT_FALSE(GuideOpen());
    EXPECT_TRUE(BarsHidden());
}

TEST_F(LumoraRowTest, WithoutAHubTheOwnerStillGetsTheClick) {
    // This takes the guide and the bars with it, as they are the hub's children, so the helpers
    // that read `hub_` must not be used in the rest of this test.
    GameObject::DestroyImmediate(hub_->GetGameObject());
    int calls = 0;
    row_->SetOnListItemClicked([&](int, const std::any&) { ++calls; });
    TapRow();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "[ClickableListItem] There is no GameScreenDialog"));
}

TEST_F(LumoraRowTest, LockedRowTakesNoClick) {
    int calls = 0;
    row_->SetOnListItemClicked([&](int, const std::any&) { ++calls; });
    row_->SetLocked(true);
    TapRow();
    row_->SetLocked(false);
    // The second tap shows that the point really hits the row. A total of one means that the
    // locked tap was ignored and the unlocked one counted.
    TapRow();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace listtest
