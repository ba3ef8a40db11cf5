/*
 * Declares the vehicle form's page of turns, whose one control is a grid over the document's turn
 * rows.
 */
#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace haulforms {

// The vehicle's tab "Giri".
class TB_EXPORT CVehicleTurnsTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CVehicleTurnsTabDlg)
public:
    CVehicleTurnsTabDlg();
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace haulforms
