#include "secondmode/gc_task_show_dialog.h"

// Stand-in until the dialog is built.
void GcTaskShowDialog::LoadData() {}
