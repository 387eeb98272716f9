// GameScreenDialog, its second half: the props bar of the puzzle screen
// (the three hint buttons with their counts, prices and timed discounts),
// the idle props tip and the gift box.

#include <cmath>
#include <cstdio>

#include "ads/ad_show_facade.h"
#include "economy/props_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "puzzle/game_controller.h"
#include "screens/ui_controller.h"
#include "shell/game_screen_dialog.h"
#include "ui/dialog_manager.h"

namespace {

using HintKind = GameConstants::HintKind;
using Mode = GameScreenDialog::PropsBtnShowMode;

constexpr int kPriceLook = 0, kCountLook = 1, kTimerLook = 2;
constexpr float kNoDiscount = -1;
// Longer windows than this are bad data; capped so the end stays a date.
constexpr double kMaxDiscountMinutes = 10.0 * 366 * 24 * 60;

// One hint kind as the hub sees it: its button, its record, its countdown
// and its prices in the puzzle core.
struct PropsKind {
    HintKind kind;
    engine::Ref<engine::GameObject>& button;
    DataStruct::PropsData*& record;
    bool& timerMark;
    DataStruct::DateTime& end;
    int GameController::*price;
    int GameController::*basePrice;
    void (GameController::*initPrize)();
};

PropsKind Hint(GameScreenDialog& hub) {
    return {HintKind::HINT, hub.m_hintBtnObj, hub.m_hintPropsData, hub.m_hintTimerMark, hub.m_hintDiscountEnd,
            &GameController::CoinCostPerHint, &GameController::CoinCostPerHint_s, &GameController::InitPerHintPrize};
}
PropsKind Multi(GameScreenDialog& hub) {
    return {HintKind::HINT_MULTI, hub.m_hintMultiBtnObj, hub.m_hintMultiPropsData, hub.m_hintMultiTimerMark,
            hub.m_hintMultiDiscountEnd, &GameController::CoinCostPerMultiHint, &GameController::CoinCostPerMultiHint_s,
            &GameController::InitPerMultiHintPrize};
}
PropsKind Target(GameScreenDialog& hub) {
    return {HintKind::HINT_TARGET, hub.m_hintTargetBtnObj, hub.m_hintTargetPropsData, hub.m_hintTargetTimerMark,
            hub.m_hintTargetDiscountEnd, &GameController::CoinCostPerTargetHint,
            &GameController::CoinCostPerTargetHint_s, &GameController::InitPerTargetHintPrize};
}

void Activate(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void ShowLook(engine::GameObject* look, bool shown) {
    if (look) look->SetActive(shown);
}

// The text a look carries, on the look itself or below it.
engine::Text* TextOf(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* text = go->GetComponent<engine::Text>()) return text;
    return go->GetComponentInChildren<engine::Text>(true);
}

// Local date and time as a count of milliseconds, compared and added
// without any zone: the discount's start and now are both local.
int64_t WallMs(const DataStruct::DateTime& t) { return engine::Clock::ToUtcMs(t, 0); }
DataStruct::DateTime FromWallMs(int64_t ms) { return engine::Clock::FromUtcMs(ms, 0); }

DataStruct::DateTime DiscountEnd(const DataStruct::PropsData& record) {
    double minutes = record.m_discountTimeCount;
    if (!(minutes > 0)) minutes = 0;  // NaN too
    if (minutes > kMaxDiscountMinutes) minutes = kMaxDiscountMinutes;
    return FromWallMs(WallMs(record.m_discountTime_s) + std::llround(minutes * 60'000.0));
}

// The table's price times the discount in tenths, cut to whole coins.
int DiscountedPrice(int basePrice, float discount) {
    const float factor = discount / 10.0f;
    const int price = static_cast<int>(factor * static_cast<float>(basePrice));
    return price < 0 ? 0 : price;
}

void UpdateCoinUI() {
    if (UIController* ui = UIController::Instance()) ui->UpdateCoinUI();
}

std::string TwoDigits(int64_t part) {
    if (part < 0) return "00";
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(part));
    return text;
}

}  // namespace

// ---- Hint buttons ----

void GameScreenDialog::ShowPropsBtnUI() {
    GameController* game = GameController::Instance();
    for (PropsKind props : {Hint(*this), Multi(*this), Target(*this)}) {
        DataStruct::PropsData* record = PropsController::SelectPropsData(props.kind);
        props.record = record;
        engine::GameObject* button = props.button.Get();
        if (!record) {
            engine::Log::Warning("[GameScreenDialog] No booster record of hint kind " +
                                 std::to_string(static_cast<int>(props.kind)) + "; its button shows the price.");
            SetPropsBtnState(button, Mode::SHOW_COIN);
            continue;
        }
        if (record->m_count > 0) {
            m_propsShowNum = record->m_count;
            SetPropsBtnState(button, Mode::SHOW_NUM);
        } else {
            SetPropsBtnState(button, Mode::SHOW_COIN);
        }
        if (record->m_discount == kNoDiscount) continue;
        // Every kind's window starts when its button first shows it.
        if (!record->m_timerMark) {
            record->m_discountTime_s = engine::Clock::LocalNow();
            record->m_timerMark = true;
            PropsController::UpdatePropsData(*record);
        }
        // A hint the table does not price stays unbuyable.
        if (game && game->*props.basePrice >= 0)
            game->*props.price = DiscountedPrice(game->*props.basePrice, record->m_discount);
        props.timerMark = true;
        SetPropsBtnState(button, Mode::SHOW_TIME);
    }
    UpdateCoinUI();
}

void GameScreenDialog::SetPropsBtnState(engine::GameObject* button, PropsBtnShowMode mode) {
    if (!button) return;
    engine::GameObject* price = button->Child(kPriceLook);
    engine::GameObject* count = button->Child(kCountLook);
    engine::GameObject* timer = button->Child(kTimerLook);
    switch (mode) {
        case Mode::SHOW_NUM:
            ShowLook(price, false);
            ShowLook(count, true);
            if (auto* text = TextOf(count ? count->Child(0) : nullptr))
                text->SetText("x" + std::to_string(m_propsShowNum));
            ShowLook(timer, false);
            break;
        case Mode::SHOW_COIN:
            ShowLook(price, true);
            ShowLook(count, false);
            ShowLook(timer, false);
            break;
        case Mode::SHOW_TIME: ShowLook(timer, true); break;
        default: break;
    }
}

void GameScreenDialog::UpdateDiscountTimers() {
    for (PropsKind props : {Hint(*this), Target(*this), Multi(*this)}) {
        if (!props.timerMark) continue;
        DataStruct::PropsData* record = props.record;
        if (!record) {
            props.timerMark = false;
            continue;
        }
        const DataStruct::DateTime now = engine::Clock::LocalNow();
        // A clock set back before the start would show more than the whole
        // window; the window starts again from now instead.
        if (WallMs(record->m_discountTime_s) > WallMs(now)) {
            record->m_discountTime_s = now;
            PropsController::UpdatePropsData(*record);
        }
        props.end = DiscountEnd(*record);
        engine::GameObject* timer = props.button ? props.button->Child(kTimerLook) : nullptr;
        if (auto* text = TextOf(timer)) text->SetText(FormatTimeLeft(props.end));
        if (WallMs(now) < WallMs(props.end)) continue;

        props.timerMark = false;
        ShowLook(timer, false);
        record->m_discount = kNoDiscount;
        record->m_discountTimeCount = 0;
        record->m_timerMark = false;
        PropsController::UpdatePropsData(*record);
        if (GameController* game = GameController::Instance()) (game->*props.initPrize)();
        UpdateCoinUI();
    }
}

std::string GameScreenDialog::FormatTimeLeft(const DataStruct::DateTime& end) const {
    const int64_t seconds = (WallMs(end) - WallMs(engine::Clock::LocalNow())) / 1000;
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

void GameScreenDialog::SetPropsActive(bool active) {
    Activate(m_topBarContainerObj, active);
    Activate(m_coinsContainerObj, active);
    for (auto& props : m_propsObjs) Activate(props, active);
    Activate(m_extraWordsObj, active);
}

// ---- Idle props tip ----

void GameScreenDialog::UpdateIdlePropsTip() {
    if (HasShownDialog()) {
        m_tipShowMark = false;
        return;
    }
    if (!m_tipShowMark || m_propsEffectPlaying) return;
    if (m_startTipTimerMark) {
        m_tipTimer += engine::Time::DeltaTime();
        if (m_tipTimer >= kIdleTipSeconds) StartPropsEffect();
    } else {
        m_tipTimer = 0;
        m_startTipTimerMark = true;
    }
    if (m_wordErrorNummer >= kWrongWordsForTip) StartPropsEffect();
}

void GameScreenDialog::StartPropsEffect() {
    // The last entry never pulses: the scene puts there the one props
    // button with nothing to buy (the shuffle).
    const int n = static_cast<int>(m_propsObjs.size());
    if (n < 2) return;
    const int id = engine::Random::Range(1, n);
    m_propsEffextId = id;
    engine::GameObject* props = m_propsObjs[static_cast<size_t>(id - 1)].Get();
    auto* button = props ? props->GetComponent<engine::Button>() : nullptr;
    // Not on screen or not pressable now: tried again next frame.
    if (!button || !button->IsActiveAndEnabled()) return;
    auto* animator = props->GetComponent<veltra::AnimationController>();
    if (!animator) return;
    m_propsEffectAnimator = animator;
    animator->speed = 1;
    animator->SetEnabled(true);
    m_tipShowMark = false;
    m_tipTimer = 0;
    m_wordErrorNummer = 0;
    m_propsEffectPlaying = true;
}

void GameScreenDialog::StopPropsEffect() {
    veltra::AnimationController* animator = m_propsEffectAnimator.Get();
    // A level start forgets which button pulses; the pulse still ends here.
    if (!m_propsEffectPlaying && !(animator && animator->Enabled())) return;
    if (animator) {
        animator->SetEnabled(false);
        animator->speed = 0;
        animator->GetTransform()->SetLocalScale({1, 1, 1});
    }
    const size_t index = static_cast<size_t>(m_propsEffextId - 1);
    if (m_propsEffextId >= 1 && index < m_propsObjs.size() && m_propsObjs[index])
        m_propsObjs[index]->GetTransform()->SetLocalScale({1, 1, 1});
    m_tipTimer = 0;
    m_tipShowMark = true;
    m_propsEffextId = -1;
    m_propsEffectPlaying = false;
}

// ---- Gift box ----

void GameScreenDialog::UpdateGiftBoxTimer() {
    if (m_gifBoxShowMark) return;
    m_gifBoxTimer += engine::Time::DeltaTime();
    if (m_gifBoxTimer < m_gifBoxInterval) return;
    // Not yet: asked again next frame.
    GameController* game = GameController::Instance();
    if (!AdShowFacade::GetInstance()->CanShowGiftBox(game ? game->LastCompletedLevelNumber() : 0)) return;
    Activate(m_gifBoxObj, true);
    m_gifBoxShowMark = true;
    m_gifBoxTimer = 0.0f;
}

void GameScreenDialog::OnClickGifBox() {
    DialogManager::WithInstance("opening the gift box", [](DialogManager& dialogs) {
        dialogs.OpenGiftBoxDialog(AdPlacement::APD_GET_GOLD_RANDOM_ADS);
    });
    Activate(m_gifBoxObj, false);
}

void GameScreenDialog::OnGiftBoxDeclined() {
    m_gifBoxShowMark = false;
    m_gifBoxTimer = 0.0f;
}
