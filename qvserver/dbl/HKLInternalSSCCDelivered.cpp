/*
 * Connects internal label lines with the sales lines that carry their code. The base class works
 * out the deliveries; this class supplies the two sides of the match, the label line's columns
 * through GetColumns and the sales line's code through GetSaleLineCode.
 */
#include "qvserver/dbl/HKLInternalSSCCDelivered.h"

#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "tbgeneric/ReleaseAssert.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLInternalSSCCDelivered, SSCCDeliveredLookup)

HKLInternalSSCCDelivered::HKLInternalSSCCDelivered()
    : SSCCDeliveredLookup(RUNTIME_CLASS(TInternalSSCCDetail),
                          "Calicore.Logistica.Documents.InternalSSCC") {}

TInternalSSCCDetail* HKLInternalSSCCDelivered::GetRecord() const {
    return RecordAs<TInternalSSCCDetail>("HKLInternalSSCCDelivered::GetRecord");
}

DataObj* HKLInternalSSCCDelivered::GetDataObj() const {
    return &GetRecord()->InternalSSCC;
}

SSCCDeliveredLookup::Columns HKLInternalSSCCDelivered::GetColumns() const {
    TInternalSSCCDetail& rec = *GetRecord();
    return {.code = rec.InternalSSCC, .line = rec.Line, .item = rec.Item, .lot = rec.Lot};
}

// Returns a reference into the caller's add-on record, not a copy, so it is valid only as long as
// that record.
DataStr& HKLInternalSSCCDelivered::GetSaleLineCode(TSaleDocDetailAddOn& addOn) const {
    return addOn.InternalSSCC;
}

// Only code and lot are passed on; a record of another type asserts and gives an empty text.
std::string HKLInternalSSCCDelivered::FormatComboItem(SqlRecord* record) {
    const auto* line = dynamic_cast<TInternalSSCCDetail*>(record);
    if (!TB_ASSERT(line, "HKLInternalSSCCDelivered::FormatComboItem")) return {};
    return FormatDelivered(line->InternalSSCC, line->Lot);
}

}  // namespace hubtables
