/*
 * Reprices the lines of an inventory entry while it is being saved, using prices held in add-on
 * columns of the source documents. OnAttachData keeps the typed server document, and
 * OnOkTransaction does nothing without it. IsToBeValued then decides for the entry as a whole, and
 * SourcePriceOf picks one source for each line and reads its price. An empty price means that the
 * line is left as entered, so a missing source does not block the save.
 */
#include "vodezazeduvaz/inventoryaddons/CDInventoryEntries.h"

#include "erp/inventory/DBTInventoryEntriesDetail.h"
#include "erp/inventory/DInventoryEntries.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/sales/TRSaleDocDetail.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/TableReader.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"
#include "vodezazeduvaz/dbl/TRVodezAzeduvazDefault.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"

namespace cratesstockhooks {

using erp::DInventoryEntries;
using erp::TInventoryEntriesDetail;

IMPLEMENT_DYNCREATE(CDInventoryEntries, CClientDoc)

namespace {

// Tags of the document kind enums. A stored kind holds the tag in its high word: 3407881 is 52 *
// 65536 + 9, so its tag is 52 whatever the item.
constexpr WORD kSaleDocTypeTag = 52;
constexpr WORD kPurchaseDocTypeTag = 150;

// The PurchasePrice of the one stored row the table's filters select; empty without one.
template <class AddOn>
DataMon PurchasePriceOfRow(SqlTable& table, const SqlRecord& record) {
    DataMon price;
    // A failed query counts as no price: the exception stops here and the entry is still saved.
    try {
        table.Query();
        if (!table.IsEOF())
            if (const auto* columns = AddOnFieldsOf<AddOn>(&record)) price = columns->PurchasePrice;
    } catch (const SqlException&) {
        price.Clear();
    }
    // Reached after a failure too, since the catch above lets the function go on.
    table.Close();
    return price;
}

}  // namespace

CDInventoryEntries::CDInventoryEntries() {
    SetMsgRoutingMode(ROUTE_BEFORE_DOCUMENT);
}

// A document of another class is reported but not refused: the cast leaves m_pServerDoc null, and
// OnOkTransaction then returns at once.
bool CDInventoryEntries::OnAttachData() {
    TB_ASSERT(m_pServerDocument, "CDInventoryEntries::OnAttachData");
    if (m_pServerDocument)
        TB_ASSERT(m_pServerDocument->IsKindOf((DInventoryEntries::GetThisClass())),
                  "CDInventoryEntries::OnAttachData");
    m_pServerDoc = dynamic_cast<DInventoryEntries*>(m_pServerDocument);
    return true;
}

// The empties movements the module posts itself (delivered, returned and one-way) are valued
// by their poster: a one-way entry names the grid row's number as its source line, which is
// no line of the document.
bool CDInventoryEntries::IsToBeValued() const {
    const erp::TInventoryEntries* header = m_pServerDoc->GetHeader();
    if (!header) return false;
    cratestables::TRVodezAzeduvazDefault reader(m_pServerDoc);
    // The result is not checked. Without a stored row the three reasons are empty, so none of them
    // excludes an entry.
    reader.FindRecord();
    const cratestables::TVodezAzeduvazDefault& params = *reader.GetRecord();
    // Empty parameters are skipped, otherwise an entry without a reason would match one that was
    // not filled in.
    for (const DataStr* own : {&params.ReturnReason, &params.DeliveryReason, &params.OneWayReason})
        if (!own->IsEmpty() && header->Reason == *own) return false;
    // Entries in another state, such as those whose caller asked to keep the line values, are left
    // alone.
    return m_pServerDoc->m_nEntryState == DInventoryEntries::kPurchaseValuation;
}

// A purchase document line and a sales line of the same id and number are different lines:
// each is named in columns of its own, the document line before the order line it fulfils.
DataMon CDInventoryEntries::SourcePriceOf(const TInventoryEntriesDetail& line) const {
    // A purchase document id settles the matter: with the wrong kind the price is empty, and the
    // order is not tried instead.
    if (!line.PurchaseDocId.IsEmpty())
        return line.PurchaseDocType.GetTagValue() == kPurchaseDocTypeTag ? PurchaseLinePrice(line)
                                                                         : DataMon();
    // The order is reached only with an order id and no document id. A line with no source at all
    // also comes through here and gets an empty price, as its kind lacks the sales tag.
    if (!line.SaleDocId.IsEmpty() || line.PurchaseOrdId.IsEmpty())
        return line.SaleDocType.GetTagValue() == kSaleDocTypeTag ? SaleLinePrice(line) : DataMon();
    return PurchaseOrderLinePrice(line);
}

DataMon CDInventoryEntries::PurchaseLinePrice(const TInventoryEntriesDetail& line) const {
    erp::TPurchaseDocDetail source;
    SqlTable table(&source, m_pServerDoc->GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterParam(source.PurchaseDocId, "P1");
    table.AddFilterParam(source.Line, "P2");
    table.AddFilterParam(source.DocumentType, "P3");
    table.SetParamValue("P1", line.PurchaseDocId);
    table.SetParamValue("P2", line.PurchaseDocLine);
    table.SetParamValue("P3", line.PurchaseDocType);
    return PurchasePriceOfRow<cratestables::TPurchaseDocDetailAddOn>(table, source);
}

DataMon CDInventoryEntries::PurchaseOrderLinePrice(const TInventoryEntriesDetail& line) const {
    erp::TPurchaseOrdDetails source;
    SqlTable table(&source, m_pServerDoc->GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterParam(source.PurchaseOrdId, "P1");
    table.AddFilterParam(source.Line, "P2");
    table.SetParamValue("P1", line.PurchaseOrdId);
    table.SetParamValue("P2", line.PurchaseOrdLine);
    return PurchasePriceOfRow<cratestables::TPurchaseOrdDetailsAddOn>(table, source);
}

DataMon CDInventoryEntries::SaleLinePrice(const TInventoryEntriesDetail& line) const {
    erp::TRSaleDocDetail reader(m_pServerDoc);
    if (reader.FindRecord(line.SaleDocId, line.SaleDocLine) != TableReader::FOUND) return {};
    // The reader searches by id and line alone, so the kind has to be compared afterwards.
    if (reader.GetRecord()->DocumentType != line.SaleDocType) return {};
    const auto* columns = AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(reader.GetRecord());
    return columns ? columns->SalePrice : DataMon();
}

// Returns true on every path, so the hook changes values but does not veto the save.
bool CDInventoryEntries::OnOkTransaction() {
    if (!m_pServerDoc || !IsToBeValued()) return true;
    erp::DBTInventoryEntriesDetail* lines = m_pServerDoc->GetLinesDBT();
    if (!lines) return true;
    for (int i = 0; i < lines->GetSize(); ++i) {
        TInventoryEntriesDetail* line = lines->GetLine(i);
        if (!line) continue;
        const DataMon price = SourcePriceOf(*line);
        // A price of zero counts as empty too, so the line keeps the value it was entered with.
        if (price.IsEmpty()) continue;
        // The document recomputes the line from the new price: 4 pieces at 2.50 less 10% give a
        // net price of 2.25 and an amount of 9.00.
        m_pServerDoc->RevalueLine(line, price);
    }
    return true;
}

}  // namespace cratesstockhooks
