/*
 * Puts the start and stop commands on the batch window's standard toolbar.
 */
#include "tbgenlib/CBatchFrame.h"

IMPLEMENT_DYNCREATE(CBatchFrame, CBaseFrame)

void CBatchFrame::OnCreateToolBar() {
    CTBToolBar* bar = GetToolBar();
    bar->AddButton(ID_EXTDOC_BATCH_START, "BatchStart", "Start");
    bar->AddButton(ID_EXTDOC_BATCH_STOP, "BatchStop", "Stop");
}
