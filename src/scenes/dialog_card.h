#pragma once
// The one look every feature dialog of the main scene shares: a shade over
// the screen, a paper card under a ribbon with the dialog's name, a line of
// text in the middle and the dialog's buttons below it.

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "scenes/scene_kit.h"

namespace scenes {

struct Card {
    engine::GameObject* root = nullptr;  // covers the screen, inactive
    engine::GameObject* card = nullptr;  // the paper and ribbon; buttons go here
    engine::Text* message = nullptr;
};

// The shared look under `dialogs`, inactive; `height` is the paper's.
Card DialogCard(engine::GameObject* dialogs, const std::string& name, const std::string& title,
                const std::string& message, float height = 820);

// A dialog of component T with one button that closes it, through the
// dialog's own close steps where it has them.
template <class T>
T* SimpleDialog(engine::GameObject* dialogs, const std::string& name, const std::string& title,
                const std::string& message) {
    Card c = DialogCard(dialogs, name, title, message);
    auto* dialog = c.root->AddComponent<T>();
    TextButton(c.card, "close", {0, -290}, {420, 150}, "ui/button_orange.png", "Close", [dialog] {
        if constexpr (requires { dialog->OnClickClose(); }) dialog->OnClickClose();
        else dialog->CloseDialog();
    });
    return dialog;
}

}  // namespace scenes
