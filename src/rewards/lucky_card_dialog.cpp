/*
 * Deals three cards, lets the player pay for a pick with a video and turns the picked card over.
 * The deal is a chain of named delayed steps and move callbacks from LoadData to ChangeRotateMark;
 * from there Update drives the whirl and the flip frame by frame, each switched on by its own
 * flag. OnClickOpenLuckyCard starts the video and draws the prize, OnRewardVideoComplete starts
 * the flip, and the end of the flip leads to GetPrize. LoadData has to reset these flags, steps
 * and cards, since an earlier opening may have been closed midway.
 */
#include "rewards/lucky_card_dialog.h"

#include <cmath>
#include <numbers>
#include <string>

#include "ads/ads_manager.h"
#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "foundation/image_res_id.h"
#include "rewards/lucky_game_steps.h"
#include "rewards/prize_data.h"
#include "services/log_instance.h"

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr int kCardCount = 3;
constexpr float kMoveSeconds = 0.2f;
constexpr float kStepDelay = 1.0f;
constexpr float kUnlockDelay = 1.5f;

// The deal's steps, cancelled when a new deal starts so that the steps of
// an opening closed mid-deal cannot run into the next one.
constexpr const char* kDealSteps[] = {"StartComposeCard", "StartTriangle", "ChangeRotateMark", "ShowNextIcon",
                                      "ShowCloseIcon"};

}  // namespace

void LuckyCardDialog::Start() {
    AdListenerRegistry::RegisterRewardListener(AdPlacement::APD_LUCKY_CARD_PRIZE_ADS, this);
}

void LuckyCardDialog::OpenDialog() {
    ShowDialog();
    if (AdsManager* ads = AdsManager::GetInstance()) ads->RequestInterstitialAds();
    LoadData();
}

void LuckyCardDialog::LoadData() {
    // CancelInvoke goes by name, so a delayed step of the deal must be scheduled under the same
    // string that stands in kDealSteps.
    for (const char* step : kDealSteps) CancelInvoke(step);
    m_overTurnAllMark = false;
    // A flip cut short by an earlier closing does not go on in this deal.
    m_overTurnOneMark = false;
    video_.Reset();
    // The cards start the whirl a quarter turn apart: Whirl puts 0 degrees straight above the
    // centre, 90 to its right and 180 below it.
    m_angle3 = 180;
    m_angle1 = 0;
    m_angle2 = 90;
    m_isWatchedAds = false;
    luckygame::SetShown(m_closeObj, false);
    luckygame::SetShown(m_btnNextObj, false);
    m_prizeDatas = PrizeData::GetRandomPrizebyNum(kCardCount);
    if (ResourceManager* resources = ResourceManager::GetInstance(); resources && m_titleBgImg)
        m_titleBgImg->SetSprite(resources->GetImageResource(GameConstants::ImageResId::UI_COOL_COOLBG));

    // The rest places and width are taken once: a later opening may find the
    // cards mid-whirl or a flip's last, overshot width.
    const bool first = m_cardPositions.empty();
    if (first && CardRect(0)) m_cardWidth = CardRect(0)->SizeDelta().x;
    for (int i = 0; i < static_cast<int>(m_cardObjs.size()); ++i) {
        engine::RectTransform* rect = CardRect(i);
        if (!rect) continue;
        if (first) m_cardPositions.push_back(rect->LocalPosition());
        else if (i < static_cast<int>(m_cardPositions.size())) rect->SetLocalPosition(m_cardPositions[i]);
        // A move left from an earlier deal would otherwise go on pulling the card off its rest
        // place.
        luckygame::StopMoving(m_cardObjs[i]);
        SetCardWidth(i, m_cardWidth);
        ShowBack(i);
        SetChild(i, 2, false);
        SetCardButtonOn(i, false);
    }
    luckygame::SetShown(m_chooseTextObj, false);
    // Lifts the lock of an earlier pick. The cards still cannot be picked, as the loop above
    // switched their buttons off one by one until the whirl ends.
    ChangeBtnInteractable(true);
    Invoke("StartComposeCard", [this] { StartComposeCard(); }, kStepDelay);
    m_halfTurnMark = false;
    m_rotateMark = false;
}

// ---- The deal ----

void LuckyCardDialog::StartComposeCard() {
    if (m_cardObjs.size() < kCardCount || !m_cardObjs[1]) return;
    const Vec3 middle = m_cardObjs[1]->GetTransform()->Position();
    engine::Ref<LuckyCardDialog> self(this);
    luckygame::MoveTo(m_cardObjs[0], middle, kMoveSeconds);
    // Card 1 is the meeting place and does not move. Only the move of card 2 carries the callback,
    // so the chain goes on once. The callback holds a Ref and tests it, as it runs after this call
    // has returned.
    luckygame::MoveTo(m_cardObjs[2], middle, kMoveSeconds, [self] {
        if (self) self->OnComposeComplete();
    });
}

void LuckyCardDialog::OnComposeComplete() { Invoke("StartTriangle", [this] { StartTriangle(); }, kStepDelay); }

void LuckyCardDialog::StartTriangle() {
    if (!m_centreTrs || m_triangleTargets.size() < kCardCount || !m_triangleTargets[1]) return;
    // The whirl's circle is twice as wide as the triangle measured at target 1: a target 150 units
    // from the centre gives a radius of 300.
    m_rotateRadius = 2 * Vec3::Distance(m_centreTrs->Position(), m_triangleTargets[1]->Position());
    engine::Ref<LuckyCardDialog> self(this);
    for (int i = 0; i < kCardCount && i < static_cast<int>(m_cardObjs.size()); ++i) {
        if (!m_triangleTargets[i]) continue;
        luckygame::MoveTo(m_cardObjs[i], m_triangleTargets[i]->Position(), kMoveSeconds, [self] {
            if (self) self->OnTriangleMoveComplete();
        });
    }
}

// Runs once for each card that arrives, up to three times in a deal. The repeats store the same
// centre and ask again for a step that only sets a flag.
void LuckyCardDialog::OnTriangleMoveComplete() {
    if (m_centreTrs) {
        const Vec3 centre = m_centreTrs->Position();
        m_rotateCentre = {centre.x, centre.y};
    }
    Invoke("ChangeRotateMark", [this] { ChangeRotateMark(); }, kStepDelay);
}

void LuckyCardDialog::Whirl(int card, float& angle) {
    // The angle grows even when the card is missing. StartRotateCard ends the whirl by m_angle1,
    // so the deal would not settle if a missing card 0 returned before this line.
    angle += m_rotateSpeed * engine::Time::DeltaTime();
    if (card >= static_cast<int>(m_cardObjs.size()) || !m_cardObjs[card]) return;
    engine::Transform* t = m_cardObjs[card]->GetTransform();
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    t->SetPosition({m_rotateCentre.x + std::sin(radians) * m_rotateRadius,
                    m_rotateCentre.y + std::cos(radians) * m_rotateRadius, t->Position().z});
}

void LuckyCardDialog::StartRotateCard() {
    if (!m_rotateMark) return;
    StartRotate1();
    StartRotate2();
    StartRotate3();
    // m_angle1 starts at 0, so it measures the turns made: with m_rotateTurns at 1 and a speed of
    // 180 degrees a second, the whirl ends after about 2 seconds.
    if (m_angle1 < 360.0f * m_rotateTurns) return;
    m_rotateMark = false;
    luckygame::SetShown(m_chooseTextObj, true);
    UserDataContainer* user = UserDataContainer::Instance();
    if (user && user->m_nextLevelMark) Invoke("ShowNextIcon", [this] { ShowNextIcon(); }, kStepDelay);
    else Invoke("ShowCloseIcon", [this] { ShowCloseIcon(); }, kStepDelay);
    for (int i = 0; i < static_cast<int>(m_cardObjs.size()); ++i) {
        if (engine::RectTransform* rect = CardRect(i); rect && i < static_cast<int>(m_cardPositions.size()))
            rect->SetLocalPosition(m_cardPositions[i]);
        SetChild(i, 2, true);
        SetCardButtonOn(i, true);
    }
}

// ---- Picking and the flip ----

void LuckyCardDialog::OnClickOpenLuckyCard(int index) {
    if (index < 0 || index >= static_cast<int>(m_cardObjs.size()) || m_prizeDatas.empty()) return;
    AdsManager* ads = AdsManager::GetInstance();
    if (!ads || !ads->ShowRewardVideoAds(AdPlacement::APD_LUCKY_CARD_PRIZE_ADS)) {
        LogInstance::Log("luckyCard_ads_error", 1);
        return;
    }
    LogInstance::Log("luckyCard_ads_success", 1);
    video_.Started();
    ChangeBtnInteractable(false);
    m_selectIndex = index;
    m_turnTime = 0;
    m_overTurnOneMark = false;
    m_halfTurnMark = false;
    SetCardButtonOn(index, false);

    // The prize is drawn and written on the card before the reward arrives. Children 0 and 1 stay
    // hidden until ShowFace, so the player does not see it early.
    m_prizeIndex = engine::Random::Range(0, static_cast<int>(m_prizeDatas.size()));
    const DataStruct::PropsData& prize = m_prizeDatas[m_prizeIndex];
    GameObject* card = m_cardObjs[index].Get();
    if (card && card->GetTransform()->ChildCount() >= 3) {
        // Prize ids count from 1 and sprites from 0: id 3 takes sprite 2, while id 0 gives -1 and
        // leaves the picture as it was.
        const int sprite = prize.m_id - 1;
        if (auto* picture = card->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Image>();
            picture && sprite >= 0 && sprite < static_cast<int>(m_coinOrPropsSprites.size()))
            picture->SetSprite(m_coinOrPropsSprites[sprite]);
        if (auto* amount = card->GetTransform()->GetChild(1)->GetGameObject()->GetComponent<engine::Text>())
            amount->SetText("x" + std::to_string(prize.m_count));
    }
    SetChild(index, 2, false);
}

void LuckyCardDialog::OnRewardVideoComplete(AdPlacement placement) {
    if (placement != AdPlacement::APD_LUCKY_CARD_PRIZE_ADS || !video_.Paid()) return;
    // A reward may come after the close that freed the controls.
    ChangeBtnInteractable(false);
    SetCardButtonOn(m_selectIndex, false);
    SetChild(m_selectIndex, 2, false);
    m_overTurnOneMark = true;
    m_isWatchedAds = true;
}

void LuckyCardDialog::OnVideoClosedUnpaid() {
    // A running flip means the reward has been paid, so the card must not become pickable again.
    if (m_overTurnOneMark) return;
    SetCardButtonOn(m_selectIndex, true);
    SetChild(m_selectIndex, 2, true);
    ChangeBtnInteractable(true);
}

void LuckyCardDialog::OverTurnCardOne() {
    if (!m_overTurnOneMark) return;
    m_turnTime += engine::Time::DeltaTime();
    // The first half shrinks the width from rest, the second grows it from 0. At a rest width of
    // 200 and a speed of 500, each half takes about 0.4 seconds; 0.1 seconds in, the card is 150
    // wide.
    float w = m_halfTurnMark ? m_turnTime * m_turnSpeed : m_cardWidth - m_turnTime * m_turnSpeed;
    SetCardWidth(m_selectIndex, w);
    if (m_halfTurnMark && w >= m_cardWidth) {
        m_overTurnOneMark = false;
        Invoke("GetPrize", [this] { GetPrize(); }, kStepDelay);
        w = m_cardWidth;
    }
    // At a width of 1 or less the card looks edge on, so the face is swapped in here without a
    // visible jump, and the clock restarts for the growing half.
    if (w <= 1 && !m_halfTurnMark) {
        ShowFace(m_selectIndex);
        m_halfTurnMark = true;
        m_turnTime = 0;
    }
}

void LuckyCardDialog::GetPrize() {
    if (!luckygame::HandOver(m_prizeDatas, m_prizeIndex)) return;
    // The controls come back 1.5 seconds after the handover. The opened card stays out of reach
    // even then, since its own button was switched off at the pick.
    Invoke("ChangeBtnInteractable", [this] { ChangeBtnInteractable(true); }, kUnlockDelay);
}

void LuckyCardDialog::OverTurnCardAll() {
    if (!m_overTurnAllMark) return;
    m_turnTime += engine::Time::DeltaTime();
    float w = 0;
    for (int i = 0; i < static_cast<int>(m_cardObjs.size()); ++i) {
        if (!m_overTurnAllMark) {
            SetCardWidth(i, m_cardWidth);
            continue;
        }
        w = m_halfTurnMark ? m_turnTime * m_turnSpeed : m_cardWidth - m_turnTime * m_turnSpeed;
        SetCardWidth(i, w);
        if (m_halfTurnMark && w >= m_cardWidth) {
            Invoke("StartComposeCard", [this] { StartComposeCard(); }, kStepDelay);
            m_overTurnAllMark = false;
            m_halfTurnMark = false;
        }
    }
    if (w <= 1 && !m_halfTurnMark && m_overTurnAllMark) {
        for (int i = 0; i < static_cast<int>(m_cardObjs.size()); ++i) ShowBack(i);
        m_halfTurnMark = true;
        m_turnTime = 0;
    }
}

void LuckyCardDialog::Update() {
    OverTurnCardAll();
    StartRotateCard();
    OverTurnCardOne();
    if (video_.EndedUnpaid()) OnVideoClosedUnpaid();
}

// ---- Controls and leaving ----

void LuckyCardDialog::ChangeBtnInteractable(bool interactable) {
    luckygame::SetInteractable(m_closeObj, interactable);
    luckygame::SetInteractable(m_btnNextObj, interactable);
    for (const auto& card : m_cardObjs) luckygame::SetInteractable(card, interactable);
}

void LuckyCardDialog::ShowCloseIcon() { luckygame::SetShown(m_closeObj, true); }
void LuckyCardDialog::ShowNextIcon() { luckygame::SetShown(m_btnNextObj, true); }

// m_isWatchedAds turns true with the first paid card of an opening, not with a mere pick.
void LuckyCardDialog::OnClickClose() { luckygame::Leave(*this, m_isWatchedAds, "luckyCard"); }
void LuckyCardDialog::OnClickNext() { luckygame::LeaveForNext(*this, m_isWatchedAds, "luckyCard"); }

// ---- Card parts ----

engine::RectTransform* LuckyCardDialog::CardRect(int card) const {
    // Null stands for an index out of range, a missing card or a transform that is not a
    // RectTransform, so callers test the result before use.
    if (card < 0 || card >= static_cast<int>(m_cardObjs.size()) || !m_cardObjs[card]) return nullptr;
    return dynamic_cast<engine::RectTransform*>(m_cardObjs[card]->GetTransform());
}

engine::Image* LuckyCardDialog::CardImage(int card) const {
    if (card < 0 || card >= static_cast<int>(m_cardObjs.size()) || !m_cardObjs[card]) return nullptr;
    return m_cardObjs[card]->GetComponent<engine::Image>();
}

void LuckyCardDialog::SetCardWidth(int card, float width) {
    // Only x changes; the kept height makes the narrowing look like a turn about the upright axis.
    if (engine::RectTransform* rect = CardRect(card)) rect->SetSizeDelta({width, rect->SizeDelta().y});
}

void LuckyCardDialog::ShowFace(int card) {
    if (engine::Image* image = CardImage(card); image && !m_cardSprites.empty()) image->SetSprite(m_cardSprites[0]);
    SetChild(card, 0, true);
    SetChild(card, 1, true);
    SetChild(card, 2, false);
}

void LuckyCardDialog::ShowBack(int card) {
    if (engine::Image* image = CardImage(card); image && m_cardSprites.size() > 1) image->SetSprite(m_cardSprites[1]);
    SetChild(card, 0, false);
    SetChild(card, 1, false);
}

void LuckyCardDialog::SetCardButtonOn(int card, bool on) {
    if (card >= 0 && card < static_cast<int>(m_cardObjs.size())) luckygame::SetButtonOn(m_cardObjs[card], on);
}

void LuckyCardDialog::SetChild(int card, int child, bool shown) const {
    if (card < 0 || card >= static_cast<int>(m_cardObjs.size()) || !m_cardObjs[card]) return;
    engine::Transform* t = m_cardObjs[card]->GetTransform();
    if (child < static_cast<int>(t->ChildCount())) t->GetChild(child)->GetGameObject()->SetActive(shown);
}
