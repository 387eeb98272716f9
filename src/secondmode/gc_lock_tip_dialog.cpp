#include "secondmode/gc_lock_tip_dialog.h"

// Stand-in until the dialog is built.
void GcLockTipDialog::LoadData(int) {}
