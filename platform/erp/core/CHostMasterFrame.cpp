/*
 * Appends the host's standard buttons, in the order of their list, to the toolbar the base frame
 * has set up.
 */
#include "erp/core/CHostMasterFrame.h"

#include <string>

#include "erp/core/HostButtonTitle.h"
#include "tbgenlib/CTBToolBar.h"

namespace erp {

IMPLEMENT_DYNCREATE(CHostMasterFrame, CMasterFrame)

void CHostMasterFrame::OnCreateToolBar() {
    CMasterFrame::OnCreateToolBar();
    for (const UINT id : ids::HostToolbarButtons)
        GetToolBar()->AddButton(id, "Host", HostButtonTitle(id));
}

}  // namespace erp
