#include "secondmode/start_game_copy_dialog.h"

// Stand-in until the dialog is built.
void StartGameCopyDialog::OnClickOK() {}
