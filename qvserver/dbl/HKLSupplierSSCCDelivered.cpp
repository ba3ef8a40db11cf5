/*
 * Connects supplier label lines with the sales lines that carry their code. The base class does
 * the shared delivery work and calls back here for what differs: the label line's columns, the
 * matching code column on the sales line, and the combo text.
 */
#include "qvserver/dbl/HKLSupplierSSCCDelivered.h"

#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "tbgeneric/ReleaseAssert.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLSupplierSSCCDelivered, SSCCDeliveredLookup)

HKLSupplierSSCCDelivered::HKLSupplierSSCCDelivered()
    : SSCCDeliveredLookup(RUNTIME_CLASS(TSupplierSSCCDetail),
                          "Calicore.LogisticaAcquisti.Documents.SupplierSSCC") {}

TSupplierSSCCDetail* HKLSupplierSSCCDelivered::GetRecord() const {
    return RecordAs<TSupplierSSCCDetail>("HKLSupplierSSCCDelivered::GetRecord");
}

DataObj* HKLSupplierSSCCDelivered::GetDataObj() const {
    return &GetRecord()->SuppSSCC;
}

SSCCDeliveredLookup::Columns HKLSupplierSSCCDelivered::GetColumns() const {
    TSupplierSSCCDetail& rec = *GetRecord();
    return {.code = rec.SuppSSCC, .line = rec.Line, .item = rec.Item, .lot = rec.Lot};
}

// Must name the same kind of code as the code entry in GetColumns. Choosing the internal label
// column here would compare supplier codes with internal ones.
DataStr& HKLSupplierSSCCDelivered::GetSaleLineCode(TSaleDocDetailAddOn& addOn) const {
    return addOn.SuppSSCC;
}

// The cast guards against a record of another type, which asserts and gives an empty text.
std::string HKLSupplierSSCCDelivered::FormatComboItem(SqlRecord* record) {
    const auto* line = dynamic_cast<TSupplierSSCCDetail*>(record);
    if (!TB_ASSERT(line, "HKLSupplierSSCCDelivered::FormatComboItem")) return {};
    return FormatDelivered(line->SuppSSCC, line->Lot);
}

}  // namespace hubtables
