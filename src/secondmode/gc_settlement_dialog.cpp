#include "secondmode/gc_settlement_dialog.h"

// Stand-in until the dialog is built.
void GcSettlementDialog::LoadData(int) {}
