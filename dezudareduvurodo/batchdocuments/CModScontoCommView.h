#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace tradebatches {

// The form of the re-valuation of commercial discounts: the supplier and the range of dates.
class TB_EXPORT CModScontoCommView : public CMasterFormView {
    DECLARE_DYNCREATE(CModScontoCommView)
public:
    CModScontoCommView();
    void BuildDataControlLinks() override;
};

}  // namespace tradebatches
