/*
 * Gives the quotation its header, lines and lookups, and hands the shared calculation in
 * CQuotaOrderDoc typed access to them. The base asks for the line and header columns through
 * GetLineColumns and GetHeaderColumns, and need not know the record classes. On a save
 * OnBeforeOkTransaction weighs the lines first, then OnOkTransaction adds them up into the header.
 */
#include "erp/sales/DCustQuota.h"

#include "erp/core/CDHostFind.h"
#include "erp/core/HostEnums.h"
#include "erp/items/GoodsWeights.h"
#include "erp/sales/DBTCustQuotas.h"
#include "erp/sales/DBTCustQuotasDetail.h"
#include "tbgenlib/CCommandBus.h"

namespace erp {

IMPLEMENT_DYNCREATE(DCustQuota, CQuotaOrderDoc)

DCustQuota::DCustQuota()
    : CQuotaOrderDoc(enums::ReferenceCustQuota, ids::CustQuotaDate, ids::CustQuotaLineColumns,
                     ids::CustQuotaLines) {
    // Whoever follows the ship-to branch hears of a change, as on the sales documents.
    BeginMessageMap().Control(EN_VALUE_CHANGED, ids::CustQuotaShipToBranch,
                              [this] { AfxSendCommand(this, ids::SaleDocBranchChanged); });
}

DCustQuota::~DCustQuota() = default;

bool DCustQuota::OnAttachData() {
    // The master comes first, since the lines are attached to it through GetMaster.
    Attach(new DBTCustQuotas(this));
    GetMaster()->Attach(new DBTCustQuotasDetail(this));
    AttachLookups();
    CDHostFind::AttachTo(*this, {"QuotationNo", "CustSupp"});
    return true;
}

bool DCustQuota::OnInitDocument() {
    SetFormTitle("Customer quotation");
    return true;
}

TCustQuotas* DCustQuota::GetHeader() const {
    return GetMaster() ? dynamic_cast<TCustQuotas*>(GetMaster()->GetRecord()) : nullptr;
}

DBTCustQuotasDetail* DCustQuota::GetLinesDBT() const {
    return dynamic_cast<DBTCustQuotasDetail*>(GetDBTObject(RUNTIME_CLASS(DBTCustQuotasDetail)));
}

DBTSlaveBuffered* DCustQuota::GetInvoiceLines() const {
    return GetLinesDBT();
}

bool DCustQuota::GetLineColumns(SqlRecord* line, InvoiceLineColumns& columns) const {
    auto* typed = dynamic_cast<TCustQuotasDetail*>(line);
    // A record of another class leaves the columns untouched and is reported as false.
    if (!typed) return false;
    columns = LineColumnsOf(*typed);
    return true;
}

void DCustQuota::ForgetWeights(SqlRecord& record) {
    if (auto* line = dynamic_cast<TCustQuotasDetail*>(&record)) ForgetLineWeights(*line);
}

bool DCustQuota::GetHeaderColumns(HeaderColumns& columns) const {
    TCustQuotas* header = GetHeader();
    if (!header) return false;
    // These are the addresses of the live header's fields, not copies: what is written through
    // them lands in the header.
    columns = {&header->QuotationDate, &header->QuotationNo, &header->CustSupp,
               &header->TaxableAmount};
    return true;
}

// The lines are weighed as they are saved, as a delivery note's are: before the libraries'
// checks, which may weigh them again from their own units.
bool DCustQuota::OnBeforeOkTransaction() {
    if (DBTCustQuotasDetail* lines = GetLinesDBT())
        for (int i = 0; i < lines->GetSize(); ++i)
            if (auto* line = dynamic_cast<TCustQuotasDetail*>(lines->GetRow(i)))
                WeighSavedLine(this, *line, enums::SaleLineGoods);
    // Lines that are missing or of another class are passed over and do not stop the save.
    return true;
}

// The header keeps the weights of the lines saved.
bool DCustQuota::OnOkTransaction() {
    // The base goes first; if it refuses, the header's weights stay as they were.
    if (!CQuotaOrderDoc::OnOkTransaction()) return false;
    TCustQuotas* header = GetHeader();
    const DBTCustQuotasDetail* lines = GetLinesDBT();
    if (!header || !lines) return true;
    // Just the rows that the save stores are added up, so a row left out of the save does not
    // weigh in the header.
    const GoodsWeights totals =
        GoodsTotals<TCustQuotasDetail>(*lines, enums::SaleLineGoods, /*storedOnly=*/true);
    header->TotalNetWeight = totals.net;
    header->TotalGrossWeight = totals.gross;
    header->TotalGrossVolume = totals.volume;
    return true;
}

// The result is that of PriceLine; without a lookup from the caller, a null one is passed on.
bool DCustQuota::DoItemChanged(TCustQuotasDetail* line, HotKeyLink* itemLookup) {
    return PriceLine(line, itemLookup);
}

bool DCustQuota::CalculateLine(TCustQuotasDetail* line) {
    return CalculateLineValues(line);
}

}  // namespace erp
