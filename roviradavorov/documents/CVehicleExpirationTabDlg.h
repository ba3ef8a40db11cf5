/*
 * Declares one page of the vehicle form, whose controls are tied to the document's data in
 * BuildDataControlLinks.
 */
#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace haulforms {

// The vehicle's tab "Scadenze".
class TB_EXPORT CVehicleExpirationTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CVehicleExpirationTabDlg)
public:
    CVehicleExpirationTabDlg();
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace haulforms
