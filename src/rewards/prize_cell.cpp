/*
 * Builds the special prize records and draws a prize into a cell's picture, label and badge. Fill
 * decides once whether the prize counts as discounted, and both the label and the badge follow
 * that decision. Cell parts that are absent are passed over, so a layout without a badge still
 * gets its label.
 */
#include "rewards/prize_cell.h"

#include <cstdio>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace prize_cell {

DataStruct::PropsData Coins(int count) {
    DataStruct::PropsData coins;
    coins.m_id = kCoinsId;
    coins.m_count = count;
    coins.m_discount = kNoDiscount;
    return coins;
}

DataStruct::PropsData NoPrize() {
    DataStruct::PropsData none;
    none.m_id = -1;
    return none;
}

bool IsPrize(const DataStruct::PropsData* prize) { return prize && prize->m_id != -1; }

// Six significant digits are kept, so 30.0 gives "30" and 7.5 gives "7.5"; from a million up the
// text turns to exponent form.
std::string Plain(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

namespace {

void SetText(engine::GameObject* go, const std::string& text) {
    if (auto* label = go ? go->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

}  // namespace

void Fill(engine::GameObject* cell, const DataStruct::PropsData& prize, const Sprites& sprites) {
    if (!cell) return;
    if (auto* picture = cell->GetComponent<engine::Image>()) {
        // Prize ids start at 1 and sprites at 0: id 4 takes sprites[3]. Id 0, id -1 and ids past
        // the list count as unknown.
        const bool known = prize.m_id >= 1 && prize.m_id <= static_cast<int>(sprites.size());
        picture->SetSprite(known ? sprites[prize.m_id - 1] : nullptr);
        picture->SetEnabled(known);
    }
    // Coins show a count even if their record carries a discount.
    const bool discounted = prize.m_discount != kNoDiscount && prize.m_id != kCoinsId;
    SetText(cell->Child(0), discounted ? Plain(prize.m_discountTimeCount) + "min" : "x " + std::to_string(prize.m_count));
    engine::GameObject* badge = cell->Child(1);
    if (!badge) return;
    // Set both ways, so a cell filled a second time does not keep the badge of its former prize.
    badge->SetActive(discounted);
    if (discounted) SetText(badge->Child(0), Plain(prize.m_discount * 10) + "%");
}

void ShowLayout(const engine::Ref<engine::GameObject>& one, const engine::Ref<engine::GameObject>& two, bool twoPrizes) {
    if (one) one->SetActive(!twoPrizes);
    if (two) two->SetActive(twoPrizes);
}

void SetUsable(const engine::Ref<engine::GameObject>& buttonObject, bool usable) {
    if (auto* button = buttonObject ? buttonObject->GetComponent<engine::Button>() : nullptr)
        button->interactable = usable;
}

}  // namespace prize_cell
