// Every feature dialog shares one look: a shade over the screen, a paper
// card under a ribbon with the dialog's name, a line of text and its
// buttons. The dialogs whose own features come later show just that.

#include "scenes/feature_dialogs_builder.h"

#include "foundation/game_settings.h"
#include "guide/dialogue_guide_dialog.h"
#include "guide/new_user_guide.h"
#include "guide/home_story.h"
#include "puzzle/game_controller.h"
#include "puzzle/letter_wheel.h"
#include "rewards/daily_dialog.h"
#include "rewards/daily_dialog_v2.h"
#include "rewards/lucky_card_dialog.h"
#include "rewards/lucky_chest_dialog.h"
#include "rewards/quests_dialog.h"
#include "rewards/quests_dialog_v2.h"
#include "rewards/spin_wheel_dialog.h"
#include "scenes/daily_dialog_builder.h"
#include "scenes/dialog_card.h"
#include "scenes/first_run_guides_builder.h"
#include "scenes/home_story_builder.h"
#include "scenes/level_flow_windows_builder.h"
#include "scenes/lucky_games_builder.h"
#include "scenes/prize_dialogs_builder.h"
#include "scenes/quests_dialog_builder.h"
#include "scenes/scene_kit.h"
#include "scenes/second_mode_builder.h"
#include "scenes/spin_wheel_builder.h"
#include "screens/contny_effect_dialog.h"
#include "screens/not_enough_star_dialog.h"
#include "screens/play_window.h"
#include "screens/start_cmd_level_tip_dialog.h"
#include "screens/tap_to_continue_dialog.h"
#include "shell/game_screen_dialog.h"
#include "shell/privacy_dialog.h"
#include "shell/resume_window.h"
#include "ui/dialog_manager.h"

namespace scenes {

using namespace engine;

namespace {

// Built by hand because SimpleDialog offers a single closing button and this one needs two
// choices.
PrivacyDialog* Privacy(GameObject* dialogs) {
    Card c = DialogCard(dialogs, "privacy", "Privacy", "We keep your progress on this device only.");
    auto* privacy = c.root->AddComponent<PrivacyDialog>();
    // Read from the settings once, while the scene is being built, before either button can be
    // pressed.
    privacy->privacyPolicyUrl = GameSettings::Current().PrivacyPolicyUrl();
    // The two buttons are 380 wide at x -210 and 210, which leaves 40 between them.
    TextButton(c.card, "policy", {-210, -290}, {380, 150}, "ui/button_teal.png", "Policy", [privacy] {
        privacy->OnClickPrivacy();
    });
    TextButton(c.card, "agree", {210, -290}, {380, 150}, "ui/button_green.png", "Agree", [privacy] {
        privacy->OnClickAgree();
    });
    return privacy;
}

}  // namespace

// Makes the praise popup straight under the popup root, without the shared card, so there is no
// shade to catch presses.
ContnyEffectDialog* BuildPraisePopup(GameObject* popupsRoot) {
    // Between the board and the wheel, letting presses through to the wheel.
    GameObject* go = Box(popupsRoot, "contny", kWordBandCentre, kWordBandSize);
    // Inactive from the start, so the empty image is not seen before the first praise.
    go->SetActive(false);
    // The grade's picture arrives with each praise.
    Image* grade = AddImage(go, nullptr);
    // Keeps each grade's picture in its own proportions inside the fixed band.
    grade->SetPreserveAspect(true);
    auto* praise = go->AddComponent<ContnyEffectDialog>();
    praise->animType = Qev::PopupAnimType::Zoom;
    praise->animDuration = 0.2f;
    // The popup is its own animation container, so the zoom acts on the whole object.
    praise->animContainer = RectOf(go);
    // Comes last, once the component has its animation settings.
    RegisterPopup(praise, popupsRoot, "contny");
    return praise;
}

// Works in three stages: the hub first receives the objects that other builders left in `parts`,
// then each dialog is built and stored on the hub, and last come the builders that need the
// manager or the filled hub. The screens in `parts` therefore have to be built before this is
// called.
void BuildFeatureDialogs(GameObject* dialogs, GameObject* managers, GameScreenDialog& hub, const HubParts& parts) {
    hub.m_hintTargetBtnObj = parts.puzzle.hintTargetBtn;
    hub.m_hintBtnObj = parts.puzzle.hintBtn;
    hub.m_hintMultiBtnObj = parts.puzzle.hintMultiBtn;
    // Appends in the order given, so a second call on the same hub would add the buttons twice.
    for (GameObject* props : parts.puzzle.propsObjs) hub.m_propsObjs.push_back(props);
    hub.m_extraWordsObj = parts.puzzle.extraWordsObj;
    hub.m_gifBoxObj = parts.home.giftBox;
    hub.m_dailyIconObj = parts.home.dailyIconObj;
    hub.m_questsIconObj = parts.home.questsIconObj;
    hub.m_newUserGuideStartObj = parts.home.startGuide;
    hub.m_homeStarObj = parts.bar.homeStar;
    hub.m_coinsContainerObj = parts.bar.coinsContainer;
    hub.m_topBarContainerObj = parts.bar.container;
    // Checked because the object is fetched through the pointer; the fields above take their
    // pointers as they are.
    if (parts.tapToContinue) hub.m_tapToContinueDialog = parts.tapToContinue->GetGameObject();

    // The hub keeps the GameObject, not the component. Both calendars are built here, each under
    // its own name.
    hub.m_dailyDialog = BuildDailyDialog<DailyDialog>(dialogs, "daily")->GetGameObject();
    hub.m_dailyDialogV2 = BuildDailyDialog<DailyDialogV2>(dialogs, "daily_v2")->GetGameObject();
    hub.m_questsDialog = BuildQuestsDialog(dialogs)->GetGameObject();
    hub.m_questsDialogV2 = BuildQuestsDialogV2(dialogs)->GetGameObject();
    hub.m_spinDialog = BuildSpinWheel(dialogs)->GetGameObject();
    hub.m_luckyCardDialog = BuildLuckyCardDialog(dialogs)->GetGameObject();
    hub.m_luckyChestDialog = BuildLuckyChestDialog(dialogs)->GetGameObject();
    // Receives the hub itself instead of returning one component to store here.
    BuildPrizeDialogs(dialogs, hub);
    hub.m_StartCmdLevelTipDialog = BuildReplayTip(dialogs)->GetGameObject();
    hub.m_playWindowDialog = BuildPlayWindow(dialogs)->GetGameObject();
    hub.m_loadingDialog = BuildResumeWindow(dialogs)->GetGameObject();
    hub.m_dialogueGiudeDialog = BuildDialogueGuide(dialogs)->GetGameObject();
    // Kept in a local because the not-enough-star dialog belongs to the story, not to the hub.
    HomeStory* story = BuildHomeStory(dialogs);
    hub.m_homeStoryDialog = story->GetGameObject();
    story->m_notEnoughStarDialog = BuildNotEnoughStarDialog(dialogs)->GetGameObject();
    // Also given `parts`, unlike the dialogs above, which need just their parent.
    hub.m_newUserGuideDialog = BuildFirstLevelGuide(dialogs, parts)->GetGameObject();
    hub.m_privacyDialog = Privacy(dialogs)->GetGameObject();

    // Added to `managers`, apart from the dialogs, and needed before the next call, which takes it
    // by reference.
    auto* manager = managers->AddComponent<DialogManager>();
    BuildFreeOffers(dialogs, *manager);
    // Runs after the hub's fields above have been set.
    BuildSecondMode(dialogs, managers, hub, parts);
}

}  // namespace scenes
