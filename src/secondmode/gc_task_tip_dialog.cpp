#include "secondmode/gc_task_tip_dialog.h"

// Stand-in until the dialog is built.
void GcTaskTipDialog::LoadData(int, int) {}
