#pragma once
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace tradetables {

// The plan's columns on a document line: its invoice, administrative and commercial discount
// strings, and what each takes off the line's unit value.
class TB_EXPORT TPianoLineAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNAMIC(TPianoLineAddOn)
public:
    int BindAddOnFields(int index) override;

    DataStr InvoiceDiscount;
    DataStr AdminDiscount;
    DataStr CommercialDiscount;
    DataMon InvoiceDiscountAmount;
    DataMon AdminDiscountAmount;
    DataMon CommDiscountAmount;

protected:
    TPianoLineAddOn() = default;
    // The six stored columns of `source`'s set of class `setClass`, when it carries one.
    void CopyPlanValuesOf(const SqlRecord& source, const CRuntimeClass* setClass);
    void CopyPlanValues(const TPianoLineAddOn& from);
};

}  // namespace tradetables
