/*
 * Runs the sale order on top of CQuotaOrderDoc: it attaches the header, the lines and the lookups,
 * then takes part in the save and the delete. In a save, lines without weights are weighed first,
 * the totals are then summed from them, and the removal of lines and the carrying of quotations
 * can each still stop it. Once the lines are stored, the documents that follow them are
 * renumbered. The header and the lines are looked up again through the master at each call, so no
 * pointer to them is kept here.
 */
#include "erp/sales/DSalesOrder.h"

#include "erp/core/CDHostFind.h"
#include "erp/core/HKLCustSuppBranches.h"
#include "erp/core/HostEnums.h"
#include "erp/items/GoodsWeights.h"
#include "erp/sales/CarriedQuotations.h"
#include "erp/sales/DBTSaleOrdDetails.h"
#include "erp/sales/DBTSalesOrder.h"
#include "erp/sales/HKLSaleAreas.h"
#include "erp/sales/SaleOrderLinesFollowed.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSalesOrder.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CCommandMap.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tboledb/SqlConnection.h"

namespace erp {

IMPLEMENT_DYNCREATE(DSalesOrder, CQuotaOrderDoc)

DSalesOrder::DSalesOrder()
    : CQuotaOrderDoc(enums::ReferenceSaleOrder, ids::SalesOrderDate, ids::SalesOrderLineColumns,
                     ids::SalesOrderLines) {
    // Whoever follows the ship-to branch (the storage of its empties) hears of a change, as
    // on the sales documents.
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, ids::SalesOrderCustomer, [this] { OnCustomerChanged(); })
        .Control(EN_VALUE_CHANGED, ids::SalesOrderShipToBranch,
                 [this] { AfxSendCommand(this, ids::SaleDocBranchChanged); });
}

DSalesOrder::~DSalesOrder() = default;

bool DSalesOrder::OnAttachData() {
    Attach(new DBTSalesOrder(this));
    // The lines hang from the master, so the header has to be attached first: GetMaster() would
    // have nothing to give here otherwise.
    GetMaster()->Attach(new DBTSaleOrdDetails(this));
    AttachLookups();
    m_pHKLBranches = dynamic_cast<HKLCustSuppBranches*>(AttachHotLink(new HKLCustSuppBranches));
    m_pHKLAreas = dynamic_cast<HKLSaleAreas*>(AttachHotLink(new HKLSaleAreas));
    // Both codes must already exist, and neither a branch nor an area can be added on the fly from
    // the order.
    for (HotKeyLink* lookup : std::initializer_list<HotKeyLink*>{m_pHKLBranches, m_pHKLAreas}) {
        lookup->MustExistData(true);
        lookup->EnableAddOnFly(false);
    }
    CDHostFind::AttachTo(*this, {"OrderNo", "CustSupp"});
    return true;
}

bool DSalesOrder::OnPrepareAuxData() {
    // The control's handler only hears of a customer changed in the control, so the branch lookup
    // is set here too for the customer the record already holds.
    OnCustomerChanged();
    return CQuotaOrderDoc::OnPrepareAuxData();
}

void DSalesOrder::OnCustomerChanged() {
    const TSalesOrder* header = GetHeader();
    // The lookup is null until OnAttachData has created it. The type is passed with the code, so
    // that a supplier with the same code as the customer does not lend its branches.
    if (header && m_pHKLBranches)
        m_pHKLBranches->SetCustSupp(DataEnum(enums::CustSuppCustomer), header->CustSupp);
}

bool DSalesOrder::OnInitDocument() {
    SetFormTitle("Sale order");
    return true;
}

TSalesOrder* DSalesOrder::GetHeader() const {
    return GetMaster() ? dynamic_cast<TSalesOrder*>(GetMaster()->GetRecord()) : nullptr;
}

DBTSaleOrdDetails* DSalesOrder::GetLinesDBT() const {
    // Finds the lines by their run-time class among what OnAttachData attached; callers test the
    // result for null.
    return dynamic_cast<DBTSaleOrdDetails*>(GetDBTObject(RUNTIME_CLASS(DBTSaleOrdDetails)));
}

DBTSlaveBuffered* DSalesOrder::GetInvoiceLines() const {
    return GetLinesDBT();
}

bool DSalesOrder::GetLineColumns(SqlRecord* line, InvoiceLineColumns& columns) const {
    auto* typed = dynamic_cast<TSaleOrdDetails*>(line);
    // A record that is not an order line leaves the caller's columns as they were.
    if (!typed) return false;
    columns = LineColumnsOf(*typed);
    return true;
}

void DSalesOrder::ForgetWeights(SqlRecord& record) {
    if (auto* line = dynamic_cast<TSaleOrdDetails*>(&record)) ForgetLineWeights(*line);
}

bool DSalesOrder::GetHeaderColumns(HeaderColumns& columns) const {
    TSalesOrder* header = GetHeader();
    if (!header) return false;
    // These are the addresses of the header's own fields, not copies: a write through them changes
    // the order, and they hold only as long as the header record does.
    columns = {&header->OrderDate, &header->OrderNo, &header->CustSupp, &header->TaxableAmount};
    return true;
}

// A line that carries no weights is weighed from its item's goods data as it is saved, before
// the libraries' checks, which may weigh it again from their own units; weights a line carries
// (typed, or a library's) stay.
bool DSalesOrder::OnBeforeOkTransaction() {
    // All three values must be empty for a line to be weighed: one with a gross weight of 12 and
    // no net weight is left alone. This step comes before OnOkTransaction, whose totals add up the
    // weights set here.
    if (DBTSaleOrdDetails* lines = GetLinesDBT())
        for (int i = 0; i < lines->GetSize(); ++i)
            if (TSaleOrdDetails* line = lines->GetLine(i); line && line->NetWeight.IsEmpty() &&
                                                           line->GrossWeight.IsEmpty() &&
                                                           line->GrossVolume.IsEmpty())
                WeighSavedLine(this, *line, enums::SaleLineGoods);
    return true;
}

// The quotations its lines were loaded from are carried into the order from now on (marked with
// its number), those it no longer loads given back.
bool DSalesOrder::OnOkTransaction() {
    // The lines may have been weighed since the totals were last worked out, so the header is
    // brought up to date before it is stored.
    CalculateTotalsGoods();
    SqlConnection* connection = GetTBContext()->GetConnection();
    if (const DBTSaleOrdDetails* lines = GetLinesDBT(); connection && lines) {
        // An empty text means that the removed lines may go; otherwise it is the reason shown to
        // the user. The check stands before the quotations are carried, so that a save refused
        // here has not marked any of them.
        const std::string refused =
            FollowedLines(SaleOrderLinesFollowed(), *connection)
                .Removed(GetHeader()->SaleOrdId, FollowedLines::Removed<TSaleOrdDetails>(*lines));
        if (!refused.empty()) {
            Message(refused, CDiagnostic::TYPE_ERROR);
            return false;
        }
    }
    // The result of the carrying is the result of this step, so a failure there refuses the save
    // as well.
    return CarriedQuotations(*this).Carry();
}

// The documents that deliver its lines show the numbers the save gave them.
bool DSalesOrder::OnAfterStoreData() {
    SqlConnection* connection = GetTBContext()->GetConnection();
    // This is the counterpart of the Removed check in OnOkTransaction: that one must run while the
    // save can still be refused, this one needs the lines as stored.
    if (const DBTSaleOrdDetails* lines = GetLinesDBT(); connection && lines)
        FollowedLines(SaleOrderLinesFollowed(), *connection)
            .Renumber(GetHeader()->SaleOrdId, FollowedLines::Stored<TSaleOrdDetails>(*lines));
    return true;
}

bool DSalesOrder::OnOkDelete() {
    // The base class decides first: if it refuses the delete, the order stays and so do the
    // quotations it carries.
    if (!CQuotaOrderDoc::OnOkDelete()) return false;
    CarriedQuotations(*this).Release();
    return true;
}

void DSalesOrder::CalculatePesiVolumi(TSaleOrdDetails& line) {
    // Unlike the save, this does not look first at whether the line already carries weights.
    WeighLine(this, line, enums::SaleLineGoods);
}

void DSalesOrder::CalculateTotalsGoods() {
    CalculateTotalAmount();
    TSalesOrder* header = GetHeader();
    DBTSaleOrdDetails* lines = GetLinesDBT();
    if (!header || !lines) return;
    // The sums start from zero at each call, so calculating twice does not double them. Storable
    // lines with net weights of 2.5 and 4 give 6.5, and a line that is not storable adds nothing.
    double net = 0, gross = 0, volume = 0;
    for (int i = 0; i < lines->GetSize(); ++i) {
        const SqlRecord* row = lines->GetRow(i);
        const auto* line = dynamic_cast<const TSaleOrdDetails*>(row);
        if (!line || !line->IsStorable()) continue;
        // Weights are added as they stand, without multiplying by the quantity, so each line must
        // hold those of its whole quantity.
        net += line->NetWeight;
        gross += line->GrossWeight;
        volume += line->GrossVolume;
    }
    // The header's previous totals are overwritten, and an order without storable lines gets
    // zeros.
    header->TotalNetWeight = net;
    header->TotalGrossWeight = gross;
    header->TotalGrossVolume = volume;
}

bool DSalesOrder::DoItemChanged(TSaleOrdDetails* line, HotKeyLink* itemLookup) {
    return PriceLine(line, itemLookup);
}

bool DSalesOrder::CalculateLine(TSaleOrdDetails* line) {
    return CalculateLineValues(line);
}

}  // namespace erp
