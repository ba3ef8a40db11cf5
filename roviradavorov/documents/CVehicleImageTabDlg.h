/*
 * Declares the vehicle form's picture page, which links a name control and a picture control to
 * one column.
 */
#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace haulforms {

// The vehicle's tab "Immagine".
class TB_EXPORT CVehicleImageTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CVehicleImageTabDlg)
public:
    CVehicleImageTabDlg();
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace haulforms
