/*
 * Serves lines of internal labels together with the label they belong to. Two records take part:
 * the line, which is the lookup's own record, and a label record owned here. GetColumns hands both
 * to the base class, which can then use line and label columns in one query.
 */
#include "qvserver/dbl/HKLInternalSSCCDetail.h"

#include "tbgeneric/ReleaseAssert.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLInternalSSCCDetail, SSCCLineLookup)

HKLInternalSSCCDetail::HKLInternalSSCCDetail()
    : SSCCLineLookup(RUNTIME_CLASS(TInternalSSCCDetail),
                     "Calicore.Logistica.Documents.InternalSSCC", false),
      m_pLabel(std::make_unique<TInternalSSCC>()) {}

HKLInternalSSCCDetail::~HKLInternalSSCCDetail() = default;

TInternalSSCCDetail* HKLInternalSSCCDetail::GetRecord() const {
    return RecordAs<TInternalSSCCDetail>("HKLInternalSSCCDetail::GetRecord");
}

DataObj* HKLInternalSSCCDetail::GetDataObj() const {
    return &GetRecord()->InternalSSCC;
}

SSCCLineLookup::Columns HKLInternalSSCCDetail::GetColumns() const {
    TInternalSSCCDetail& rec = *GetRecord();
    // The label is created in the constructor and lives as long as the lookup, so each call
    // describes the same label record.
    TInternalSSCC& label = *m_pLabel;
    return {.code = rec.InternalSSCC,
            .item = rec.Item,
            .lot = rec.Lot,
            .openDate = rec.OpenDate,
            .closed = rec.Closed,
            .label = label,
            .labelCode = label.InternalSSCC,
            .labelCreationDate = label.CreationDate,
            .labelClosedDate = label.ClosedDate,
            .labelSupplier = nullptr};
}

// Quantity and issued quantity go to FormatLine separately, leaving their presentation to the base
// class.
std::string HKLInternalSSCCDetail::FormatComboItem(SqlRecord* record) {
    const auto* line = dynamic_cast<TInternalSSCCDetail*>(record);
    if (!TB_ASSERT(line, "HKLInternalSSCCDetail::FormatComboItem")) return {};
    return FormatLine(line->InternalSSCC, line->Lot, line->Qty, line->IssueQty);
}

}  // namespace hubtables
