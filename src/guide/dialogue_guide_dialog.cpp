/*
 * Runs the guide's speech bubble: OpenDialog records the run and shows its first text, and each
 * tap goes through OnClickContinue, which logs the text being left and then advances or closes.
 * Start-guide runs step through their texts, while a level-guide bubble closes on its first tap.
 * What follows the close depends on the guide type and the current text, so the fields must be set
 * before any tap is handled.
 */
#include "guide/dialogue_guide_dialog.h"

#include "data/language_instance.h"
#include "data/user_data_container.h"
#include "rewards/prize_cell.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"

namespace {

using TextId = GameConstants::LanguageTextId;

// constexpr lets the enum values serve as case labels in the switch on a plain int.
constexpr int Id(TextId id) { return static_cast<int>(id); }

const char* GuideStepLine(int textId) {
    switch (textId) {
        case Id(TextId::CHAT_GUIDE_START_1): return "Click chat to start game ";
        case Id(TextId::CONNECT_WORD_1): return "Click Chat to start connect word EAT ";
        case Id(TextId::CONNECT_WORD_2): return "Click Chat to start connect word ATE ";
        case Id(TextId::CONNECT_WORD_3): return "Click Chat to start connect word AT ";
        case Id(TextId::CONNECT_WORD_COMPLETE): return "Click Chat  all word  complete Continue ";
        default: return nullptr;
    }
}

}  // namespace

void DialogueGuideDialog::OpenDialog(int textId, int count, GameConstants::GuideType guideType,
                                     const Qev::PopupData& completeArgs) {
    m_completeArgs = completeArgs;
    m_curTextId = m_startTextId = textId;
    m_textCount = count;
    m_guideType = guideType;
    ShowText(textId);
    // The all-words text is never read: the gift follows at once.
    if (textId == Id(TextId::CONNECT_WORD_COMPLETE))
        OnClickContinue();
    else
        ShowDialog();
}

void DialogueGuideDialog::OnClickContinue() {
    // Logged before m_curTextId moves on, so the line belongs to the text just tapped.
    LogGuideStep();
    if (m_guideType == GameConstants::GuideType::LEVEL_GUIDE) {
        CloseDialog();
        if (m_curTextId == Id(TextId::CONNECT_WORD_COMPLETE) && m_completeArgs) OfferStartCoins();
        return;
    }
    ++m_curTextId;
    // With start 10 and count 3, taps show 11 and 12; the third makes the difference 3 and ends
    // the run, leaving m_curTextId one past the last text.
    if (m_curTextId - m_startTextId < m_textCount) {
        ShowText(m_curTextId);
        return;
    }
    CloseDialog();
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (m_guideType == GameConstants::GuideType::START_GUIDE && hub && hub->m_newUserGuideStartObj)
        hub->m_newUserGuideStartObj->SetActive(true);
}

void DialogueGuideDialog::LogGuideStep() const {
    if (const char* line = GuideStepLine(m_curTextId)) LogInstance::Log(line, 1);
}

void DialogueGuideDialog::ShowText(int textId) {
    // Without a text component nothing is drawn, but the run still advances; without the language
    // table the bubble goes blank.
    if (!m_contentText) return;
    LanguageInstance* texts = LanguageInstance::GetInstance();
    m_contentText->SetText(texts ? texts->GetLanguage(textId) : std::string());
}

void DialogueGuideDialog::OfferStartCoins() {
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    // Leaving here also leaves m_getSendCoinMark unset, so the mark is not made when no gift can
    // be offered.
    if (!hub) return;
    if (UserDataContainer* user = UserDataContainer::Instance()) user->m_getSendCoinMark = true;
    hub->OpenGetFreePrizeDialog(prize_cell::Coins(kStartCoins), prize_cell::NoPrize(),
                                static_cast<int>(GameConstants::PrizeSource::SEND_START_COIN), m_completeArgs);
    if (hub->m_coinsContainerObj) hub->m_coinsContainerObj->SetActive(true);
}
