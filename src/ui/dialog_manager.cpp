/*
 * Each open call looks its dialog component up afresh on the configured object and forwards the
 * placement; if the lookup fails, the call logs an error and opens nothing.
 */
#include "ui/dialog_manager.h"

#include <string>

#include "engine/core/log.h"
#include "rewards/get_free_coins_dialog.h"
#include "rewards/gift_box_dialog.h"

namespace {

// The dialog component on a configured object, or a log line saying what
// the scene is missing.
template <class T>
T* DialogOn(const engine::Ref<engine::GameObject>& holder, const char* field, const char* type) {
    // An unset holder and a holder lacking the component both end as null here, so one message
    // covers both.
    T* dialog = holder ? holder->GetComponent<T>() : nullptr;
    if (!dialog) {
        engine::Log::Error(std::string("[DialogManager] ") + field + " has no " + type +
                           "; set it to the dialog's object in the scene.");
    }
    return dialog;
}

}  // namespace

void DialogManager::Start() {
    // An unset field is passed over silently here and reported only when its dialog is asked for.
    if (m_giftBoxDialog) m_giftBoxDialog->SetActive(false);
    if (m_freeCoinDialog) m_freeCoinDialog->SetActive(false);
}

void DialogManager::OpenGiftBoxDialog(AdPlacement placement) {
    if (auto* dialog = DialogOn<GiftBoxDialog>(m_giftBoxDialog, "m_giftBoxDialog", "GiftBoxDialog"))
        dialog->OpenDialog(placement);
}

void DialogManager::OpenGetFreeCoinDialog(AdPlacement placement) {
    if (auto* dialog = DialogOn<GetFreeCoinsDialog>(m_freeCoinDialog, "m_freeCoinDialog", "GetFreeCoinsDialog"))
        dialog->OpenDialog(placement);
}
