/*
 * Reprices the lines of an inventory entry as it is saved, using the sale price kept in the add-on
 * columns of the source sales or order line. OnAttachData stores the typed document that the other
 * methods work on, so it must run before OnOkTransaction. That method decides once for the whole
 * entry whether to price it, then looks up each line's price and hands it to the document's
 * RevalueLine. Missing parameters, sources or prices leave the values alone and do not stop the
 * save.
 */
#include "qvserver/inventoryaddons/CDInventoryEntries.h"

#include "erp/inventory/DBTInventoryEntriesDetail.h"
#include "erp/inventory/DInventoryEntries.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/sales/TRSaleDocDetail.h"
#include "erp/sales/TRSaleOrdDetails.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/TableReader.h"

namespace hubstockhooks {

using erp::DInventoryEntries;

IMPLEMENT_DYNCREATE(CDInventoryEntries, CClientDoc)

namespace {

// An empty price stands both for a source line that is not found and for a record without the
// add-on columns, so the caller needs one check only.
template <class Reader, class AddOn>
DataMon SalePriceFrom(Reader& reader, const DataLng& id, const DataInt& line) {
    if (reader.FindRecord(id, line) != TableReader::FOUND) return {};
    const auto* columns = AddOnFieldsOf<AddOn>(reader.GetRecord());
    return columns ? columns->SalePrice : DataMon();
}

}  // namespace

CDInventoryEntries::CDInventoryEntries() {
    SetMsgRoutingMode(ROUTE_BEFORE_DOCUMENT);
}

bool CDInventoryEntries::OnAttachData() {
    if (m_pServerDocument)
        TB_ASSERT(m_pServerDocument->IsKindOf((DInventoryEntries::GetThisClass())),
                  "CDInventoryEntries::OnAttachData");
    // The pointer is null for a document of another class; attaching still succeeds, and
    // OnOkTransaction tests the pointer before doing anything.
    m_pServerDoc = dynamic_cast<DInventoryEntries*>(m_pServerDocument);
    return true;
}

// Entries of the empties' own delivery and return reasons keep the values their poster gave.
bool CDInventoryEntries::IsToBePriced() const {
    hubtables::TRCalicoreDefault reader(m_pServerDoc);
    if (reader.FindRecord() != TableReader::FOUND) return false;
    const hubtables::TCalicoreDefault& params = *reader.GetRecord();
    const erp::TInventoryEntries* header = m_pServerDoc->GetHeader();
    if (!header) return false;
    if (header->Reason == params.ReturnReason || header->Reason == params.DeliveryReason)
        return false;
    return m_pServerDoc->m_nEntryState == erp::DInventoryEntries::kSalesValuation &&
           params.IsInlandDuty;
}

DataMon CDInventoryEntries::SalePriceOf(const erp::TInventoryEntriesDetail& line) const {
    // A line from a sales document takes its sales line's price, also when it names an order.
    if (!line.SaleDocId.IsEmpty() || line.SaleOrdId.IsEmpty()) {
        // A line naming neither source also comes here; its lookup finds nothing and the price
        // stays empty.
        erp::TRSaleDocDetail reader(m_pServerDoc);
        return SalePriceFrom<erp::TRSaleDocDetail, hubtables::TSaleDocDetailAddOn>(
            reader, line.SaleDocId, line.SaleDocLine);
    }
    erp::TRSaleOrdDetails reader(m_pServerDoc);
    return SalePriceFrom<erp::TRSaleOrdDetails, hubtables::TSaleOrdDetailsAddOn>(
        reader, line.SaleOrdId, line.SaleOrdLine);
}

bool CDInventoryEntries::OnOkTransaction() {
    if (!m_pServerDoc || !IsToBePriced()) return true;
    erp::DBTInventoryEntriesDetail* lines = m_pServerDoc->GetLinesDBT();
    if (!lines) return true;
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TInventoryEntriesDetail* line = lines->GetLine(i);
        if (!line) continue;
        const DataMon price = SalePriceOf(*line);
        // A price of zero counts as empty too, so such a line keeps its unit value.
        if (price.IsEmpty()) continue;
        m_pServerDoc->RevalueLine(line, price);
    }
    return true;
}

}  // namespace hubstockhooks
