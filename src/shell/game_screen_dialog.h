#pragma once
// GameScreenDialog: the main screen hub. It holds every feature dialog and
// home icon of the main scene, opens each dialog through the dialog's own
// entry point, routes the home entries, pays the two home rewarded videos,
// keeps the home star counter and the second mode's icon, and handles the
// back key (taken through BackKey::TryConsume, so one press is one action):
// each press closes the dialog on top, and a screen change closes the
// dialogs left over the screen it leaves.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_listener_registry.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data_struct.h"
#include "foundation/game_constants.h"
#include "foundation/game_event_manager.h"
#include "shell/shown_dialogs.h"
#include "ui/animation_controller.h"
#include "ui/popup.h"

class GameScreenDialog : public engine::Component,
                         public GameEventManager::IEventReceiver,
                         public IRewardVideoListener {
    ENGINE_COMPONENT(GameScreenDialog)

public:
    using GameObjectRef = engine::Ref<engine::GameObject>;
    static constexpr int kGiftBoxCoinsMin = 10;
    static constexpr int kGiftBoxCoinsEnd = 50;  // excluded
    static constexpr int kHomeAdsCoins = 100;

    // The instance stored when the first hub was created (no lookup).
    static GameScreenDialog* GetInstance() { return instance_.Get(); }

    // ---- Scene references, set in the scene ----
    GameObjectRef m_hintTargetBtnObj, m_hintBtnObj, m_hintMultiBtnObj;
    GameObjectRef m_rewardAdsObj;
    GameObjectRef m_storeDialog;
    GameObjectRef m_newUserGuideDialog;  // carries NewUserGuide
    GameObjectRef m_adsGoldImgObj;
    GameObjectRef m_getPrizeDialog;      // carries GetPrizeDialog
    GameObjectRef m_getFreePrizeDialog;  // carries GetPrizeDialog
    GameObjectRef m_showPrizeDialog;     // carries ShowPrizeDialog
    GameObjectRef m_gifBoxObj;
    std::vector<GameObjectRef> m_propsObjs;
    GameObjectRef m_extraWordsObj;
    GameObjectRef m_privacyDialog;       // carries PrivacyDialog
    GameObjectRef m_contnyEffectDialog;  // carries ContnyEffectDialog
    GameObjectRef m_removeAdsTipDialog;
    GameObjectRef m_freeGlowwormDialog;  // carries FreeGlowwormDialog
    GameObjectRef m_glowwormMoveDialog;  // carries GlowwormMoveDialog, on the puzzle screen
    GameObjectRef m_loadingDialog;       // carries ResumeWindow
    GameObjectRef m_gameCopyObj;         // carries GameCopyMain
    GameObjectRef m_netWolkErrorDialog;
    GameObjectRef m_dailyDialog, m_dailyDialogV2;
    GameObjectRef m_questsDialog, m_questsDialogV2;
    GameObjectRef m_waitingDialog;
    GameObjectRef m_playWindowDialog;    // carries PlayWindow
    GameObjectRef m_spinDialog;          // carries SpinWheelDialog
    GameObjectRef m_userGuideChatDialog, m_userGuideContinueDialog;
    GameObjectRef m_tapToContinueDialog;  // carries TapToContinueDialog
    GameObjectRef m_homeStarObj;          // child 0 / child 1 holds the count text
    GameObjectRef m_StartCmdLevelTipDialog;
    GameObjectRef m_getCompleteGifPrizeDialog;
    GameObjectRef m_luckyCardDialog, m_luckyChestDialog;
    GameObjectRef m_coinsContainerObj;
    GameObjectRef m_newUserGuideStartObj;
    GameObjectRef m_dialogueGiudeDialog;
    GameObjectRef m_dialogueBgDialog;
    GameObjectRef m_topBarContainerObj;
    GameObjectRef m_homeStoryDialog;      // carries HomeStory
    GameObjectRef m_dailyIconObj, m_questsIconObj;  // each with an attention animator
    GameObjectRef m_qyickWainIcon;

    // ---- Runtime state ----
    // The feature dialog on top over the main screen; the dialogs fill and
    // empty it through TakeShowDialog and ReleaseShowDialog, the back key
    // and the idle tip read it.
    GameObjectRef m_showDialog;
    int m_lvExceedFourBoardNum = 0;  // words for the free-glowworm dialog
    bool m_removeAdsTipMark = false;
    // Hint, idle-tip and gift-box state.
    enum class PropsBtnShowMode { SHOW_NUM = 0, SHOW_COIN = 1, SHOW_TIME = 2 };
    int m_propsShowNum = 0;
    // The booster records as ShowPropsBtnUI last read them: entries of the
    // user data's list, so a change to one is a change to the saved data.
    DataStruct::PropsData* m_hintPropsData = nullptr;
    DataStruct::PropsData* m_hintMultiPropsData = nullptr;
    DataStruct::PropsData* m_hintTargetPropsData = nullptr;
    bool m_hintTimerMark = false, m_hintTargetTimerMark = false, m_hintMultiTimerMark = false;
    DataStruct::DateTime m_hintDiscountEnd{}, m_hintTargetDiscountEnd{}, m_hintMultiDiscountEnd{};
    bool m_tipShowMark = false;
    bool m_propsEffectPlaying = false;
    int m_propsEffextId = -1;  // counting from 1
    engine::Ref<veltra::AnimationController> m_propsEffectAnimator;
    float m_tipTimer = 0;
    int m_wordErrorNummer = 0;
    bool m_startTipTimerMark = false;
    bool m_gifBoxShowMark = false;
    float m_gifBoxTimer = 0.0f;
    float m_gifBoxInterval = 60.0f;

    // ---- The shown-dialog slot ----
    // A dialog that opens over another keeps the one below in reserve.
    void TakeShowDialog(engine::GameObject* dialog) { shownDialogs_.Open(dialog); }
    void ReleaseShowDialog(engine::GameObject* dialog) { shownDialogs_.Close(dialog); }
    // Whether a dialog still stands over the screen (one hidden by other
    // means no longer counts).
    bool HasShownDialog() { return shownDialogs_.Top() != nullptr; }

    // ---- Routing of the home entries ----
    // Opens the entry's dialog and writes its log line; MAIN, PLAY,
    // DIALOGUE and unknown entries do nothing.
    void LoadPanelDialog(GameConstants::HomePanelType panel);
    void LoadPanelResource(GameConstants::HomePanelType panel) { LoadPanelDialog(panel); }
    void OnClickDaily();
    void OnClickQuests();
    void ShowStoreDialog();
    void ShowLevelList();
    void ShowSpinDialog();
    void OnClickAdsGold();
    void OnClickGifBox();
    void OnClickGameCopyIcon();

    // ---- Dialog openers (arguments passed on unchanged) ----
    void ShowPlayWindow(int mode);
    // `onGranted` runs in the grant's own step: where the offering feature
    // records that its prize was taken.
    using GrantStep = std::function<void()>;
    void OpenShowPrizeDialog(const DataStruct::PropsData& prize1, const std::optional<DataStruct::PropsData>& prize2,
                             GrantStep onGranted = {});
    void OpenGetPrizeDialog(const DataStruct::PropsData& prize1, const DataStruct::PropsData& prize2, int source,
                            const Qev::PopupData& completeData, GrantStep onGranted = {});
    void OpenGetFreePrizeDialog(const DataStruct::PropsData& prize1, const DataStruct::PropsData& prize2, int source,
                                const Qev::PopupData& completeData, GrantStep onGranted = {});
    void ShowGetCompleteGifPrizeDialog(int levelNumber);
    void ShowLuckyCardDialog();
    void ShowLuckyChestDialog();
    void ShowFreeGlowwormDialog();
    void ShowStartCmdLevelTipDialog(int level, int index);
    // Its tap calls GameController::ShowCompletePanel with the same data.
    void OpenTapToContinueDialog(const Qev::PopupData& completionData);
    void ShowDialogueGuideDialog(int textId, int textCount, int guideType, const Qev::PopupData& completionData);
    void ShowNewUserGuide();
    void StartContinueUserGuide();
    void ShowLoadingDialog();
    void ShowPrivacyDialog();
    void OnClickOpenHomeStoryDialog();

    // ---- Guides ----
    void StartUserGuide() { StartGuideStep(); }
    void StartGuideStep();
    bool CheckGuide();
    bool CheckDailyGuide() const { return false; }
    void CheckPrizeStatus() {}
    void ShowReMoveAdsTip() { m_removeAdsTipMark = true; }

    // ---- Home icons, counters and checks ----
    // Hides the lucky games and the spin wheel, then either goes on playing
    // (common status after the guide) or opens the home story room.
    void ShowHomeStoryDialog();
    void ShowHomeStar();
    // Rewrites the home star counter's number, shown or not.
    void RefreshHomeStar();
    void HideHomeStar();
    // Day 1..28 of the daily cycle; a clock set back restarts the cycle.
    int GetDailyToDay();
    bool CheckDailyPrizeStatus();
    void CheckQuestsPrizeStatus();
    bool CheckQuestsBarResult(int questId, int target);
    // True only in the call that unlocks the second game mode.
    bool CheckStartGameCopy();
    // On the main screen (`shownScreen`), while the second mode's unlock
    // waits for the player, its entry dialog introduces it (once a run).
    void OfferGameCopyEntry(const std::string& shownScreen);
    void CoinsEffect(int coins, const std::vector<engine::RectTransform*>& sources);
    // Shows the praise popup when the streak is above 1.
    void StartContnyEffect();
    void CloseGetFreeCoinsDialog();
    void InitData();
    void AndroidBack();

    // ---- Hint buttons and idle tips (game_screen_props.cpp) ----
    static constexpr float kIdleTipSeconds = 5.0f;
    static constexpr int kWrongWordsForTip = 5;
    // Shows each hint button's booster count, or its price when it has
    // none; starts the countdown of a discount and lowers the price by it.
    void ShowPropsBtnUI();
    // Children of a hint button: 0 the price, 1 the count (its first child
    // the text), 2 the discount timer. A value outside the modes does nothing.
    void SetPropsBtnState(engine::GameObject* button, PropsBtnShowMode mode);
    // Counts the running discounts down; one that is over is cleared and
    // saved, and its hint goes back to the table's price.
    void UpdateDiscountTimers();
    // Hours (all of them), minutes and seconds until `end`: "25:00:09";
    // parts already past show "00".
    std::string FormatTimeLeft(const DataStruct::DateTime& end) const;
    // Pulses one props button after 5 s without a word or after five wrong
    // words in a row; a dialog over the screen disarms it.
    void UpdateIdlePropsTip();
    void StartPropsEffect();
    // Ends a running pulse of a props button and re-arms the idle tip.
    void StopPropsEffect();
    void SetPropsActive(bool active);
    // While no gift box is out, counts frame time; after the interval, puts
    // the icon out once a video is ready past level 2.
    void UpdateGiftBoxTimer();
    // The gift-box offer went without its video: the count starts again.
    void OnGiftBoxDeclined();

    void OnEvent(GameEventManager::EventType eventType, const GameEventManager::EventArgs& args) override;
    void OnRewardVideoComplete(AdPlacement placement) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CloseDialogsLeftBehind(const std::string& fromId);

    ShownDialogs shownDialogs_{m_showDialog};
    bool gameCopyEntryOffered_ = false;
    static inline engine::Ref<GameScreenDialog> instance_;
};
