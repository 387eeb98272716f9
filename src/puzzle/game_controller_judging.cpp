// GameController: word judging and level completion.

#include <cmath>
#include <cstdio>

#include "data/data_storage_manager.h"
#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "data/user_level_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/routine_waits.h"
#include "guide/new_user_guide.h"
#include "puzzle/game_controller.h"
#include "puzzle/word_text.h"
#include "screens/ui_controller.h"
#include "secondmode/game_copy_main.h"
#include "services/analysis_event_manager.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"
#include "shell/sound_controller.h"
#include "ui/screen_manager.h"

namespace {

void PlaySound(const char* name) {
    if (SoundController* sounds = SoundController::GetInstance()) sounds->PlaySound(name);
}

// Pads to at least two digits and never cuts: 7 gives "07", 123 gives "123". The buffer holds any
// 32-bit int with its sign.
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

// The second-mode flag alone decides which level is meant. If it is set but that mode has no
// complete level, the result is empty rather than the main level, so a word or hint can't land on
// a level the player isn't looking at. The pointers are borrowed; fetch them anew for each action
// instead of storing them.
GameController::LevelInPlay GameController::CurrentLevelInPlay() {
    LevelInPlay play;
    UserDataContainer* data = UserDataContainer::Instance();
    if (data && data->m_isGameCopyLevel) {
        GameCopyMain* mode = GameCopyMain::GetInstance();
        DataStruct::GcActiveLevel* gc = mode ? mode->m_gcCurrentActiveLevel.get() : nullptr;
        if (gc && gc->m_gcLevelData && gc->m_gcLevelSaveData) {
            play.level = gc->m_gcLevelData.get();
            play.save = gc->m_gcLevelSaveData.get();
            play.gc = gc;
        }
        return play;
    }
    if (currentActiveLevel_ && currentActiveLevel_->levelData && currentActiveLevel_->levelSaveData) {
        play.level = currentActiveLevel_->levelData.get();
        play.save = currentActiveLevel_->levelSaveData.get();
    }
    return play;
}

// Second-mode levels use the grid board whatever type they report. The result can be null, as
// either board may be absent, so callers test it.
WordBoard* GameController::BoardFor(const LevelInPlay& play) const {
    if (play.gc) return wordBoardGrid.Get();
    switch (play.level->Type()) {
        case LevelBoardType::Grid: return wordBoardGrid.Get();
        case LevelBoardType::List: return wordBoardList.Get();
    }
    return nullptr;
}

// ---- Judging ----

void GameController::HandleSelectedLettersUpdated(const std::string& text) {
    if (!selectedLetters) return;
    UserDataContainer* data = UserDataContainer::Instance();
    // White stays when no pack is known for the level in play, so the letters are still shown.
    engine::Color color = engine::Color::White();
    if (data && data->m_isGameCopyLevel) {
        GameCopyMain* mode = GameCopyMain::GetInstance();
        if (mode && mode->m_gcCurrentActiveLevel && mode->m_gcCurrentActiveLevel->m_gcPackInfo) {
            color = mode->m_gcCurrentActiveLevel->m_gcPackInfo->m_color;
        }
    } else if (currentActiveLevel_ && currentActiveLevel_->packInfo) {
        color = currentActiveLevel_->packInfo->color;
    }
    selectedLetters->SetSelectedLetters(text, color);
}

// Judges a spelled word in a fixed order: already found, word of the level, extra word, wrong. The
// found check must come first, since FoundWords holds level words and extra words alike and one
// scan then covers both. The first match ends the method.
void GameController::HandleWordSelected(const std::string& text) {
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (hub) {
        hub->m_startTipTimerMark = false;
        hub->StopPropsEffect();
    }
    const LevelInPlay play = CurrentLevelInPlay();
    if (!play) return;
    UserDataContainer* data = UserDataContainer::Instance();
    const LevelWord* word = play.level->FindWord(text);

    // Found before, in any letter case: the same word never pays twice.
    const auto& found = play.save->FoundWords;
    if (std::any_of(found.begin(), found.end(), [&](const std::string& f) { return WordText::EqualsIgnoreCase(f, text); })) {
        if (selectedLetters) selectedLetters->SetAlreadyFound();
        if (data) data->m_contnyWordNum = 0;
        // A repeated level word shakes on the board; a repeated extra word has no place there, so
        // the extra-words display shakes instead.
        if (word) {
            if (WordBoard* board = BoardFor(play)) board->ShakeWord(*word);
        } else if (extraWords) {
            extraWords->Shake();
        }
        PlaySound("word-already-found");
        return;
    }
    if (word) {
        // Before MarkWordFound, because completing the level sets the streak back to 0; counted
        // afterwards, the last word would carry a streak of 1 into the next level.
        StreakStep();
        // Only for a player who has completed no level yet and still has the guide running.
        if (data && data->m_showGuideMark && lastCompletedLevelNumber_ <= 0) {
            if (hub && hub->m_newUserGuideDialog) {
                if (auto* guide = hub->m_newUserGuideDialog->GetComponent<NewUserGuide>()) guide->m_showLineMark = true;
            }
            if (NewUserGuide* guide = NewUserGuide::GetInstance()) guide->SetGuideStep(text);
        }
        // May complete the level on the spot. The calls after it still use play, which works
        // because the active level keeps its data and save record alive after the record leaves
        // levelSaveDatas.
        MarkWordFound(play, *word);
        if (selectedLetters) selectedLetters->SetCorrect();
        ShowLastWordEffect(play);
        PlaySound("word-correct");
        return;
    }
    // Until the word list has been handed over validWords_ is null, and a real word that isn't in
    // the level is judged wrong. The lookup uses the lower-case form; the text is stored as
    // spelled.
    if (validWords_ && validWords_->Contains(WordText::ToLower(text))) {
        StreakStep();
        AddExtraWord(play, text);
        if (selectedLetters) selectedLetters->SetExtraWord(extraWords ? extraWords->GetComponent<engine::RectTransform>() : nullptr);
        PlaySound("word-extra");
        return;
    }
    if (selectedLetters) selectedLetters->SetWrong();
    PlaySound("word-invalid");
    // The error count and the streak work against each other: a wrong word raises the first and
    // clears the second, StreakStep does the reverse.
    if (hub) ++hub->m_wordErrorNummer;
    if (data) data->m_contnyWordNum = 0;
}

void GameController::StreakStep() {
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (hub) hub->m_wordErrorNummer = 0;
    if (UserDataContainer* data = UserDataContainer::Instance()) ++data->m_contnyWordNum;
    // Started last, so the effect finds the streak count already raised.
    if (hub) hub->StartContnyEffect();
}

// Records a spelled level word, opens its letters and then the words those letters complete. It
// doesn't check for duplicates; HandleWordSelected has already turned away words found before.
void GameController::MarkWordFound(const LevelInPlay& play, const LevelWord& word) {
    play.save->FoundWords.push_back(word.Word());
    if (play.gc || play.level->IsGrid()) {
        // All letters go into the grid first, since the crossing words are judged from its cells.
        WriteWordToGrid(play, word);
        ShowWords(play, CollectCompletedCrossWords(play, word));
    }
    ShowWordOnBoard(play, word);
    if (play.gc) {
        if (UserDataContainer* data = UserDataContainer::Instance()) {
            // Only spelled words count as moves; letters shown by hints or bees go through
            // RevealHintLetter, which leaves the count alone.
            ++data->m_gameCopyData.m_moveCount;
            // A bee in flight refreshes the count when it lands, so the word
            // that uncovers the last bee with the last move still wins.
            if (!data->m_gameCopyData.m_isMoving) {
                if (GameCopyMain* mode = GameCopyMain::GetInstance()) mode->UpdateCollect();
            }
        }
    }
    CompleteWhenAllFound(play);
}

void GameController::AddExtraWord(const LevelInPlay& play, const std::string& text) {
    // The count and the entry in FoundWords must grow together: ShowLastWordEffect subtracts one
    // from the other to get the number of level words found.
    ++play.save->ExtraWordCount;
    play.save->FoundWords.push_back(text);
    if (extraWords) extraWords->SetNumExtraWordsFound(play.save->ExtraWordCount);
}

void GameController::ShowLastWordEffect(const LevelInPlay& play) {
    const LevelSaveData& record = *play.save;
    const auto& words = play.level->Words();
    // True when exactly one level word is left. With 8 words, 9 entries found and 2 of them extra,
    // 9 - 2 + 1 = 8, so the effect shows. The loop then finds the one word still missing.
    if (int(words.size()) != int(record.FoundWords.size()) - record.ExtraWordCount + 1) return;
    for (const auto& word : words) {
        if (!record.IsFound(word->Word())) {
            // The list board shows it too: the grid board holds no list-level words.
            if (WordBoard* board = BoardFor(play)) board->ShowLastBoardEff(*word);
            return;
        }
    }
}

// ---- Grid steps ----

void GameController::WriteLetterToGrid(const LevelInPlay& play, const LevelWord& word, int index) {
    if (index < 0 || index >= word.Length()) return;
    char16_t* cell = play.save->Cell(word.RowOf(index), word.ColOf(index));
    if (!cell) return;
    *cell = word.Chars()[size_t(index)];
    // In the second mode each written cell is also checked for something to collect, even if its
    // letter was already open.
    if (play.gc) {
        if (GameCopyMain* mode = GameCopyMain::GetInstance()) mode->CheckCollectMarkInfo(word.RowOf(index), word.ColOf(index));
    }
}

void GameController::WriteWordToGrid(const LevelInPlay& play, const LevelWord& word) {
    for (int i = 0; i < word.Length(); ++i) WriteLetterToGrid(play, word, i);
}

// Succeeds only if every cell of the word is open; one hidden or missing cell is enough to fail.
// On success it adds the word to FoundWords at once without checking for it, so callers must ask
// IsFound first.
bool GameController::TryCompleteWordFromGrid(const LevelInPlay& play, const LevelWord& word) {
    for (int i = 0; i < word.Length(); ++i) {
        const char16_t* cell = play.save->Cell(word.RowOf(i), word.ColOf(i));
        if (!cell || *cell == LevelSaveData::kHidden) return false;
    }
    play.save->FoundWords.push_back(word.Word());
    return true;
}

// Looks through each cell for a word in the other direction that is now fully open, records it as
// found and returns it for showing. One pass is enough: a word completed this way had all its
// cells open already, so it opens no new letter that could complete another.
std::vector<const LevelWord*> GameController::CollectCompletedCrossWords(const LevelInPlay& play, const LevelWord& word) {
    std::vector<const LevelWord*> completed;
    for (int i = 0; i < word.Length(); ++i) {
        const LevelWord* cross = play.level->FindWordAtCell(!word.IsVertical(), word.RowOf(i), word.ColOf(i));
        if (cross && !play.save->IsFound(cross->Word()) && TryCompleteWordFromGrid(play, *cross)) {
            completed.push_back(cross);
        }
    }
    return completed;
}

void GameController::ShowWords(const LevelInPlay& play, const std::vector<const LevelWord*>& words) {
    for (const LevelWord* word : words) ShowWordOnBoard(play, *word);
}

void GameController::ShowWordOnBoard(const LevelInPlay& play, const LevelWord& word) {
    if (WordBoard* board = BoardFor(play)) board->ShowWord(word);
}

bool GameController::AreAllWordsFound(const LevelInPlay& play) const {
    for (const auto& word : play.level->Words()) {
        if (!play.save->IsFound(word->Word())) return false;
    }
    // A level without words counts as not finished; otherwise the empty loop would complete it at
    // once.
    return !play.level->Words().empty();
}

// Called after each change that can finish a word. The second mode and the main mode part here,
// each with its own completion.
void GameController::CompleteWhenAllFound(const LevelInPlay& play) {
    if (!AreAllWordsFound(play)) return;
    if (play.gc) {
        CompleteGcLevel(*play.gc);
    } else if (currentActiveLevel_) {
        CompleteLevel(currentActiveLevel_);
    }
}

// ---- Completion ----

int GameController::CalculateGamePointsForLevel(const LevelData& level, int levelNumber) {
    std::u16string letters;
    WordText::ToChars(level.Letters(), letters);
    // The letters are counted after conversion to 16-bit characters, so an accented letter isn't
    // counted by its bytes.
    return int(letters.size()) * int(std::lround(std::sqrt(double(std::max(0, levelNumber)))));
}

// Books a finished main-mode level: progress first, then points and coins, then stars and save,
// and the dialogs at the end. Coins, points and word counts are added only on the first
// completion; a repeat still runs through the save and the dialogs.
void GameController::CompleteLevel(const std::shared_ptr<ActiveLevel>& level) {
    if (!level || !level->levelData || !level->levelSaveData) return;
    const LevelData& record = *level->levelData;
    const int n = record.LevelNumber;
    // Kept before the progress is raised below, as it is the only way to tell a repeat from a
    // first completion.
    const int old = lastCompletedLevelNumber_;
    engine::Log::Info("[GameController] Level " + std::to_string(n) + " complete");
    // The completion, its pay and its stars land in one write.
    SaveManager::CommitScope together;

    UserDataContainer* data = UserDataContainer::Instance();
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (data && data->m_showGuideMark) {
        data->m_showGuideMark = false;
        if (hub && hub->m_newUserGuideDialog && hub->m_newUserGuideDialog->ActiveInHierarchy()) {
            if (NewUserGuide* guide = NewUserGuide::GetInstance()) guide->CloseNewUserGuide();
        }
    }
    if (hub) hub->m_tipShowMark = false;
    if (data) data->m_contnyWordNum = 0;

    int extra = level->levelSaveData->ExtraWordCount;
    const int pointsBefore = GamePoints;
    // The maximum keeps progress from falling when an old level is replayed: completing 3 after 7
    // leaves 7.
    lastCompletedLevelNumber_ = std::max(old, n);
    // Only the entry in the map goes; level still holds its save record, which is read again below
    // for the words found.
    levelSaveDatas.erase(record.Id());

    const bool repeat = n <= old;
    int points = 0, categoryCoins = 0, categoryBefore = 0, categoryAfter = 0, extraBefore = 0, extraAfter = 0;
    if (!repeat) {
        LogInstance::Log("Level " + TwoDigits(n) + " has complete", true);
        // Sent for levels 1 to 10 and then for each fifth up to 50: 15 sends, 11 and 55 don't.
        if (n <= 10 || (n <= 50 && n % 5 == 0)) AnalysisEventManager::Send("Level_" + TwoDigits(n));
        points = CalculateGamePointsForLevel(record, n);
        if (data) data->m_completedWordsNum += int(level->levelSaveData->FoundWords.size());
        GamePoints += points;
        if (level->categoryInfo && IsCategoryCompleted(*level->categoryInfo)) {
            categoryCoins = level->categoryInfo->coinsAwarded;
            // The balances around each payment are kept so the popup data can tell them apart.
            // With a multiplier of 10, 100 coins, a category award of 5 and 2 extra words, the
            // coins go 100 to 150, then 150 to 170. The data carries the 5 and the 2 without the
            // multiplier.
            categoryBefore = coins_;
            coins_ += coinsMultiplier * categoryCoins;
            categoryAfter = coins_;
        }
        if (extra >= 1) {
            if (data) data->m_completedBonusWordsNum += extra;
            extraBefore = coins_;
            coins_ += coinsMultiplier * extra;
            extraAfter = coins_;
        } else {
            extra = 0;
        }
        DataStorageManager::SaveUserData();
    } else {
        // A repeat pays nothing for extra words, so the popup data must not report any.
        extra = 0;
    }
    bool lastOfGame = false;
    if (!packInfos.empty() && packInfos.back() && !packInfos.back()->categoryInfos.empty()) {
        const auto& lastCategory = packInfos.back()->categoryInfos.back();
        // Compares the pointers, not the numbers: this must be the very last level object of the
        // last category in the last pack.
        lastOfGame = lastCategory && !lastCategory->LevelDatas.empty() && lastCategory->LevelDatas.back() == level->levelData;
    }
    // The entries have no names, so readers depend on their order and types; changing either means
    // changing the readers as well.
    Qev::PopupData completion = Qev::MakePopupData({level, repeat, pointsBefore, points, categoryCoins, categoryBefore,
                                                    categoryAfter, extra, extraBefore, extraAfter, lastOfGame});
    // Taken now, not when the popup shows them, so they are saved with it.
    if (UserLevelDataManager* levels = UserLevelDataManager::GetInstance()) levels->TakeCompletionStars(n);
    // The coins, the progress and the stars reach the disk now, not at the next pause.
    WritePuzzleSave();
    // The level and the data are passed by value, so the routine keeps its own hold on them across
    // its waits, even if another level becomes active meanwhile.
    StartRoutine(LevelCompleteSequence(level, completion, repeat));
}

engine::Routine GameController::LevelCompleteSequence(std::shared_ptr<ActiveLevel> level, Qev::PopupData data,
                                                      bool repeat) {
    co_await engine::WaitForSeconds(1.0f);
    // Singletons are fetched after the wait, not before, because they may be gone by the time the
    // routine goes on.
    UserDataContainer* user = UserDataContainer::Instance();
    // The first completion of level 1 takes a longer way while m_firstSendCoinMark is set: another
    // second, then the guide dialog with the completion data instead of the tap-to-continue
    // dialog.
    if (user && user->m_firstSendCoinMark && level->levelData->LevelNumber == 1 && !repeat) {
        user->m_levelComplete_1 = true;
        co_await engine::WaitForSeconds(1.0f);
        if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) {
            hub->ShowDialogueGuideDialog(static_cast<int>(GameConstants::LanguageTextId::CONNECT_WORD_COMPLETE), 1,
                                         static_cast<int>(GameConstants::GuideType::LEVEL_GUIDE), data);
        }
    } else if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) {
        hub->OpenTapToContinueDialog(data);
    }
    co_await engine::WaitForSeconds(2.0f);
}

void GameController::ShowCompletePanel(const Qev::PopupData& completionData) {
    StartRoutine(LevelCompletePopupOpener(completionData));
}

engine::Routine GameController::LevelCompletePopupOpener(Qev::PopupData data) {
    co_await engine::WaitForSeconds(1.0f);
    // The popup can close long after this routine has ended, so its callback holds a checked
    // reference instead of a bare this, and does nothing once the controller is gone.
    auto self = engine::Ref<GameController>(this);
    Qev::PopupManager::WithInstance("showing the level-complete popup", [&](Qev::PopupManager& popups) {
        popups.Show("level_complete", data, [self](bool cancelled, const Qev::PopupData& outData) {
            if (self) self->OnLevelCompletePopupClosed(cancelled, outData);
        });
    });
}

void GameController::OnLevelCompletePopupClosed(bool cancelled, const Qev::PopupData& outData) {
    // Only a popup that wasn't cancelled and returns exactly one entry can carry an action;
    // anything else goes back one screen.
    if (!outData || cancelled || outData->size() != 1) {
        Qev::ScreenManager::WithInstance("going back", [](Qev::ScreenManager& screens) { screens.Back(); });
        return;
    }
    // any_cast matches the exact type, so a std::string and a string literal need separate tests;
    // the one that doesn't match gives null.
    const std::string* action = std::any_cast<std::string>(&outData->front());
    const char* const* literal = std::any_cast<const char*>(&outData->front());
    const bool playNext = (action && *action == "play_next") || (literal && std::string_view(*literal) == "play_next");
    // A single entry with any other action does nothing at all, not even going back.
    if (!playNext) return;
    UserDataContainer* data = UserDataContainer::Instance();
    if (!(data && data->m_firstStartGcMark)) {
        PlayNextLevel(currentActiveLevel_);
        return;
    }
    // The second mode has just opened: home, where its entry dialog waits,
    // rather than a finished board.
    Qev::ScreenManager::WithInstance("going home", [](Qev::ScreenManager& screens) { screens.Home(); });
    UIController::WithInstance("refreshing the level lists", [](UIController& ui) { ui.UpdateUI(); });
}

// Finds the level after the given one and returns its place in the three indices. On false they
// have run past the last pack and must not be used. The level's levelData must not be null.
bool GameController::TryGetNextLevel(const ActiveLevel& level, int& p, int& c, int& i) const {
    p = level.levelData->PackIndex;
    c = level.levelData->CategoryIndex;
    // Used directly as the index of the next level, as the number counts from 1 within its
    // category: level 5 sits at index 4, so index 5 comes next. After the last level the index
    // equals the size, and the search moves to the next category at 0.
    i = level.levelData->CategoryLevelNumber;
    // Categories and packs without levels are passed over.
    while (size_t(p) < packInfos.size()) {
        const auto& pack = packInfos[size_t(p)];
        const size_t categories = pack ? pack->categoryInfos.size() : 0;
        if (size_t(c) < categories) {
            const auto& category = pack->categoryInfos[size_t(c)];
            if (category && size_t(i) < category->LevelDatas.size()) return true;
            ++c;
            i = 0;
            continue;
        }
        ++p;
        c = 0;
        i = 0;
    }
    return false;
}

// Starts the level that follows in the list, whether or not it was completed before. With no level
// given, or after the last one, it goes home and refreshes the lists.
void GameController::PlayNextLevel(const std::shared_ptr<ActiveLevel>& level) {
    int p = 0, c = 0, i = 0;
    if (level && level->levelData && TryGetNextLevel(*level, p, c, i)) {
        const auto& pack = packInfos[size_t(p)];
        StartLevel(pack, pack->categoryInfos[size_t(c)], i);
        return;
    }
    Qev::ScreenManager::WithInstance("going home", [](Qev::ScreenManager& screens) { screens.Home(); });
    UIController::WithInstance("refreshing the level lists", [](UIController& ui) { ui.UpdateUI(); });
}

// ---- Second mode ----

void GameController::CompleteGcLevel(DataStruct::GcActiveLevel& level) {
    UserDataContainer* data = UserDataContainer::Instance();
    if (data) data->m_contnyWordNum = 0;
    if (level.m_gcLevelData) levelSaveDatas.erase(level.m_gcLevelData->Id());
    GameCopyMain* mode = GameCopyMain::GetInstance();
    // Pays only when m_copyLeveIndexLast has reached the number of the level in play: 5 against 5
    // goes on, 4 against 5 returns. The streak and the save entry are cleared before this, so that
    // happens in either case.
    if (!data || !mode || data->m_gameCopySaveData.m_copyLeveIndexLast < mode->m_categoryItem.m_levelIndexNum) return;
    const int extra = level.m_gcLevelSaveData ? level.m_gcLevelSaveData->ExtraWordCount : 0;
    if (extra >= 1) {
        data->m_completedBonusWordsNum += extra;
        coins_ += coinsMultiplier * extra;
    }
    DataStorageManager::SaveUserData();
}

// Only calculates; GamePoints isn't changed. The category index and the level within the second
// mode together stand in for the level number. Without user data the number is 0, and so are the
// points.
int GameController::CalculateGamePointsAwardedForLevel(const DataStruct::GcActiveLevel& level) const {
    if (!level.m_gcLevelData) return 0;
    const UserDataContainer* data = UserDataContainer::Instance();
    const int number = data ? data->m_gameCopyData.m_cateIndex + data->m_gameCopyData.m_copyLevel : 0;
    return CalculateGamePointsForLevel(*level.m_gcLevelData, number);
}
