#include "secondmode/gc_resume_window.h"

// Stand-in until the dialog is built.
void GcResumeWindow::OpenDialog() {}
