/*
 * Declares the form for one denomination record; its fields are linked in BuildDataControlLinks,
 * from the DDenomination document.
 */
#pragma once
#include "qvserver/documents/DocumentsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace hubforms {

class TB_EXPORT CDenominationView : public CMasterFormView {
    DECLARE_DYNCREATE(CDenominationView)
public:
    CDenominationView() : CMasterFormView("Denomination", IDD_DENOMINATION) {}
    void BuildDataControlLinks() override;
};

}  // namespace hubforms
