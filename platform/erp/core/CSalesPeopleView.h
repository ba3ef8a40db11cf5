/*
 * Declares the form of a salesperson, whose controls are linked to the document's record.
 */
#pragma once
#include "tbgenlib/CMasterFormView.h"

namespace erp {

class CSalesPeopleView : public CMasterFormView {
    DECLARE_DYNCREATE(CSalesPeopleView)
public:
    CSalesPeopleView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
