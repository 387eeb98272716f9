#pragma once
// GcMapDialog: the second mode's map: one page per category with its path
// of nodes, the bee on the player's place, the hearts with their regain
// countdown, the coins, and the way back home.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data_struct.h"
#include "foundation/t_single_behaviour.h"
#include "shell/hub_dialog.h"

class CopyLevel;

class GcMapDialog : public TSingleBehaviour<GcMapDialog> {
    ENGINE_COMPONENT(GcMapDialog)

public:
    // Lays the map out and places or flies the bee.
    void LoadData();
    // Steps of LoadData.
    void LoadUI();
    void SetCurtainInfo();
    void LoadCategoryInfo(int category);
    void InitCopyData();
    void SetStartHeartNum();
    void ShowHeartInfo();
    void SetLevelBtnEnabled();
    void ButterMove(engine::GameObject* from, engine::GameObject* to);
    // The node under the bee; also the bee's button.
    void SelectBeeNode();

    void OnClickAddHeart();
    void OnClickBtnLeft();
    void OnClickBtnRight();
    // Leaves the mode for the home screen.
    void OnClickBack();
    void CloseDialog();
    // Counts the coin text from `from` to `to` over `seconds`.
    void SetGcConsTextEffect(int from, int to, float seconds);

    bool Shown() const;

    // Set in the scene.
    engine::Ref<engine::Image> m_mapBgImgObj;
    // Child 0 / child 0 the count, child 1 the countdown or "Max", child 2 the add-heart button.
    engine::Ref<engine::GameObject> m_heartObj;
    engine::Ref<engine::Text> m_coinsNumext;
    engine::Ref<engine::GameObject> m_categortyObjs;  // child k: the page of category k + 1
    engine::Ref<engine::GameObject> m_curtainObj;     // child 0 marks a category not yet open
    engine::Ref<engine::GameObject> m_catetipObj;     // child 0: the category on view as a text
    engine::Ref<engine::GameObject> m_beePrfb;        // has a button
    engine::Ref<engine::GameObject> m_startPosObj;
    engine::Ref<engine::GameObject> m_lockTipDialog;  // carries GcLockTipDialog
    engine::Ref<engine::GameObject> m_backBtnObj;     // the map's own back button
    engine::Ref<engine::GameObject> m_btnLeftObj;     // "<": the page before
    engine::Ref<engine::GameObject> m_btnRightObj;    // ">": the page after, or why it is shut

    // Set by the page on view.
    engine::Ref<engine::GameObject> m_parentObj;
    std::vector<engine::Ref<engine::GameObject>> m_levelObjs;  // node k holds place count - k

    // Minutes and seconds to the next heart, as the countdown shows them.
    std::string m_heartTimeText;
    float m_beeMoveSeconds = 2;
    engine::Ref<engine::GameObject> m_beeObj;
    bool m_cateDoneMark = false;
    engine::Ref<engine::GameObject> m_beeFromObj;
    engine::Ref<engine::GameObject> m_beeTargetObj;
    bool m_heartTimerOn = false;
    DataStruct::DateTime m_nextHeartTime;

protected:
    void Update() override;

private:
    // The game's and the map's back buttons together.
    void SetBackEnabled(bool enabled);
    // Lays out the page on view again after "<" or ">": the bee is put on
    // its node and acts only when tapped.
    void TurnPage();
    void ShowPageButtons();
    // The category on view has had its final prize taken.
    bool PageDone() const;
    void SetBeeButton(bool enabled);
    void OnBeeMoveEnd();
    void UpdateHeartTimer();
    void ShowMap();
    void OpenLockTip(int openLevel);
    // The category row on view, or none when the table lacks it.
    const DataStruct::CategoryItemInfo* CategoryRow() const;
    bool pageReady_ = false;
    bool m_turningPage = false;
};

// Puts the map in the hub's dialog slot, so the back key leaves the mode
// the way the map's back button does.
class GcMapBackKey : public HubDialog {
    ENGINE_COMPONENT(GcMapBackKey)

public:
    void Take() { ShowDialog(); }
    void OnBackKey() override;
};
