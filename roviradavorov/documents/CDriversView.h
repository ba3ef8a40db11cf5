/*
 * Declares the form for drivers, which links its controls to the document's record and also hands
 * that record out through GetDrivers.
 */
#pragma once
#include "roviradavorov/documents/DocumentsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace haultables {
class TDrivers;
}

namespace haulforms {

class TB_EXPORT CDriversView : public CMasterFormView {
    DECLARE_DYNCREATE(CDriversView)
public:
    CDriversView() : CMasterFormView("Drivers", IDD_DRIVERS) {}
    void BuildDataControlLinks() override;
    haultables::TDrivers* GetDrivers();
};

}  // namespace haulforms
