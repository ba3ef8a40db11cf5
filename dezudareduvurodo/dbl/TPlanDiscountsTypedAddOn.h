#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace tradetables {

// Which of a document line's three discount strings a person typed (in the discount pop-up),
// on every host line that carries the plan's strings. A string nobody typed is the plan's for
// the line's item and its document's supplier and date, and follows them on every save; a
// typed one stays as typed.
class TB_EXPORT TPlanDiscountsTypedAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TPlanDiscountsTypedAddOn)
public:
    TPlanDiscountsTypedAddOn() = default;
    int BindAddOnFields(int index) override;
    // A line copied from another line takes its strings, and with them who wrote them.
    void ModifyAddOnFieldsValue(const SqlRecord& source) override;

    DataBool InvoiceDiscountTyped;
    DataBool AdminDiscountTyped;
    DataBool CommDiscountTyped;
};

}  // namespace tradetables
