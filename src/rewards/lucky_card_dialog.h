#pragma once
// LuckyCardDialog: the lucky card game after a level. Three prizes of
// distinct slots of the prize table, three cards dealt face down with a
// short show (gather, fan out to a triangle, whirl, settle); each card opens
// for one rewarded video, turns over in a width flip and hands its prize to
// the grant dialog.

#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "rewards/lucky_game_dialog.h"

class LuckyCardDialog : public LuckyGameDialog {
    ENGINE_COMPONENT(LuckyCardDialog)

public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    void OpenDialog();
    void LoadData();

    // The deal.
    void StartComposeCard();
    void OnComposeComplete();
    void StartTriangle();
    void OnTriangleMoveComplete();
    void ChangeRotateMark() { m_rotateMark = true; }
    void StartRotateCard();
    void StartRotate1() { Whirl(0, m_angle1); }
    void StartRotate2() { Whirl(1, m_angle2); }
    void StartRotate3() { Whirl(2, m_angle3); }

    void OnClickOpenLuckyCard(int index);
    void OnRewardVideoComplete(AdPlacement placement) override;
    void OverTurnCardOne();
    void GetPrize();
    // The all-cards flip: turns every card face down again; nothing offers it.
    void StartOverTurn() { m_overTurnAllMark = true; }
    void OverTurnCardAll();

    // Locks or frees the close icon, the Next button and every card's button.
    void ChangeBtnInteractable(bool interactable);
    void ShowCloseIcon();
    void ShowNextIcon();
    void OnClickClose();
    void OnClickNext();

    // Set in the scene.
    std::vector<SpritePtr> m_coinOrPropsSprites;  // by prize id - 1
    std::vector<engine::Ref<engine::GameObject>> m_cardObjs;
    std::vector<SpritePtr> m_cardSprites;  // 0 the face, 1 the back
    engine::Ref<engine::RectTransform> m_centreTrs;

    // Run time.
    std::vector<engine::Vec3> m_cardPositions;  // each card's place at rest
    bool m_overTurnAllMark = false;
    bool m_overTurnOneMark = false;
    bool m_halfTurnMark = false;
    float m_turnTime = 0;
    float m_turnSpeed = 500;
    float m_cardWidth = 0;  // a card's width at rest
    bool m_rotateMark = false;
    engine::Vec2 m_rotateCentre{};
    float m_rotateSpeed = 180;
    float m_rotateRadius = 0;
    int m_rotateTurns = 1;
    float m_angle1 = 0, m_angle2 = 90, m_angle3 = 180;

protected:
    void Start() override;
    void Update() override;

private:
    void Whirl(int card, float& angle);
    engine::RectTransform* CardRect(int card) const;
    engine::Image* CardImage(int card) const;
    void SetCardWidth(int card, float width);
    void ShowFace(int card);
    void ShowBack(int card);
    void SetCardButtonOn(int card, bool on);
    void SetChild(int card, int child, bool shown) const;
    // The video of a pick closed unpaid: the card stays face down and may be
    // picked again, and the controls come back.
    void OnVideoClosedUnpaid();
};
