/*
 * Declares the main vehicle form view, which links the vehicle's columns to controls and gives
 * access to the document's vehicle record.
 */
#pragma once
#include "roviradavorov/documents/DocumentsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace haultables {
class TVehicles;
}

namespace haulforms {

class TB_EXPORT CVehiclesView : public CMasterFormView {
    DECLARE_DYNCREATE(CVehiclesView)
public:
    CVehiclesView() : CMasterFormView("Vehicles", IDD_VEHICLES) {}
    void BuildDataControlLinks() override;
    haultables::TVehicles* GetVehicles();
};

}  // namespace haulforms
