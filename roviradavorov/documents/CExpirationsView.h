/*
 * Declares the form for expiration kinds, whose dialog is fixed in the constructor and whose
 * controls are linked in BuildDataControlLinks.
 */
#pragma once
#include "roviradavorov/documents/DocumentsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace haulforms {

class TB_EXPORT CExpirationsView : public CMasterFormView {
    DECLARE_DYNCREATE(CExpirationsView)
public:
    CExpirationsView() : CMasterFormView("Expirations", IDD_EXPIRATIONS) {}
    void BuildDataControlLinks() override;
};

}  // namespace haulforms
