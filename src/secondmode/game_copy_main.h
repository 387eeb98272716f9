#pragma once
// GameCopyMain: the second game mode's controller. Declared here with the
// fields the text-resource loader reads and sets, and what the screen
// manager and the main screen hub call on the way out of a second-mode
// level; the second mode builds out the rest.

#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/data_struct.h"
#include "foundation/t_single_behaviour.h"

class GameCopyMain : public TSingleBehaviour<GameCopyMain> {
    ENGINE_COMPONENT(GameCopyMain)

public:
    // The home icon's text (child 1 / child 0 of the icon): the reached
    // category, " / " and 5.
    void LoadGcIconText();
    // Takes a heart for a lost level, or offers a refill when none is left.
    void ShowHeartData();
    void ShowNoEnoughHeartDialog();

    std::shared_ptr<DataStruct::GcActiveLevel> m_gcCurrentActiveLevel;  // the level in play
    DataStruct::CategoryItemInfo m_categoryItem;                        // its category

    // The cell at the row and column now shows its letter.
    void CheckCollectMarkInfo(int /*row*/, int /*col*/) {}
    // Refreshes the moves and collected counts and settles a won or lost run.
    void UpdateCollect() {}

    // Level texts of the category being loaded, set before they are asked for.
    int32_t m_cateLevelCount = 0;
    // Every level text of the category is cached.
    bool m_loadLevelDataCompleted = false;
    // A level text of the category could not be fetched: the load will
    // never complete, so the mode reports it and backs out.
    bool m_loadLevelDataFailed = false;

    // False when the next category would be past the fifth; otherwise sets
    // its open level and says whether the last completed level reached it.
    bool CheckStartNextCateInfo(int& openLevel) const;
    // The hand over the home icon (its bounce comes with the mode).
    void ShowGcIconHand();
    // The mode's loading window.
    void ShowLoadingDialog();
    // Keeps the level (numbered from 1) as the mode's level index and opens
    // the play window for it; the settings icon hides meanwhile.
    void StartGcLevel(int levelNumber);
    // Brings the hint buttons back for the kept level; a fresh level starts
    // with no streak of correct words. Laying it out comes with the mode.
    void LoadGcLevel();

    engine::Ref<engine::GameObject> m_gameCopyIcon;
    engine::Ref<engine::GameObject> m_startGameCopyDialog;
    engine::Ref<engine::GameObject> m_gcIconHandObj;
    engine::Ref<engine::GameObject> m_gcLoadingDialog;
    engine::Ref<engine::GameObject> m_gcTakeOffHeartDialog;
    engine::Ref<engine::GameObject> m_gcNoEnoughHeartDialog;
    engine::Ref<engine::GameObject> m_settngIconObj;
    engine::Ref<engine::GameObject> m_gcMapDialog;  // carries GcMapDialog; active while the map shows

protected:
    bool WantsUpdates() const override { return false; }
};
