#pragma once
// GameCopyMain: the second game mode's controller. It keeps the mode's
// dialogs, builds the current category's level set, starts and settles
// levels, takes hearts and moves the player on to the next category.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/saveable.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "foundation/data_struct.h"
#include "foundation/t_single_behaviour.h"
#include "secondmode/gc_level_data_ex.h"

class LetterWheel;
class LevelSaveData;
class UserDataContainer;
class SelectedLetters;
class WordBoardGrid;

class GameCopyMain : public TSingleBehaviour<GameCopyMain>, public ISaveable {
    ENGINE_COMPONENT(GameCopyMain)

public:
    // ---- The level in play, kept in the puzzle save over a close ----
    std::string SaveId() const override { return "game_copy_level"; }
    // The open level's board, moves and bees; a kept level not yet taken up
    // again; otherwise an empty object.
    nlohmann::ordered_json Save() override;

    // A board cell: row, column.
    using Cell = DataStruct::CellPosition;

    // ---- Home icon and opening ----
    // The icon's text (child 1 / child 0): the reached category, " / " and 5.
    void LoadGcIconText();
    // Shows the icon's hand (child 2) bouncing.
    void ShowGcIconHand();
    void OnClickStartGameCopy();
    // The mode's loading window.
    void ShowLoadingDialog();
    // Asks for the current category's level texts.
    void LoadGcCategoryLevelText();
    // Builds the category's level list from the cached texts.
    void GetGcCategoryLevelDatas();
    // Opens the map on the saved place.
    void ShowGcMapDialog();
    // False when the next category would be past the fifth; otherwise sets
    // its open level and says whether the last completed level reached it.
    bool CheckStartNextCateInfo(int& openLevel) const;
    void StartNextCategory();

    // ---- Map to level ----
    // True with a heart to spend; otherwise opens the no-heart path.
    bool CheckHeartInfo();
    void ShowNoEnoughHeartDialog();
    void ShowGcTaskTipDialog(int category, int levelNumber);
    void ShowUnLockTipDialog();
    void ShowTaskShowDialog();
    // Keeps the level (numbered from 1) to start and opens the play window.
    void StartGcLevel(int levelNumber);
    // Called by the play window: sets the level up and shows it.
    void LoadGcLevel();
    // The task banner closed: the bees fly in.
    void StartMoveEffect();

    // ---- Level in play ----
    // Refreshes the moves and collected counts and settles a won or lost run.
    void UpdateCollect();
    // Takes a heart for a lost level, or offers a refill when none is left.
    void ShowHeartData();
    void ShowCoolDialog();
    void HideCoolDialog();
    void ShowGcSettlementDialog();
    // Advances the place on the path, at most once a map visit.
    void UpdateLevelIndex();
    // Ends the level view and reopens the map.
    void CloseGcGame();
    // The back button or key in a level: asks first, leaving costs a heart.
    void AskLeaveGcLevel();
    // Leaves the level in play for the map, a heart the poorer.
    void LeaveGcLevel();

    // ---- Board queries for the bees ----
    bool CheckBoardCellByIndex(Cell cell) const;
    // The cell at the row and column now shows its letter.
    void CheckCollectMarkInfo(int row, int col);
    engine::GameObject* GetMoveBoardByIndex(int row, int col) const;

    // The category's level extensions, or none before the first build.
    const std::vector<std::shared_ptr<GcLevelDataEx>>* LevelDataExs() const;
    // The map's object is active.
    bool MapShown() const;

    // Set in the scene.
    engine::Ref<engine::GameObject> m_startGameCopyDialog;
    engine::Ref<engine::GameObject> m_gcMapDialog;  // carries GcMapDialog; active while the map shows
    engine::Ref<engine::GameObject> m_gcTaskTipDialog;
    engine::Ref<engine::GameObject> m_gameCopyIcon;  // child 1 / child 0 its text, child 2 its hand
    engine::Ref<engine::GameObject> m_gcTopBarObj;   // its image, and the image at child 1 / child 0
    engine::Ref<engine::GameObject> m_gcTaskShowDialog;
    engine::Ref<engine::GameObject> m_gcMoveDialog;
    engine::Ref<engine::GameObject> m_gcCoolTipDialog;  // child 0 is its sliding panel
    engine::Ref<engine::GameObject> m_gcSettlementDialog;
    engine::Ref<engine::GameObject> m_gcTakeOffHeartDialog;
    engine::Ref<engine::GameObject> m_gcNoEnoughHeartDialog;
    engine::Ref<engine::GameObject> m_gcLeaveLevelDialog;  // carries GcLeaveLevelDialog
    engine::Ref<engine::GameObject> m_gcLoadingDialog;  // carries GcResumeWindow
    engine::Ref<engine::GameObject> m_gcUnClockTipDialog;
    engine::Ref<engine::GameObject> m_backObj;  // only its button's enabled state is managed here
    engine::Ref<engine::GameObject> m_settngIconObj;
    // The level set's colour: the selection, its preview and the found tiles.
    engine::Color m_packColor{0, 1, 0, 1};
    engine::Ref<engine::Text> m_gcMovesContentText;
    engine::Ref<engine::Text> m_gcCollectContentText;
    WordBoardGrid* wordBoardGrid = nullptr;
    LetterWheel* letterWheel = nullptr;
    SelectedLetters* selectedLetters = nullptr;

    // Run-time state.
    std::shared_ptr<DataStruct::GcPackInfo> m_gcPackInfo;  // made on first use
    bool m_hasUpdateLevelMark = false;
    std::shared_ptr<DataStruct::GcActiveLevel> m_gcCurrentActiveLevel;  // the level in play
    DataStruct::CategoryItemInfo m_categoryItem;  // the row of the category on the map
    // Every level text of the category is cached.
    bool m_loadLevelDataCompleted = false;
    // Level texts of the category being loaded, set before they are asked for.
    int32_t m_cateLevelCount = 0;
    int32_t m_playLevelIndex = 0;
    // A level text of the category could not be fetched: the load will
    // never complete, so the mode reports it and backs out.
    bool m_loadLevelDataFailed = false;

    // The level list's entry for a 0-based index, or null.
    GcLevelDataEx* LevelDataEx(int index) const;
    // This level's run has been won or lost: later refreshes only redraw.
    bool LevelSettled() const { return m_levelSettled; }

protected:
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void BuildGcActiveLevel(std::shared_ptr<DataStruct::GcPackInfo> pack,
                            std::shared_ptr<DataStruct::GcCategoryInfo> category, std::shared_ptr<LevelData> level,
                            std::shared_ptr<GcLevelDataEx> ex);
    void SetupGcLevel(const std::shared_ptr<DataStruct::GcActiveLevel>& level);
    void RefreshCollectState(DataStruct::GcActiveLevel& level);
    void LoadGcTopBarUI();
    void OnCoolShown();
    void OnCoolHidden();
    void ShowAllWordsThenSettle();
    void SetBackEnabled(bool enabled);
    // One heart less, the regain timer started from a full count, written at once.
    void TakeHeart(UserDataContainer& user);
    // Registers with the save manager and reads the level kept there.
    void KeepLevelInSave();
    // The kept level, when it is the one starting: its board record, with
    // the moves and the bees it had, and it is no longer kept.
    std::shared_ptr<LevelSaveData> TakeKeptLevel(const GcLevelDataEx& ex, int levelNumber);
    // Takes the board, wheel and letters of the puzzle screen when the
    // scene left them unset.
    void FindPlayParts();

    bool m_levelSettled = false;
    // A level is on the board, from its set-up to the way back to the map.
    bool m_levelOpen = false;
    // Read from the save at creation; kept until that level starts again.
    nlohmann::ordered_json m_keptLevel;
    // Moves and bees the level starting now had when it was kept.
    int32_t m_startMoves = 0;
    std::vector<int> m_startCollected;
};

// Level number (from 1) of a category's level files: the row's path, the
// number in decimal and ".json".
std::string GcLevelFileName(const std::string& path, int number);

// Brings a saved second-mode place back inside the tables: a category past
// the last row or before the first, a place past the category's path. Logs
// what it changed; returns whether it changed anything.
bool ClampGcSaveProgress(DataStruct::GameCopySaveData& save,
                         const std::unordered_map<int32_t, DataStruct::CategoryItemInfo>& categories);
