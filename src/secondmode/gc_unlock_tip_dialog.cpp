#include "secondmode/gc_unlock_tip_dialog.h"

// Stand-in until the dialog is built.
void GcUnlockTipDialog::LoadData() {}
