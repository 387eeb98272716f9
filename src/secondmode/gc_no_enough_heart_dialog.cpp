#include "secondmode/gc_no_enough_heart_dialog.h"

// Stand-in until the dialog is built.
void GcNoEnoughHeartDialog::LoadData() {}
