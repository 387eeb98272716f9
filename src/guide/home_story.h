#pragma once
// HomeStory: Dovik's cold room, restored furnishing by furnishing with the
// stars earned in levels. Nine purchase buttons (at most four on show, the
// cheapest with a pointer), a star counter, a leave panel, the first run's
// story guide and the door bought with three given stars. The ninth
// purchase turns the background and the girl wealthy too; the room is then
// complete and back goes straight home.
//
// The room stops the music while it shows and starts it again when it
// closes, without touching the player's music setting, so a save taken in
// the room keeps the setting as the player left it.

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "guide/home_story_button_table.h"
#include "shell/hub_dialog.h"

class HomeStory : public HubDialog {
    ENGINE_COMPONENT(HomeStory)

public:
    using Item = GameConstants::HomeStoryItem;
    // Background, door, window, picture, fire table, fire, carpet, desk,
    // seat, lamp, person.
    using Marks = std::array<bool, 11>;
    static constexpr int kItemCount = 9;

    // One object per part of the room. In the looks, m_firetable holds the
    // table (first child) and the fire (second child); their m_fire and
    // m_windowParticle are unused. In the button and label records,
    // m_door .. m_lamp are the nine furnishings, m_fire the fire's.
    struct HomeElement {
        engine::Ref<engine::GameObject> m_homeBackground, m_door, m_window, m_picture, m_firetable, m_fire, m_carpet,
            m_desk, m_seat, m_lamp, m_person, m_windowParticle;

        engine::GameObject* Furnishing(Item item) const;
    };

    // Opens the room with the stored marks, in the order of Marks.
    void ShowHomeScene(bool bg, bool door, bool window, bool picture, bool firetable, bool fire, bool carpet,
                       bool desk, bool seat, bool lamp, bool person);
    // Closes the room and its parent and starts the music again; the caller
    // decides what shows next.
    void HideDialog();
    // The notice that `missingStars` more stars are needed.
    void ShowNotEnoughStarDialog(int missingStars);
    void ControlFyingSnow(bool on);

    // Bound to the room's controls.
    void OnClickBtnObj(int item);
    void OnClickBtnBack();
    void OnClickBtnNext();
    void OnClickBtnHelp();
    void OnClickGuildStepOne();
    void OnClickGuildStepTwo();
    void GuildOpenNotEnoughStarDialog();
    // Play (on) or pause (off) the poor window's, lamp's or girl's motion
    // while that look shows.
    void PlayWindowPoorAnimation(bool on);
    void PlayLampPoorAnimation(bool on);
    void PlayGirlPersionAnimation(bool on);

    // Escape: as the back button in the room; on the leave panel it leaves
    // the room for the main screen.
    void OnBackKey() override;

    // The open room, for the guides; null while none is active.
    static HomeStory* GetInstance();
    // What every star counter shows: the balance, or the first run's given
    // stars while its door waits for them.
    static int StarsOnShow();
    // A furnishing's star badge: "4/5" on the way to its price, the price
    // alone once the stars are more than enough.
    static std::string StarLabel(int stars, int cost);

    // Set in the scene.
    HomeElement m_poorHome, m_wealthyHome, m_btnHome, m_starNumHome;
    engine::Ref<engine::GameObject> m_notEnoughStarDialog;  // carries NotEnoughStarDialog
    engine::Ref<engine::GameObject> m_btnBackObj;
    engine::Ref<engine::GameObject> m_mainPanel;   // the leave panel
    engine::Ref<engine::GameObject> m_guidePanel;  // message panel, then the door step
    engine::Ref<engine::Text> m_starNumText;
    // The story's three messages, each with a TextVerbatimDisplay; one parent.
    engine::Ref<engine::GameObject> m_guideStep1Msg1, m_guideStep1Msg2, m_guideStep1Msg3;
    engine::Ref<engine::GameObject> m_fyingSnowObj;

    // Run-time state.
    Marks m_marks{};  // as the latest opening received them
    int m_starNum = 0;        // stars available as shown
    int m_guideStep = 0;      // first guide's message step: 0 none, 1 to 3
    HomeStoryButtonTable m_shownBtnTable;    // never more than four
    HomeStoryButtonTable m_waitingBtnTable;  // unbought, waiting for a place
    engine::Ref<engine::GameObject> m_curPointerObj;
    bool m_isAllBought = false;
    bool m_musicMuted = false;  // this visit stopped the music
    int m_guideItemCost = 0;    // cost of the furnishing the second guide points at

protected:
    bool WantsUpdates() const override { return false; }

private:
    void ShowBackground(bool wealthy);
    void ShowPerson(bool wealthy);
    // Lays one furnishing out poor or wealthy; `withEffect` pulses a new
    // purchase.
    void ShowFurnishing(Item item, bool wealthy, bool withEffect);
    void ShowFiretablePart(int child, bool wealthy);
    void ShowAllBtn();
    void HideAllBtn();
    void OpenGuildPanel();
    void SecondGuildStepTwo();
    void ShowCheapestPointer();
    void PlayBuyEffect(engine::GameObject* go);
    void UpdateItemBtn(bool bought, engine::GameObject* button, int cost);
    // The level stars not yet spent; a spent count above the total is
    // brought back to it.
    static int StarBalance();
    void UpdateStarNum();
    void UpdateLabel(Item item);
    void SpendStars(int cost);
    void ShowMessage(int step);
    void RestoreMusic();
    // Closes the room and the games over it and goes to the main screen.
    void LeaveForHome();

    // The pulse on show: its object and the scale it rests at.
    engine::Ref<engine::GameObject> pulseObj_;
    engine::Vec3 pulseRest_{1, 1, 1};
    engine::TweenHandle pulse_;
};
