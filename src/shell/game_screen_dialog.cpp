/*
 * Runs the home screen: it opens dialogs held as scene references, refreshes icons and counters,
 * shows ad rewards and decides what the back key does. Start registers the listeners and makes the
 * first checks; after that Update polls the back key, and screen switches and finished videos call
 * in. The back key acts on m_showDialog, a screen switch on shownDialogs_. Progress and claimed
 * flags live in UserDataContainer, coins and points in GameController, and both are tested for
 * null before use.
 */
#include "shell/game_screen_dialog.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "data/user_data_container.h"
#include "economy/coin_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/text.h"
#include "foundation/prefs_date_util.h"
#include "guide/dialogue_guide_dialog.h"
#include "guide/home_story.h"
#include "guide/new_user_guide.h"
#include "guide/user_guide_chat_dialog.h"
#include "guide/user_guide_continue_dialog.h"
#include "puzzle/game_controller.h"
#include "rewards/daily_dialog.h"
#include "rewards/daily_dialog_v2.h"
#include "rewards/free_glowworm_dialog.h"
#include "rewards/get_complete_gif_prize_dialog.h"
#include "rewards/get_prize_dialog.h"
#include "rewards/lucky_card_dialog.h"
#include "rewards/lucky_chest_dialog.h"
#include "rewards/quests_dialog.h"
#include "rewards/quests_dialog_v2.h"
#include "rewards/show_prize_dialog.h"
#include "rewards/spin_wheel_dialog.h"
#include "screens/contny_effect_dialog.h"
#include "screens/level_complete_popup.h"
#include "screens/play_window.h"
#include "screens/start_cmd_level_tip_dialog.h"
#include "screens/tap_to_continue_dialog.h"
#include "screens/ui_controller.h"
#include "secondmode/game_copy_main.h"
#include "services/log_instance.h"
#include "shell/hub_dialog.h"
#include "shell/resume_window.h"
#include "ui/animation_controller.h"
#include "ui/back_key.h"
#include "ui/dialog_manager.h"
#include "ui/popup_manager.h"
#include "ui/screen_manager.h"

namespace {

constexpr const char* kInstallDayKey = "GameInstallDay";
constexpr const char* kDailyRecordKey = "DailyRecord";
// The prop id both coin rewards carry; it is also compared with m_propsEffextId to find a running
// coin effect.
constexpr int kCoinsPropId = 4;

void Activate(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void HideIfActive(const engine::Ref<engine::GameObject>& go) {
    if (go && go->ActiveSelf()) go->SetActive(false);
}

// The dialog component on a scene reference, or a log line naming what the
// scene is missing.
template <class T>
T* DialogOn(const engine::Ref<engine::GameObject>& holder, const char* field) {
    // An unset reference and an object without the component end alike, in one log line and a null
    // that callers must test.
    T* dialog = holder ? holder->GetComponent<T>() : nullptr;
    if (!dialog)
        engine::Log::Error(std::string("[GameScreenDialog] ") + field + " has no " + engine::TypeFullName<T>() +
                           "; set it to the dialog's object in the scene.");
    return dialog;
}

void EnableAttention(const engine::Ref<engine::GameObject>& icon) {
    if (auto* animator = icon ? icon->GetComponent<veltra::AnimationController>() : nullptr)
        animator->SetEnabled(true);
}

// A stored day value, when its text is a whole number.
std::optional<int64_t> StoredDay(const std::string& text) {
    int64_t stored = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
    // The whole text must be used up: "19800" is accepted, "19800x" stops early and "" gives an
    // error, and both of these come back absent.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return stored;
}

// Without a GameController the answer is 0, so checks based on the level read it as no progress.
int LastCompletedLevel() {
    GameController* game = GameController::Instance();
    return game ? game->LastCompletedLevelNumber() : 0;
}

}  // namespace

void GameScreenDialog::Awake() {
    if (!instance_) instance_ = this;
}

void GameScreenDialog::Start() {
    AdListenerRegistry::RegisterRewardListener(AdPlacement::APD_GET_GOLD_HOME_ADS, this);
    AdListenerRegistry::RegisterRewardListener(AdPlacement::APD_GET_GOLD_RANDOM_ADS, this);
    // Only the foreground notice: the bus keeps one receiver per event, and
    // taking the disconnect notice would push out the one that handles it.
    GameEventManager::Register(GameConstants::GameEventType::ERT_APP_STATE_CHANGE_TO_FOREGROUND, this);
    if (Qev::ScreenManager::Exists()) {
        // Added once and never removed: both live as long as the main scene.
        engine::Ref<GameScreenDialog> self(this);
        Qev::ScreenManager::Instance()->OnSwitchingScreens.AddListener([self](std::string fromId, std::string toId) {
            if (!self) return;
            self->CloseDialogsLeftBehind(fromId);
            self->OfferGameCopyEntry(toId);
        });
    }
    InitData();
    // The star counter first: the story may go straight on to the next
    // level, and leaving the home screen then hides the counter again.
    ShowHomeStar();
    UserDataContainer* user = UserDataContainer::Instance();
    // Below 1 means the install day itself. Without user data that day alone opens the story; with
    // it, m_showGuideMark opens it on later days too.
    if (PrefsDateUtil::GetDaysSinceStoredDay(kInstallDayKey) < 1 || (user && user->m_showGuideMark))
        ShowHomeStoryDialog();
    // This may set the two marks OfferGameCopyEntry tests, so it goes first. The offer is then
    // made directly for the screen already up, since the listener above hears only of later
    // switches.
    CheckStartGameCopy();
    if (Qev::ScreenManager::Exists()) OfferGameCopyEntry(Qev::ScreenManager::Instance()->CurrentScreenId());
}

void GameScreenDialog::Update() {
    UpdateDiscountTimers();
    AndroidBack();
    UpdateIdlePropsTip();
    UpdateGiftBoxTimer();
}

void GameScreenDialog::OnDestroy() { AdListenerRegistry::UnregisterRewardListener(this); }

// ---- Routing ----

void GameScreenDialog::LoadPanelDialog(GameConstants::HomePanelType panel) {
    using Panel = GameConstants::HomePanelType;
    UserDataContainer* user = UserDataContainer::Instance();
    // Missing user data counts as the old interface, so Daily and Quests still have a dialog to
    // open.
    const bool oldUi = !user || user->m_showUIMark == GameConstants::UiVersionMark::OLD_UI;
    const char* line = nullptr;
    switch (panel) {
        case Panel::DAILY:
            if (oldUi) {
                if (auto* d = DialogOn<DailyDialog>(m_dailyDialog, "m_dailyDialog")) d->LoadData();
                line = "Click Daily Old Icon ";
            } else {
                if (auto* d = DialogOn<DailyDialogV2>(m_dailyDialogV2, "m_dailyDialogV2")) d->LoadData();
                line = "Click Daily New Icon ";
            }
            break;
        case Panel::QUESTS:
            if (oldUi) {
                if (auto* d = DialogOn<QuestsDialog>(m_questsDialog, "m_questsDialog")) d->LoadData();
                line = "Click Quests Old Icon ";
            } else {
                if (auto* d = DialogOn<QuestsDialogV2>(m_questsDialogV2, "m_questsDialogV2")) d->LoadData();
                line = "Click Quests New Icon ";
            }
            break;
        case Panel::STORE:
            // The store button leads to the free-coins offer, whose placement
            // OnRewardVideoComplete answers with the home reward.
            OnClickAdsGold();
            line = "Click Store Icon ";
            break;
        case Panel::LEVEL_LIST:
            if (auto* screens = Qev::ScreenManager::Instance()) screens->Show("pack");
            line = "Click Level-List Icon ";
            break;
        case Panel::SPIN:
            if (auto* d = DialogOn<SpinWheelDialog>(m_spinDialog, "m_spinDialog")) d->OpenDialog();
            line = "Click Spin Icon ";
            break;
        default: break;
    }
    // A panel without a case leaves line null and nothing is logged. For the others the click is
    // logged even when the dialog is missing from the scene.
    if (line) LogInstance::Log(line, 1);
}

void GameScreenDialog::OnClickDaily() { LoadPanelDialog(GameConstants::HomePanelType::DAILY); }
void GameScreenDialog::OnClickQuests() { LoadPanelDialog(GameConstants::HomePanelType::QUESTS); }
void GameScreenDialog::ShowStoreDialog() { LoadPanelDialog(GameConstants::HomePanelType::STORE); }
void GameScreenDialog::ShowLevelList() { LoadPanelDialog(GameConstants::HomePanelType::LEVEL_LIST); }
void GameScreenDialog::ShowSpinDialog() { LoadPanelDialog(GameConstants::HomePanelType::SPIN); }

void GameScreenDialog::OnClickAdsGold() {
    // OnRewardVideoComplete answers the same placement: it shows the coin prize and closes this
    // offer.
    DialogManager::WithInstance("opening the free-coins offer", [](DialogManager& dialogs) {
        dialogs.OpenGetFreeCoinDialog(AdPlacement::APD_GET_GOLD_HOME_ADS);
    });
}

void GameScreenDialog::OnClickGameCopyIcon() {
    auto* gc = DialogOn<GameCopyMain>(m_gameCopyObj, "m_gameCopyObj");
    if (!gc) return;
    HideIfActive(gc->m_startGameCopyDialog);
    gc->ShowLoadingDialog();
}

// ---- Dialog openers ----

void GameScreenDialog::ShowPlayWindow(int mode) {
    if (auto* d = DialogOn<PlayWindow>(m_playWindowDialog, "m_playWindowDialog")) d->OpenDialog(mode);
}

// onGranted is handed over by move, so it must not be used after the call. prize2 may be absent,
// as it is for the home ad's single reward.
void GameScreenDialog::OpenShowPrizeDialog(const DataStruct::PropsData& prize1,
                                           const std::optional<DataStruct::PropsData>& prize2, GrantStep onGranted) {
    if (auto* d = DialogOn<ShowPrizeDialog>(m_showPrizeDialog, "m_showPrizeDialog"))
        d->OpenDialog(prize1, prize2, nullptr, std::move(onGranted));
}

void GameScreenDialog::OpenGetPrizeDialog(const DataStruct::PropsData& prize1, const DataStruct::PropsData& prize2,
                                          int source, const Qev::PopupData& completeData, GrantStep onGranted) {
    if (auto* d = DialogOn<GetPrizeDialog>(m_getPrizeDialog, "m_getPrizeDialog"))
        d->OpenDialog(prize1, prize2, source, completeData, std::move(onGranted));
}

void GameScreenDialog::OpenGetFreePrizeDialog(const DataStruct::PropsData& prize1, const DataStruct::PropsData& prize2,
                                              int source, const Qev::PopupData& completeData, GrantStep onGranted) {
    if (auto* d = DialogOn<GetPrizeDialog>(m_getFreePrizeDialog, "m_getFreePrizeDialog"))
        d->OpenDialog(prize1, prize2, source, completeData, std::move(onGranted));
}

void GameScreenDialog::ShowGetCompleteGifPrizeDialog(int levelNumber) {
    if (auto* d = DialogOn<GetCompleteGifPrizeDialog>(m_getCompleteGifPrizeDialog, "m_getCompleteGifPrizeDialog"))
        d->OpenDialog(levelNumber);
}

void GameScreenDialog::ShowLuckyCardDialog() {
    if (auto* d = DialogOn<LuckyCardDialog>(m_luckyCardDialog, "m_luckyCardDialog")) d->OpenDialog();
}

void GameScreenDialog::ShowLuckyChestDialog() {
    if (auto* d = DialogOn<LuckyChestDialog>(m_luckyChestDialog, "m_luckyChestDialog")) d->OpenDialog();
}

void GameScreenDialog::ShowFreeGlowwormDialog() {
    if (auto* d = DialogOn<FreeGlowwormDialog>(m_freeGlowwormDialog, "m_freeGlowwormDialog")) d->LoadData();
}

void GameScreenDialog::ShowStartCmdLevelTipDialog(int level, int index) {
    if (auto* d = DialogOn<StartCmdLevelTipDialog>(m_StartCmdLevelTipDialog, "m_StartCmdLevelTipDialog"))
        d->OpenDialog(level, index);
}

void GameScreenDialog::OpenTapToContinueDialog(const Qev::PopupData& completionData) {
    // DialogOn is not used, because a missing window is no scene error here: the completed level
    // must still reach its popup, so the same data goes straight to ShowCompletePanel.
    TapToContinueDialog* dialog = m_tapToContinueDialog ? m_tapToContinueDialog->GetComponent<TapToContinueDialog>() : nullptr;
    if (!dialog) {
        engine::Log::Warning("GameScreenDialog: no tap-to-continue window, the level-complete popup shows at once");
        if (GameController* game = GameController::Instance()) game->ShowCompletePanel(completionData);
        return;
    }
    dialog->OpenDialog(completionData);
}

// guideType must already be a GuideType value; the cast below does not check its range.
void GameScreenDialog::ShowDialogueGuideDialog(int textId, int textCount, int guideType,
                                               const Qev::PopupData& completionData) {
    if (auto* d = DialogOn<DialogueGuideDialog>(m_dialogueGiudeDialog, "m_dialogueGiudeDialog"))
        d->OpenDialog(textId, textCount, static_cast<GameConstants::GuideType>(guideType), completionData);
}

void GameScreenDialog::ShowNewUserGuide() {
    if (auto* guide = m_newUserGuideDialog ? m_newUserGuideDialog->GetComponent<NewUserGuide>() : nullptr)
        guide->OpenDialog();
}

void GameScreenDialog::StartContinueUserGuide() {
    if (auto* d = DialogOn<UserGuideContinueDialog>(m_userGuideContinueDialog, "m_userGuideContinueDialog"))
        d->OpenDiaolg();
}

void GameScreenDialog::ShowLoadingDialog() {
    if (auto* d = DialogOn<ResumeWindow>(m_loadingDialog, "m_loadingDialog")) d->OpenDialog();
}

void GameScreenDialog::ShowPrivacyDialog() {
    if (!m_privacyDialog) return;
    m_privacyDialog->SetActive(true);
    // This object is switched on directly, so it is put in the slot here; without that AndroidBack
    // would not find it and the press would go to the screen behind.
    TakeShowDialog(m_privacyDialog.Get());
}

void GameScreenDialog::OnClickOpenHomeStoryDialog() {
    UserDataContainer* user = UserDataContainer::Instance();
    auto* story = DialogOn<HomeStory>(m_homeStoryDialog, "m_homeStoryDialog");
    if (!user || !story) return;
    const auto& m = user->m_homeStoryWealthyData;
    // The eleven marks are passed by position, so their order here must follow ShowHomeScene's
    // parameters.
    story->ShowHomeScene(m.bgMark, m.doorMark, m.windowMark, m.pictureMark, m.firetableMark, m.fireMark, m.carpetMark,
                         m.deskMark, m.seatMark, m.lampMark, m.personMark);
}

// ---- Guides ----

void GameScreenDialog::StartGuideStep() {
    auto* guide = m_newUserGuideDialog ? m_newUserGuideDialog->GetComponent<NewUserGuide>() : nullptr;
    // The line mark is set before SetGuideEff is called, and only on a guide that is on show.
    // StarGuide below runs either way, on the registered instance, which need not be this scene
    // reference.
    if (guide && m_newUserGuideDialog->ActiveSelf()) {
        guide->m_showLineMark = true;
        guide->SetGuideEff(true);
    }
    if (NewUserGuide* instance = NewUserGuide::GetInstance()) instance->StarGuide(true);
}

// True needs the guide mark and an active chat object; with either missing, false comes back and
// nothing is started.
bool GameScreenDialog::CheckGuide() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user || !user->m_showGuideMark || !m_userGuideChatDialog || !m_userGuideChatDialog->ActiveSelf()) return false;
    if (auto* chat = DialogOn<UserGuideChatDialog>(m_userGuideChatDialog, "m_userGuideChatDialog")) chat->StartGuide();
    return true;
}

// ---- Home icons, counters and checks ----

void GameScreenDialog::ShowHomeStoryDialog() {
    HideIfActive(m_luckyCardDialog);
    HideIfActive(m_luckyChestDialog);
    HideIfActive(m_spinDialog);
    UserDataContainer* user = UserDataContainer::Instance();
    // With m_isCommonStatus set and no guide pending, play goes straight on and the room is not
    // opened. Without user data the room is tried instead, and OnClickOpenHomeStoryDialog then
    // returns early.
    if (user && user->m_isCommonStatus && !user->m_showGuideMark) {
        // A popup that is not showing plays as the main screen's button does.
        if (Lumora::LevelCompletePopup* popup = Lumora::LevelCompletePopup::GetInstance()) popup->OnPlayNextClicked();
        else if (UIController* ui = UIController::Instance()) ui->OnMainScreenPlayClicked();
        return;
    }
    OnClickOpenHomeStoryDialog();
}

void GameScreenDialog::ShowHomeStar() {
    // The text is set before the counter appears, so an old number is not shown first.
    RefreshHomeStar();
    Activate(m_homeStarObj, true);
}

void GameScreenDialog::RefreshHomeStar() {
    // The room's own count, so the two counters never disagree.
    const int stars = HomeStory::StarsOnShow();
    if (!m_homeStarObj) {
        engine::Log::Error("[GameScreenDialog] m_homeStarObj is not set; set it to the home star counter in the scene.");
        return;
    }
    // The label is found by position, so reordering the counter's children in the scene breaks the
    // lookup and leaves the warning.
    engine::GameObject* holder = m_homeStarObj->Child(0);
    engine::GameObject* label = holder ? holder->Child(1) : nullptr;
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr) text->SetText(std::to_string(stars));
    else engine::Log::Warning("[GameScreenDialog] The home star counter has no text at child 0 / child 1.");
}

void GameScreenDialog::HideHomeStar() { Activate(m_homeStarObj, false); }

// Gives the day of the daily cycle, from 1 to 28, and restarts the cycle when needed, so calling
// it can write the record. A record stored today counts 0 days and gives 1; one from 27 days ago
// gives 28; one from 28 days ago gives 29, which is past the end, so the claimed flags are
// cleared, today is stored and the answer is 1 again.
int GameScreenDialog::GetDailyToDay() {
    // On the first run the key is missing; storing today here keeps the read below from taking it
    // for an unreadable record.
    if (!PrefsDateUtil::HasKey(kDailyRecordKey)) PrefsDateUtil::StoreTodaySeconds(kDailyRecordKey);
    const std::string text = PrefsDateUtil::GetString(kDailyRecordKey, "");
    const std::optional<int64_t> stored = StoredDay(text);
    const bool readable = stored.has_value();
    const int day = PrefsDateUtil::GetDaysSinceStoredDay(kDailyRecordKey) + 1;
    // A clock set back before the cycle's start restarts it like a full cycle
    // does, so the day always indexes the 28 claimed flags; the day count
    // alone cannot tell, it stops at 0.
    const bool ahead = readable && *stored > PrefsDateUtil::TodaySeconds();
    if (readable && day >= 1 && day <= GameConstants::DAILY_DAYS && !ahead) return day;
    if (!readable)
        engine::Log::Warning("[GameScreenDialog] \"DailyRecord\" holds \"" + text.substr(0, 32) +
                             "\", not a day; the daily cycle starts again today.");
    // Only a cycle run to its end pays again; a restart for a clock set back
    // or an unreadable record keeps the flags, so no day pays twice.
    const bool cycleOver = readable && day > GameConstants::DAILY_DAYS;
    if (UserDataContainer* user = UserDataContainer::Instance(); user && cycleOver) user->m_getDailyReward.fill(false);
    // This also replaces an unreadable or future record; otherwise each later call would land here
    // again.
    PrefsDateUtil::StoreTodaySeconds(kDailyRecordKey);
    // Stored at once: a new cycle's claims saved beside an old record would
    // clear them again on the next start.
    if (cycleOver)
        if (auto saved = engine::PreferenceStore::Save(); !saved)
            engine::Log::Warning("[GameScreenDialog] The new daily cycle's start was not stored: " +
                                 saved.Reason());
    return PrefsDateUtil::GetDaysSinceStoredDay(kDailyRecordKey) + 1;
}

bool GameScreenDialog::CheckDailyPrizeStatus() {
    // This must come before the flags are read, since a finished cycle clears them in this call.
    const int day = GetDailyToDay();
    UserDataContainer* user = UserDataContainer::Instance();
    // Days count from 1 and flags from 0, so day 28 reads flag 27. Without user data the day
    // counts as unclaimed.
    if (user && user->m_getDailyReward[static_cast<size_t>(day - 1)]) return false;
    EnableAttention(m_dailyIconObj);
    return true;
}

void GameScreenDialog::CheckQuestsPrizeStatus() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return;
    const int rows = static_cast<int>(user->m_questsItemTable.size());
    // Keys are taken to run from 1 to the row count; a gap finds no row and is skipped.
    for (int key = 1; key <= rows; ++key) {
        const auto* row = UserDataContainer::FindRow(user->m_questsItemTable, key);
        // Only quests 1..11 have claimed flags.
        if (!row || row->m_id < 1 || row->m_id > GameConstants::QUEST_COUNT) continue;
        // One quest that has reached its target and is not yet claimed is enough to animate the
        // icon. The flag index is the id minus 1, kept in range by the test above.
        if (CheckQuestsBarResult(row->m_id, row->m_count) &&
            !user->m_questsCompletedRecords[static_cast<size_t>(row->m_id - 1)])
            EnableAttention(m_questsIconObj);
    }
}

bool GameScreenDialog::CheckQuestsBarResult(int questId, int target) {
    // The target is divided by below, so zero is refused here and does not count as reached.
    if (target <= 0) return false;
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return false;
    const auto& contny = user->m_contnyInfo;
    int progress = 0;
    // Two pairs share a counter: 2 with 4, and 3 with 12. An id without a case keeps progress 0
    // and so is not reached.
    switch (questId) {
        case 2: case 4: progress = contny.m_goodNum; break;
        case 3: case 12: progress = user->m_completedBonusWordsNum; break;
        case 5: progress = contny.m_greatNum; break;
        case 6: progress = contny.m_excellentNum; break;
        case 7: progress = contny.m_amazingNum; break;
        case 8: progress = contny.m_unbelievableNum; break;
        case 9: progress = contny.m_outstandingNum; break;
        case 10: progress = LastCompletedLevel(); break;
        case 11: {
            GameController* game = GameController::Instance();
            progress = game ? game->GamePoints : 0;
            break;
        }
        default: break;
    }
    // The cap holds the ratio at 1: 7 of 5 becomes 5/5 and is reached, 4 of 5 is 0.8 and is not.
    return static_cast<float>(std::min(progress, target)) / static_cast<float>(target) >= 1.0f;
}

// True only on the call that unlocks the game copy. That call sets m_showGameCopyMark, and while
// it stays set later calls take the first branch, which refreshes the icon and returns false.
bool GameScreenDialog::CheckStartGameCopy() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return false;
    GameCopyMain* gc = m_gameCopyObj ? m_gameCopyObj->GetComponent<GameCopyMain>() : nullptr;
    if (!gc) gc = GameCopyMain::GetInstance();
    if (user->m_showGameCopyMark) {
        if (gc) {
            int openLevel = 0;
            if (gc->CheckStartNextCateInfo(openLevel)) gc->ShowGcIconHand();
            gc->LoadGcIconText();
            Activate(gc->m_gameCopyIcon, true);
        }
        return false;
    }
    // With a start level of 10, a last completed level of 9 stops here and 10 goes on.
    if (LastCompletedLevel() < user->m_firstStartGcLevel) return false;
    // The marks are set even with no GameCopyMain at hand; the icon alone then waits for a later
    // call.
    user->m_showGameCopyMark = true;
    if (gc) Activate(gc->m_gameCopyIcon, true);
    user->m_firstStartGcMark = true;
    return true;
}

void GameScreenDialog::OfferGameCopyEntry(const std::string& shownScreen) {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user || !user->m_showGameCopyMark || !user->m_firstStartGcMark || gameCopyEntryOffered_) return;
    // Over a level it would point at an icon the player cannot see.
    if (shownScreen != "main") return;
    GameCopyMain* gc = m_gameCopyObj ? m_gameCopyObj->GetComponent<GameCopyMain>() : GameCopyMain::GetInstance();
    if (!gc) return;
    // Set only once a GameCopyMain is found, so a missing one leaves the offer for a later screen
    // switch; set before the call, so nothing it triggers can make the offer twice.
    gameCopyEntryOffered_ = true;
    gc->OnClickStartGameCopy();
}

void GameScreenDialog::CoinsEffect(int coins, const std::vector<engine::RectTransform*>& sources) {
    GameController* game = GameController::Instance();
    if (!game) {
        engine::Log::Error("[GameScreenDialog] No GameController to pay " + std::to_string(coins) + " coins to.");
        return;
    }
    // The balance is read on both sides of the payment, so the animation runs between real totals.
    // The coins are paid even with no counter to animate.
    const int before = game->Coins();
    game->GiveCoins(coins, false);
    const int after = game->Coins();
    if (CoinController* counter = CoinController::Instance()) counter->AnimateCoins(before, after, sources);
}

void GameScreenDialog::StartContnyEffect() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user || user->m_contnyWordNum < 2) return;
    if (auto* popups = Qev::PopupManager::Exists() ? Qev::PopupManager::Instance() : nullptr) popups->Show("contny");
    if (auto* d = DialogOn<ContnyEffectDialog>(m_contnyEffectDialog, "m_contnyEffectDialog")) d->LoadData();
}

void GameScreenDialog::CloseGetFreeCoinsDialog() {
    if (DialogManager* dialogs = DialogManager::GetInstance()) HideIfActive(dialogs->m_freeCoinDialog);
}

void GameScreenDialog::InitData() { Activate(m_coinsContainerObj, true); }

void GameScreenDialog::AndroidBack() {
    // With no dialog over the main screen the key is left to the screen
    // manager, whose back handling (popup, quit on the home screen, else
    // Back) is then the one action of the press.
    if (!HasShownDialog()) {
        // TryConsume takes the press, so the order of the tests matters: with a ScreenManager
        // present it is not called and the press stays for that manager.
        if (!Qev::ScreenManager::Exists() && BackKey::TryConsume())
            engine::Log::Warning("[GameScreenDialog] No ScreenManager to go back with; the back key did nothing.");
        return;
    }
    if (!BackKey::TryConsume()) return;
    // Kept in a local, because OnBackKey may clear m_showDialog and the steps below still need the
    // object.
    engine::GameObject* shown = m_showDialog.Get();
    // A HubDialog decides for itself and may stay up; an object without one is just hidden.
    if (auto* dialog = shown->GetComponent<HubDialog>()) dialog->OnBackKey();
    else shown->SetActive(false);
    // Released here too: a dialog that never clears its own slot would
    // otherwise swallow every later press. One that stays up on purpose (a
    // loading window) keeps the slot, so later presses wait with it.
    if (!shown->ActiveSelf()) ReleaseShowDialog(shown);
    // Replay and Next hide the level-complete popup's content under their
    // dialogs; with none left over it, its buttons come back.
    Lumora::LevelCompletePopup* popup = Lumora::LevelCompletePopup::GetInstance();
    // Asked again after the release: a slot still held means a dialog is over the popup, and its
    // buttons must stay hidden.
    if (!HasShownDialog() && popup && popup->IsShowing()) popup->ControlUI(true);
}

// The switch listener set in Start calls this with the screen being left. A dialog opened in frame
// 99 is closed by a switch in frame 100, while one opened in frame 100 stays.
void GameScreenDialog::CloseDialogsLeftBehind(const std::string& fromId) {
    // A dialog opened in the switch's own frame belongs to the new screen:
    // the level loader offers the free glowworm before the puzzle shows.
    for (engine::GameObject* dialog : shownDialogs_.OpenedBeforeThisFrame()) {
        // A HubDialog goes through its own CloseDialog, so its closing steps run; a plain object
        // is just switched off.
        if (auto* hubDialog = dialog->GetComponent<HubDialog>()) hubDialog->CloseDialog();
        else dialog->SetActive(false);
    }
    // The first level's hand points at the board it leaves.
    if (fromId == "game" && m_newUserGuideDialog && m_newUserGuideDialog->ActiveSelf()) {
        if (auto* guide = m_newUserGuideDialog->GetComponent<NewUserGuide>()) guide->CloseNewUserGuide();
    }
}

// ---- Bus and ads ----

void GameScreenDialog::OnEvent(GameEventManager::EventType eventType, const GameEventManager::EventArgs&) {
    if (eventType == GameConstants::GameEventType::ERT_APP_STATE_CHANGE_TO_FOREGROUND) ShowLoadingDialog();
}

// The random reward draws its amount from the gift box bounds, the home reward is a fixed
// kHomeAdsCoins, and other placements are ignored. Either way the prize goes to the show-prize
// dialog, and no coins are added here.
void GameScreenDialog::OnRewardVideoComplete(AdPlacement placement) {
    if (placement == AdPlacement::APD_GET_GOLD_RANDOM_ADS) {
        DataStruct::PropsData prize;
        prize.m_id = kCoinsPropId;
        prize.m_count = engine::Random::Range(kGiftBoxCoinsMin, kGiftBoxCoinsEnd);
        prize.m_discount = -1;
        DataStruct::PropsData none;
        none.m_id = -1;
        m_gifBoxShowMark = false;
        OpenShowPrizeDialog(prize, none);
    } else if (placement == AdPlacement::APD_GET_GOLD_HOME_ADS) {
        DataStruct::PropsData prize;
        prize.m_id = kCoinsPropId;
        prize.m_count = kHomeAdsCoins;
        OpenShowPrizeDialog(prize, std::nullopt);
        // A running effect for another prop is left alone.
        if (m_propsEffextId == kCoinsPropId) StopPropsEffect();
        CloseGetFreeCoinsDialog();
    }
}
