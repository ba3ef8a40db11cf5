/*
 * Adapts the supplier label record to the shared label lookup. The base class runs the query on
 * the columns that GetColumns names, while this class adds the record type, the key field and the
 * combo text.
 */
#include "qvserver/dbl/HKLSupplierSSCC.h"

#include "tbgeneric/ReleaseAssert.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLSupplierSSCC, SSCCLabelLookup)

HKLSupplierSSCC::HKLSupplierSSCC()
    : SSCCLabelLookup(RUNTIME_CLASS(TSupplierSSCC),
                      "Calicore.LogisticaAcquisti.Documents.SupplierSSCC") {}

TSupplierSSCC* HKLSupplierSSCC::GetRecord() const {
    return RecordAs<TSupplierSSCC>("HKLSupplierSSCC::GetRecord");
}

DataObj* HKLSupplierSSCC::GetDataObj() const {
    return &GetRecord()->SuppSSCC;
}

// Unlike the internal label lookup, this one passes a supplier column. It is a pointer into the
// current record, so it must not outlive that record.
SSCCLabelLookup::Columns HKLSupplierSSCC::GetColumns() const {
    TSupplierSSCC& rec = *GetRecord();
    return {.code = rec.SuppSSCC,
            .customer = rec.Customer,
            .creationDate = rec.CreationDate,
            .openDate = rec.OpenDate,
            .closedDate = rec.ClosedDate,
            .supplier = &rec.Supplier};
}

std::string HKLSupplierSSCC::FormatComboItem(SqlRecord* record) {
    const auto* label = dynamic_cast<TSupplierSSCC*>(record);
    // A failed cast ends here with an empty text.
    if (!TB_ASSERT(label, "HKLSupplierSSCC::FormatComboItem")) return {};
    return FormatLabel(label->SuppSSCC, label->CreationDate);
}

}  // namespace hubtables
