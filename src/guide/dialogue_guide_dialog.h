#pragma once
// DialogueGuideDialog: Dovik's speech bubble. Shows a run of consecutive
// texts, one per tap; a start-guide run hands over to the start guide, a
// level-guide run ending on the all-words text to the start-coin gift.

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "shell/hub_dialog.h"
#include "ui/popup.h"

class DialogueGuideDialog : public HubDialog {
    ENGINE_COMPONENT(DialogueGuideDialog)

public:
    static constexpr int kStartCoins = 200;

    // Starts a run of `count` texts from `textId`, replacing any run on show.
    void OpenDialog(int textId, int count, GameConstants::GuideType guideType, const Qev::PopupData& completeArgs);
    // The tap on the bubble: the next text, or the end of the run.
    void OnClickContinue();
    // Back is a tap on the bubble, so the run can always be left.
    void OnBackKey() override { OnClickContinue(); }

    engine::Ref<engine::Text> m_contentText;

    int m_curTextId = 0;
    int m_startTextId = 0;
    int m_textCount = 0;
    GameConstants::GuideType m_guideType = GameConstants::GuideType::START_GUIDE;
    Qev::PopupData m_completeArgs;

private:
    void LogGuideStep() const;
    void ShowText(int textId);
    void OfferStartCoins();
};
