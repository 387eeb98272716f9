// The framework's clickable list row: a tap reports (Index, Data) as they
// stand at the moment of the tap, a missing callback or button is reported,
// and a copy of a started row clicks once, as itself.

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "ui/list_fixture.h"
#include "ui/qev_clickable_list_item.h"

namespace listtest {
namespace {

class ClickRowTest : public ListTest {
protected:
    // An active row below the scroll view, its corner at (70, 20).
    GameObject* MakeRow(const char* name, bool withButton = true) {
        GameObject* row = CreateUIObject(name, canvas_);
        RectTransform* rt = RectOf(row);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({70, 20});
        rt->SetSizeDelta({400, 100});
        row->AddComponent<Image>();
        if (withButton) row->AddComponent<Button>();
        return row;
    }
    static constexpr Vec2 kRowCentre{270, 70};

    std::vector<std::pair<int, std::string>> clicks_;
    Qev::ClickableListItem::ClickCallback Recorder() {
        return [this](int index, const std::any& data) {
            const std::string* text = std::any_cast<std::string>(&data);
            clicks_.emplace_back(index, text ? *text : "<empty>");
        };
    }
};

TEST_F(ClickRowTest, TapReportsTheIndexAndDataItHoldsAtThatMoment) {
    auto* item = MakeRow("row")->AddComponent<Qev::ClickableListItem>();
    item->SetIndex(4);
    item->SetData(std::string("pack"));
    item->SetOnListItemClicked(Recorder());
    Frame();
    Tap(kRowCentre);

    // A pooled row given another row reports that one.
    item->SetIndex(9);
    item->SetData(std::any{});
    Tap(kRowCentre);
    EXPECT_EQ(clicks_, (std::vector<std::pair<int, std::string>>{{4, "pack"}, {9, "<empty>"}}));
}

TEST_F(ClickRowTest, TapWithoutCallbackIsReportedWithTheObjectName) {
    MakeRow("level_row")->AddComponent<Qev::ClickableListItem>();
    Frame();
    Tap(kRowCentre);
    EXPECT_EQ(log_.Count(LogLevel::Warning,
                         "[ClickableListItem] OnListItemClicked has not been set on object level_row"),
              1);
}

TEST_F(ClickRowTest, RowWithoutButtonIsReportedWhenItStartsAndNeverClicks) {
    auto* item = MakeRow("bare", false)->AddComponent<Qev::ClickableListItem>();
    item->SetOnListItemClicked(Recorder());
    Frame();
    EXPECT_TRUE(log_.Has(LogLevel::Error, "[ClickableListItem] There is no Button component on this GameObject."));
    // A button added later is not wired: the row is wired once, at its start.
    item->GetGameObject()->AddComponent<Button>();
    Tap(kRowCentre);
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(ClickRowTest, CopyOfAStartedRowClicksOnceAsItself) {
    auto* original = MakeRow("original")->AddComponent<Qev::ClickableListItem>();
    original->SetOnListItemClicked(Recorder());
    original->SetIndex(1);
    Frame();

    GameObject* copyObject = GameObject::Instantiate(original->GetGameObject(), canvas_);
    RectOf(copyObject)->SetAnchoredPosition({70, 760});  // above the scroll view
    auto* copy = copyObject->GetComponent<Qev::ClickableListItem>();
    copy->SetIndex(2);
    Frame();

    Tap({270, 810});
    Tap(kRowCentre);
    EXPECT_EQ(clicks_, (std::vector<std::pair<int, std::string>>{{2, "<empty>"}, {1, "<empty>"}}));
}

}  // namespace
}  // namespace listtest
