/*
 * Adapts the internal label record to the shared label lookup. The base class holds the query
 * logic and this class only tells it which columns to use, through GetColumns, and how a combo
 * item reads.
 */
#include "qvserver/dbl/HKLInternalSSCC.h"

#include "tbgeneric/ReleaseAssert.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLInternalSSCC, SSCCLabelLookup)

HKLInternalSSCC::HKLInternalSSCC()
    : SSCCLabelLookup(RUNTIME_CLASS(TInternalSSCC), "Calicore.Logistica.Documents.InternalSSCC") {}

TInternalSSCC* HKLInternalSSCC::GetRecord() const {
    return RecordAs<TInternalSSCC>("HKLInternalSSCC::GetRecord");
}

DataObj* HKLInternalSSCC::GetDataObj() const {
    return &GetRecord()->InternalSSCC;
}

// The supplier entry is null, where the supplier label lookup passes its record's own column.
SSCCLabelLookup::Columns HKLInternalSSCC::GetColumns() const {
    TInternalSSCC& rec = *GetRecord();
    return {.code = rec.InternalSSCC,
            .customer = rec.Customer,
            .creationDate = rec.CreationDate,
            .openDate = rec.OpenDate,
            .closedDate = rec.ClosedDate,
            .supplier = nullptr};
}

std::string HKLInternalSSCC::FormatComboItem(SqlRecord* record) {
    const auto* label = dynamic_cast<TInternalSSCC*>(record);
    // A record of the wrong type trips the assertion and yields an empty text, so the label is not
    // read through a null pointer.
    if (!TB_ASSERT(label, "HKLInternalSSCC::FormatComboItem")) return {};
    return FormatLabel(label->InternalSSCC, label->CreationDate);
}

}  // namespace hubtables
