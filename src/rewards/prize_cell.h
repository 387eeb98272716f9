#pragma once
// The prize cell the grant and claim dialogs share: the prize's picture on
// the cell, the count label on child 0, the discount badge on child 1 with
// its label on the badge's child 0.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "foundation/data_struct.h"

namespace prize_cell {

using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

constexpr int kCoinsId = 4;
constexpr float kNoDiscount = -1;

// `count` coins, with no discount.
DataStruct::PropsData Coins(int count);
// The second prize of a grant that has only one.
DataStruct::PropsData NoPrize();

// A prize counts as a second one unless it is missing or has id -1.
bool IsPrize(const DataStruct::PropsData* prize);

// "50" for 5.0, "7.5" for 7.5: no trailing zeros.
std::string Plain(float value);

// Fills `cell` with `prize`, its picture `sprites[id - 1]`: "x <count>",
// or "<minutes>min" with the badge "<discount x 10>%" for a discounted
// booster. An id without a picture hides the picture.
void Fill(engine::GameObject* cell, const DataStruct::PropsData& prize, const Sprites& sprites);

// Switches the one- or the two-prize layout on, the other off.
void ShowLayout(const engine::Ref<engine::GameObject>& one, const engine::Ref<engine::GameObject>& two, bool twoPrizes);

void SetUsable(const engine::Ref<engine::GameObject>& buttonObject, bool usable);

}  // namespace prize_cell
