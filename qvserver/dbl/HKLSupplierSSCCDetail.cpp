/*
 * Serves lines of supplier labels together with their label. The line is the lookup's own record
 * and the label is a second record owned here; GetColumns describes both to the base class, which
 * builds the query from them. The label also brings the supplier, which is not taken from the
 * line.
 */
#include "qvserver/dbl/HKLSupplierSSCCDetail.h"

#include "tbgeneric/ReleaseAssert.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLSupplierSSCCDetail, SSCCLineLookup)

HKLSupplierSSCCDetail::HKLSupplierSSCCDetail()
    : SSCCLineLookup(RUNTIME_CLASS(TSupplierSSCCDetail),
                     "Calicore.LogisticaAcquisti.Documents.SupplierSSCC", true),
      m_pLabel(std::make_unique<TSupplierSSCC>()) {}

HKLSupplierSSCCDetail::~HKLSupplierSSCCDetail() = default;

TSupplierSSCCDetail* HKLSupplierSSCCDetail::GetRecord() const {
    return RecordAs<TSupplierSSCCDetail>("HKLSupplierSSCCDetail::GetRecord");
}

DataObj* HKLSupplierSSCCDetail::GetDataObj() const {
    return &GetRecord()->SuppSSCC;
}

SSCCLineLookup::Columns HKLSupplierSSCCDetail::GetColumns() const {
    TSupplierSSCCDetail& rec = *GetRecord();
    // This one label record is reused for the lookup's whole life, so the supplier pointer taken
    // from it below stays valid between calls.
    TSupplierSSCC& label = *m_pLabel;
    return {.code = rec.SuppSSCC,
            .item = rec.Item,
            .lot = rec.Lot,
            .openDate = rec.OpenDate,
            .closed = rec.Closed,
            .label = label,
            .labelCode = label.SuppSSCC,
            .labelCreationDate = label.CreationDate,
            .labelClosedDate = label.ClosedDate,
            .labelSupplier = &label.Supplier};
}

// Casts first, since the argument is a general record; a mismatch asserts and returns an empty
// text.
std::string HKLSupplierSSCCDetail::FormatComboItem(SqlRecord* record) {
    const auto* line = dynamic_cast<TSupplierSSCCDetail*>(record);
    if (!TB_ASSERT(line, "HKLSupplierSSCCDetail::FormatComboItem")) return {};
    return FormatLine(line->SuppSSCC, line->Lot, line->Qty, line->IssueQty);
}

}  // namespace hubtables
