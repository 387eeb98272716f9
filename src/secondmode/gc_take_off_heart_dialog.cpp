#include "secondmode/gc_take_off_heart_dialog.h"

// Stand-in until the dialog is built.
void GcTakeOffHeartDialog::LoadData(int) {}
