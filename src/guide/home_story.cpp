/*
 * Runs a room whose nine furnishings are bought with stars. ShowHomeScene lays it out from the
 * stored marks and fills the two button tables; a tap then goes through OnClickBtnObj to
 * ShowFurnishing, which swaps the look and passes the freed button place on, and to SpendStars,
 * which recounts, checks for completion and saves. Labels, prices and guides compare against
 * m_starNum, while m_isAllBought decides the snow and what back does. HideDialog empties the
 * tables, so the room must be opened through ShowHomeScene again.
 */
#include "guide/home_story.h"

#include <string>
#include <vector>

#include "ads/ad_show_facade.h"
#include "ads/ads_manager.h"
#include "data/data_storage_manager.h"
#include "data/user_data_container.h"
#include "data/user_level_data_manager.h"
#include "engine/core/log.h"
#include "engine/tween/tween_shortcuts.h"
#include "guide/home_story_user_guide_dialog.h"
#include "guide/loop_tween.h"
#include "guide/text_verbatim_display.h"
#include "puzzle/game_controller.h"
#include "screens/level_complete_popup.h"
#include "screens/not_enough_star_dialog.h"
#include "screens/ui_controller.h"
#include "shell/game_screen_dialog.h"
#include "shell/music_controller.h"
#include "ui/screen_manager.h"

using engine::GameObject;
using Item = HomeStory::Item;

namespace {

constexpr size_t kPointerChild = 5;
constexpr int kGuideGivenStars = 3;
constexpr float kPointerDelay = 3;
constexpr float kDoorButtonsDelay = 2;
constexpr float kPulseGrowth = 1.2f;
constexpr float kPulseUp = 1.2f;
constexpr float kPulseDown = 0.3f;

const char* const kItemNames[HomeStory::kItemCount] = {"door", "window", "picture", "fire table", "fire",
                                                       "carpet", "desk", "seat", "lamp"};

int CostOf(Item item) { return GameConstants::HomeStoryStarCost::Of(item); }

// Returns a reference into the stored data, so OnClickBtnObj can test the mark and later set it
// through the same name. LAMP leaves the switch and shares the final return.
bool& MarkOf(DataStruct::HomeStoryWealthyData& m, Item item) {
    switch (item) {
        case Item::DOOR: return m.doorMark;
        case Item::WINDOW: return m.windowMark;
        case Item::PICTURE: return m.pictureMark;
        case Item::FIRETABLE: return m.firetableMark;
        case Item::FIRE: return m.fireMark;
        case Item::CARPET: return m.carpetMark;
        case Item::DESK: return m.deskMark;
        case Item::SEAT: return m.seatMark;
        case Item::LAMP: break;
    }
    return m.lampMark;
}

bool AllFurnished(DataStruct::HomeStoryWealthyData& m) {
    for (int i = 0; i < HomeStory::kItemCount; ++i)
        if (!MarkOf(m, static_cast<Item>(i))) return false;
    return true;
}

void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void Show(const engine::Ref<GameObject>& go, bool on) { Show(go.Get(), on); }

bool Shown(const engine::Ref<GameObject>& go) { return go && go->ActiveSelf(); }

GameObject* PointerOf(GameObject* button) { return button ? button->Child(kPointerChild) : nullptr; }

bool FirstGuideRuns() {
    UserDataContainer* user = UserDataContainer::Instance();
    return user && user->m_showGuideMark;
}

// The motions set up on `go` (and its animated parts below it): started
// again with auto-play, or held where they are.
void SetMotion(GameObject* go, bool play) {
    if (!go) return;
    std::vector<LoopTween*> motions;
    go->GetComponentsInChildren(motions, true);
    for (LoopTween* motion : motions) {
        // LoopTween::OnEnable reads this flag, so a motion paused here stays paused when its
        // object is hidden and shown again.
        motion->m_autoPlay = play;
        if (play) motion->Play();
        else motion->Pause();
    }
}

}  // namespace

// The slot order must match the Item values, as kItemNames does, since looks, buttons and labels
// are all looked up through it. A value outside 0 to 8 gives null.
GameObject* HomeStory::HomeElement::Furnishing(Item item) const {
    const engine::Ref<GameObject>* slots[kItemCount] = {&m_door, &m_window, &m_picture, &m_firetable, &m_fire,
                                                        &m_carpet, &m_desk, &m_seat, &m_lamp};
    const auto i = static_cast<int>(item);
    return i >= 0 && i < kItemCount ? slots[i]->Get() : nullptr;
}

HomeStory* HomeStory::GetInstance() { return GameObject::FindObjectOfType<HomeStory>(); }

// ---- Opening ----

void HomeStory::ShowHomeScene(bool bg, bool door, bool window, bool picture, bool firetable, bool fire, bool carpet,
                              bool desk, bool seat, bool lamp, bool person) {
    m_marks = {bg, door, window, picture, firetable, fire, carpet, desk, seat, lamp, person};
    m_isAllBought = false;
    AdShowFacade::GetInstance()->HideBanner();
    // ShowFurnishing below refills both tables through UpdateItemBtn, so entries of an earlier
    // visit must go first: a button still listed as shown would be switched off there.
    m_shownBtnTable.Clear();
    m_waitingBtnTable.Clear();
    Show(m_mainPanel, false);
    UpdateStarNum();

    ShowBackground(bg);
    ShowPerson(person);
    const bool furnished[kItemCount] = {door, window, picture, firetable, fire, carpet, desk, seat, lamp};
    // Layout order decides who gets a place: with nothing bought, door, window, picture and fire
    // table take the four places and the other five wait.
    for (int i = 0; i < kItemCount; ++i) ShowFurnishing(static_cast<Item>(i), furnished[i], false);
    bool all = true;
    for (bool mark : m_marks) all = all && mark;
    m_isAllBought = all;

    if (GameObject* parent = GetGameObject()->Parent(); parent && !parent->ActiveSelf()) parent->SetActive(true);
    Show(m_btnBackObj, true);
    ShowDialog();
    // Snow falls into the cold room only.
    ControlFyingSnow(true);

    UserDataContainer* user = UserDataContainer::Instance();
    if (user && user->m_showGuideMark) {
        // Overrides the balance UpdateStarNum has just set, so the door is priced against three
        // stars. The badges keep the old number until OnClickGuildStepTwo refreshes the door's.
        if (!door) m_starNum = kGuideGivenStars;
        if (m_starNumText) m_starNumText->SetText(std::to_string(m_starNum));
        m_guideStep = 0;
        OpenGuildPanel();
    } else {
        Show(m_curPointerObj, false);
        // A guide left open by an earlier visit would cover the room.
        Show(m_guidePanel, false);
        GameController* game = GameController::Instance();
        if (user && !user->m_storySecondGuideCompleteMark && game && game->LastCompletedLevelNumber() == 1 &&
            user->m_isCommonStatus)
            SecondGuildStepTwo();
        else
            Invoke("ShowCheapestPointer", [this] { ShowCheapestPointer(); }, kPointerDelay);
    }
    if (AdsManager* ads = AdsManager::GetInstance()) ads->RequestInterstitialAds();
    // Only the music stops: the setting stays the player's, so a save made
    // while the room shows stores it unchanged.
    if (user && user->m_gameSysSetting.m_musicOn) {
        // Remembers that this visit did the stopping; RestoreMusic starts nothing without it, so a
        // player with music off leaves in silence.
        m_musicMuted = true;
        if (MusicController* music = MusicController::GetInstance()) music->StopMusic();
    }
}

// ---- Star count ----

int HomeStory::StarBalance() {
    UserDataContainer* user = UserDataContainer::Instance();
    UserLevelDataManager* levels = UserLevelDataManager::GetInstance();
    const int total = levels ? levels->GetAllStar() : 0;
    // Example: 4 stars in total and 5 used give -1, so the used count is written back as 4 and the
    // answer is 0. Stars earned later then count in full.
    const int stars = total - (user ? user->m_usedStarCount : 0);
    if (stars >= 0) return stars;
    if (user) user->m_usedStarCount = total;
    return 0;
}

int HomeStory::StarsOnShow() {
    const UserDataContainer* user = UserDataContainer::Instance();
    // The same test as in ShowHomeScene, so counters outside the room agree with the one inside
    // while the door is unbought.
    if (user && user->m_showGuideMark && !user->m_homeStoryWealthyData.doorMark) return kGuideGivenStars;
    return StarBalance();
}

void HomeStory::UpdateStarNum() {
    m_starNum = StarBalance();
    if (m_starNumText) m_starNumText->SetText(std::to_string(m_starNum));
    for (int i = 0; i < kItemCount; ++i) UpdateLabel(static_cast<Item>(i));
    // The main screen's counter may stand under the room.
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->RefreshHomeStar();
}

void HomeStory::UpdateLabel(Item item) {
    GameObject* holder = m_starNumHome.Furnishing(item);
    auto* label = holder ? holder->GetComponent<engine::Text>() : nullptr;
    if (label) label->SetText(StarLabel(m_starNum, CostOf(item)));
}

std::string HomeStory::StarLabel(int stars, int cost) {
    // Progress towards the price until there are more than enough; "10/5"
    // would read as a price of 10.
    if (stars > cost) return std::to_string(cost);
    // At exactly the price the fraction stays: with a cost of 5, 4 stars read 4/5, 5 read 5/5 and
    // 6 read 5.
    return std::to_string(stars) + "/" + std::to_string(cost);
}

// ---- Looks ----

void HomeStory::ShowBackground(bool wealthy) {
    Show(m_wealthyHome.m_homeBackground, wealthy);
    Show(m_poorHome.m_homeBackground, !wealthy);
}

void HomeStory::ShowPerson(bool wealthy) {
    Show(m_wealthyHome.m_person, wealthy);
    SetMotion(m_poorHome.m_person.Get(), !wealthy);
    Show(m_poorHome.m_person, !wealthy);
}

// The table and the fire are bought separately but share one holder per look, so one part is
// switched here and each holder is then worked out from both its parts. Example: with the table
// bought and the fire not, the wealthy holder shows its table while the poor holder stays on for
// its fire.
void HomeStory::ShowFiretablePart(int child, bool wealthy) {
    GameObject* rich = m_wealthyHome.m_firetable.Get();
    GameObject* poor = m_poorHome.m_firetable.Get();
    for (GameObject* holder : {rich, poor}) {
        if (!holder) continue;
        Show(holder->Child(static_cast<size_t>(child)), holder == rich ? wealthy : !wealthy);
        // A holder shows while either of its parts does.
        GameObject* table = holder->Child(0);
        GameObject* fire = holder->Child(1);
        holder->SetActive((table && table->ActiveSelf()) || (fire && fire->ActiveSelf()));
    }
}

void HomeStory::ShowFurnishing(Item item, bool wealthy, bool withEffect) {
    GameObject* pulsed = nullptr;
    if (item == Item::FIRETABLE || item == Item::FIRE) {
        ShowFiretablePart(item == Item::FIRETABLE ? 0 : 1, wealthy);
        pulsed = m_wealthyHome.m_firetable.Get();
    } else {
        pulsed = m_wealthyHome.Furnishing(item);
        Show(pulsed, wealthy);
        Show(m_poorHome.Furnishing(item), !wealthy);
    }
    if (item == Item::WINDOW || item == Item::LAMP) SetMotion(m_poorHome.Furnishing(item), !wealthy);
    UpdateLabel(item);
    UserDataContainer* user = UserDataContainer::Instance();
    // Needs the stored mark still unset, so a caller that wants the pulse must set the mark
    // afterwards.
    if (withEffect && user && !MarkOf(user->m_homeStoryWealthyData, item)) PlayBuyEffect(pulsed);
    UpdateItemBtn(wealthy, m_btnHome.Furnishing(item), CostOf(item));
}

void HomeStory::PlayBuyEffect(GameObject* go) {
    if (!go) return;
    // A pulse still running ends at its resting scale, so two quick
    // purchases on one object never leave it grown.
    if (pulse_.IsActive()) {
        pulse_.Kill();
        if (pulseObj_) pulseObj_->GetTransform()->SetLocalScale(pulseRest_);
    }
    engine::Transform* t = go->GetTransform();
    pulseObj_ = go;
    // Read after the restore above: taken in mid-pulse, a grown scale would become the new resting
    // one.
    pulseRest_ = t->LocalScale();
    auto get = [t] { return t->LocalScale(); };
    auto set = [t](engine::Vec3 s) { t->SetLocalScale(s); };
    pulse_ = engine::Tweens::NewSequence()
                 .Append(engine::Tweens::To(get, set, pulseRest_ * kPulseGrowth, kPulseUp).SetEase(engine::Ease::InOutQuad))
                 .Append(engine::Tweens::To(get, set, pulseRest_, kPulseDown).SetEase(engine::Ease::InOutQuad))
                 .SetTarget(go);
}

void HomeStory::PlayWindowPoorAnimation(bool on) {
    if (Shown(m_poorHome.m_window)) SetMotion(m_poorHome.m_window.Get(), on);
}

void HomeStory::PlayLampPoorAnimation(bool on) {
    if (Shown(m_poorHome.m_lamp)) SetMotion(m_poorHome.m_lamp.Get(), on);
}

void HomeStory::PlayGirlPersionAnimation(bool on) {
    if (Shown(m_poorHome.m_person)) SetMotion(m_poorHome.m_person.Get(), on);
}

// A complete room refuses the snow whatever is asked, so m_isAllBought must be up to date before a
// call with true.
void HomeStory::ControlFyingSnow(bool on) { Show(m_fyingSnowObj, on && !m_isAllBought); }

// ---- Buttons ----

void HomeStory::UpdateItemBtn(bool bought, GameObject* button, int cost) {
    if (!button) return;
    if (bought) {
        button->SetActive(false);
        if (!m_shownBtnTable.Contains(button)) return;
        m_shownBtnTable.Remove(button);
        if (m_waitingBtnTable.Empty()) return;
        HomeStoryButtonTable::Entry next = m_waitingBtnTable.TakeFirst();
        m_shownBtnTable.Add(next.button.Get(), next.cost);
        // The first guide shows its buttons later, all at once.
        if (!FirstGuideRuns()) Show(next.button, true);
        return;
    }
    if (m_shownBtnTable.Contains(button)) {
        button->SetActive(false);
    } else if (m_shownBtnTable.Size() > 3) {
        button->SetActive(false);
        m_waitingBtnTable.Add(button, cost);
    } else {
        m_shownBtnTable.Add(button, cost);
        button->SetActive(true);
    }
}

// Runs at once from ShowAllBtn and after a delay from other callers. Behind the open leave panel
// it must do nothing, because it switches the chosen button on and would undo HideAllBtn. With no
// entries, as after HideDialog, it ends without a change.
void HomeStory::ShowCheapestPointer() {
    if (Shown(m_mainPanel)) return;
    GameObject* chosen = nullptr;
    int lowest = 0;
    for (const HomeStoryButtonTable::Entry& entry : m_shownBtnTable) {
        GameObject* button = entry.button.Get();
        if (!button) continue;
        // Each listed pointer goes off first, so one left on an earlier cheapest button does not
        // stay beside the new one.
        Show(PointerOf(button), false);
        // Equal costs: the later button wins.
        if (!chosen || entry.cost <= lowest) {
            chosen = button;
            lowest = entry.cost;
        }
    }
    if (!chosen) return;
    chosen->SetActive(true);
    if (GameObject* pointer = PointerOf(chosen)) {
        pointer->SetActive(true);
        m_curPointerObj = pointer;
    }
}

// Goes by the shown table, so the waiting buttons stay hidden.
void HomeStory::ShowAllBtn() {
    for (const HomeStoryButtonTable::Entry& entry : m_shownBtnTable) Show(entry.button, true);
    Show(m_btnBackObj, true);
    ShowCheapestPointer();
}

// Goes over all nine buttons and the back button but leaves the tables alone, which lets
// ShowAllBtn bring the same ones back.
void HomeStory::HideAllBtn() {
    for (int i = 0; i < kItemCount; ++i) Show(m_btnHome.Furnishing(static_cast<Item>(i)), false);
    Show(m_btnBackObj, false);
}

// ---- Purchases ----

void HomeStory::OnClickBtnObj(int item) {
    if (item < 0 || item >= kItemCount) {
        engine::Log::Warning("[HomeStory] There is no furnishing " + std::to_string(item) +
                             "; the room has furnishings 0 to 8.");
        return;
    }
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) {
        engine::Log::Warning("[HomeStory] No user data to buy a furnishing with; nothing was bought.");
        return;
    }
    const auto which = static_cast<Item>(item);
    bool& mark = MarkOf(user->m_homeStoryWealthyData, which);
    // A second tap on a bought furnishing (its button still fading, a
    // double click) must not take the stars again.
    if (mark) {
        engine::Log::Warning(std::string("[HomeStory] The ") + kItemNames[item] + " is bought already; no stars spent.");
        return;
    }
    const int cost = CostOf(which);
    // Compared with m_starNum, not with StarBalance, so the stars given by the guide count. A cost
    // of 5 with 3 stars reports 2 missing.
    if (m_starNum < cost) {
        ShowNotEnoughStarDialog(cost - m_starNum);
        return;
    }
    // The look changes before the mark is set, because ShowFurnishing pulses only while the mark
    // is unset. Door to fire pulse; carpet, desk, seat and lamp do not.
    ShowFurnishing(which, true, which <= Item::FIRE);
    // SpendStars checks the marks for completion, so this one must be set before it is called.
    mark = true;
    // The first guide hid the other buttons, so the door's purchase brings them back; the delay of
    // 2 outlasts the pulse of 1.2 plus 0.3.
    if (which == Item::DOOR) Invoke("ShowAllBtn", [this] { ShowAllBtn(); }, kDoorButtonsDelay);
    Show(m_curPointerObj, false);
    SpendStars(cost);
}

void HomeStory::SpendStars(int cost) {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return;
    // The count may pass the total for a moment: with 1 star earned and a cost of 3 it becomes 3,
    // then StarBalance brings it back to 1 and the counter shows 0.
    user->m_usedStarCount += cost;
    // Stars the guide gave are clamped away here.
    UpdateStarNum();
    auto& marks = user->m_homeStoryWealthyData;
    if (AllFurnished(marks)) {
        // Background and person have no purchase of their own; they turn with the last furnishing,
        // and their marks let the next ShowHomeScene find the room complete.
        if (!marks.bgMark) {
            marks.bgMark = true;
            ShowBackground(true);
        }
        if (!marks.personMark) {
            marks.personMark = true;
            ShowPerson(true);
        }
        m_isAllBought = true;
        ControlFyingSnow(false);
    } else {
        Invoke("ShowCheapestPointer", [this] { ShowCheapestPointer(); }, kPointerDelay);
    }
    // Saved last, so the used count, the furnishing's mark and both closing marks go out together.
    DataStorageManager::SaveUserData();
}

void HomeStory::ShowNotEnoughStarDialog(int missingStars) {
    if (auto* notice = m_notEnoughStarDialog ? m_notEnoughStarDialog->GetComponent<NotEnoughStarDialog>() : nullptr)
        notice->OpenDialog(missingStars);
}

void HomeStory::GuildOpenNotEnoughStarDialog() {
    const int shortfall = m_guideItemCost - m_starNum;
    if (shortfall > 0) ShowNotEnoughStarDialog(shortfall);
}

// ---- Guides ----

void HomeStory::ShowMessage(int step) {
    const engine::Ref<GameObject>* messages[] = {&m_guideStep1Msg1, &m_guideStep1Msg2, &m_guideStep1Msg3};
    for (int i = 0; i < 3; ++i) Show(*messages[i], i + 1 == step);
    GameObject* shown = step >= 1 && step <= 3 ? messages[step - 1]->Get() : nullptr;
    if (auto* typewriter = shown ? shown->GetComponent<TextVerbatimDisplay>() : nullptr) typewriter->PlayTextAnimation();
}

void HomeStory::OpenGuildPanel() {
    HideAllBtn();
    GameObject* panel = m_guidePanel.Get();
    Show(panel ? panel->Child(0) : nullptr, true);
    Show(panel ? panel->Child(1) : nullptr, false);
    if (GameObject* parent = m_guideStep1Msg1 ? m_guideStep1Msg1->Parent() : nullptr; parent && !parent->ActiveSelf())
        parent->SetActive(true);
    ShowMessage(1);
    m_guideStep = 1;
    Show(panel, true);
}

void HomeStory::OnClickGuildStepOne() {
    GameObject* panel = m_guidePanel.Get();
    // Two taps go through messages 2 and 3, and the third swaps the message panel for the door
    // step. The step then stays 3, so a further call repeats the same swap.
    switch (m_guideStep) {
        case 1:
        case 2:
            ++m_guideStep;
            ShowMessage(m_guideStep);
            break;
        case 3:
            Show(panel ? panel->Child(0) : nullptr, false);
            ShowMessage(0);
            Show(panel ? panel->Child(1) : nullptr, true);
            break;
        default: break;
    }
}

void HomeStory::OnClickGuildStepTwo() {
    if (GameObject* panel = m_guidePanel.Get()) {
        panel->SetActive(false);
        Show(panel->Child(0), false);
        Show(panel->Child(1), false);
    }
    UserDataContainer* user = UserDataContainer::Instance();
    if (user && user->m_homeStoryWealthyData.doorMark) {
        ShowAllBtn();
        Invoke("ShowCheapestPointer", [this] { ShowCheapestPointer(); }, kPointerDelay);
        return;
    }
    // The badge was last written from the real balance; now it shows the given stars.
    UpdateLabel(Item::DOOR);
    GameObject* door = m_btnHome.m_door.Get();
    Show(door, true);
    m_curPointerObj = PointerOf(door);
}

void HomeStory::SecondGuildStepTwo() {
    // Picks the first entry that still has a button, at opening the earliest unbought furnishing
    // in layout order. Its cost is stored before the hand-over, since the guide later subtracts
    // m_starNum from it.
    for (const HomeStoryButtonTable::Entry& entry : m_shownBtnTable) {
        if (!entry.button) continue;
        m_guideItemCost = entry.cost;
        if (HomeStoryUserGuideDialog* guide = HomeStoryUserGuideDialog::GetInstance())
            guide->SetStepTwoObj(entry.button.Get());
        return;
    }
}

// ---- Leaving ----

void HomeStory::OnClickBtnBack() {
    if (!m_isAllBought) {
        // This takes the back button away too; OnClickBtnHelp brings it back on return to the
        // room.
        HideAllBtn();
        Show(m_mainPanel, true);
        return;
    }
    LeaveForHome();
}

void HomeStory::LeaveForHome() {
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) {
        for (const auto* game : {&hub->m_luckyCardDialog, &hub->m_luckyChestDialog, &hub->m_spinDialog}) {
            if (!Shown(*game)) continue;
            (*game)->SetActive(false);
            hub->ReleaseShowDialog(game->Get());
        }
    }
    if (Lumora::LevelCompletePopup* popup = Lumora::LevelCompletePopup::GetInstance()) popup->OnBackClicked();
    // The room is closed, and its music started again, before the screen changes and the ad is
    // requested.
    HideDialog();
    if (Qev::ScreenManager::Exists()) Qev::ScreenManager::Instance()->Home();
    AdShowFacade::GetInstance()->ShowInterstitial(AdPlacement::ATD_NONE);
}

void HomeStory::OnClickBtnHelp() {
    // Must come before ShowAllBtn, whose pointer is skipped while this panel shows.
    Show(m_mainPanel, false);
    ShowAllBtn();
}

void HomeStory::OnClickBtnNext() {
    Show(m_mainPanel, false);
    HideDialog();
    // A popup that is not showing plays as the main screen's button does.
    if (Lumora::LevelCompletePopup* popup = Lumora::LevelCompletePopup::GetInstance()) {
        popup->OnPlayNextClicked();
        return;
    }
    if (UIController* ui = UIController::Instance()) ui->OnMainScreenPlayClicked();
}

void HomeStory::OnBackKey() {
    if (!Shown(m_mainPanel)) {
        OnClickBtnBack();
        return;
    }
    // A second back on the leave panel means leaving: the board's back
    // leads into an unfinished room, so this is the way to the main screen.
    Show(m_mainPanel, false);
    LeaveForHome();
}

void HomeStory::HideDialog() {
    // Emptied so that a delayed ShowCheapestPointer that still fires finds no button to switch on.
    m_shownBtnTable.Clear();
    m_waitingBtnTable.Clear();
    CloseDialog();
    if (GameObject* parent = GetGameObject()->Parent()) parent->SetActive(false);
    RestoreMusic();
}

void HomeStory::RestoreMusic() {
    if (!m_musicMuted) return;
    // Cleared before playing, so closing twice starts the music once.
    m_musicMuted = false;
    if (MusicController* music = MusicController::GetInstance()) music->PlayMusic(GameConstants::MusicClipId::MC_DEFAULT_BGM);
}
