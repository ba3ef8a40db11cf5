/*
 * Fills the frame's toolbar with the form commands, each button carrying the id it sends.
 */
#include "tbgenlib/CMasterFrame.h"

IMPLEMENT_DYNCREATE(CMasterFrame, CBaseFrame)

void CMasterFrame::OnCreateToolBar() {
    // The toolbar must already exist when this runs.
    CTBToolBar* bar = GetToolBar();
    bar->AddButton(ID_EXTDOC_NEW, "New", "New");
    bar->AddButton(ID_EXTDOC_EDIT, "Edit", "Edit");
    bar->AddButton(ID_EXTDOC_SAVE, "Save", "Save");
    bar->AddButton(ID_EXTDOC_DELETE, "Delete", "Delete");
    bar->AddButton(ID_EXTDOC_ESCAPE, "Escape", "Undo changes");
    bar->AddButton(ID_EXTDOC_FIND, "Find", "Find");
    bar->AddButton(ID_EXTDOC_QUERY, "Query", "Run the search");
}
