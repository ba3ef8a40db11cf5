#include "erp/purchases/DPurchaseDoc.h"

#include <tuple>

#include "erp/core/CDHostFind.h"
#include "erp/core/HKLAccountingTemplatesByTaxSign.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLCustSuppBranches.h"
#include "erp/core/HostEnums.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/items/GoodsWeights.h"
#include "erp/items/HKLItems.h"
#include "erp/items/TItem.h"
#include "erp/items/TRItems.h"
#include "erp/purchases/DBTPurchaseDoc.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DBTPurchaseDocSlave.h"
#include "erp/purchases/PurchaseDocPosting.h"
#include "erp/purchases/PurchaseOrderLinesFollowed.h"
#include "erp/purchases/SummarisedBills.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseDocShipping.h"
#include "erp/purchases/TPurchaseDocSummary.h"
#include "erp/purchases/UpdateMngPurchaseDoc.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CUpdateManager.h"
#include "tboledb/SqlConnection.h"

namespace erp {

IMPLEMENT_DYNAMIC(DPurchaseDoc, CInvoiceDoc)

using namespace purchases_ids;

namespace {
// Each kind of purchase document is its own entry of the menu.
const char* PurchaseDocTitle(DWORD documentType) {
    switch (documentType) {
        case enums::PurchaseDocBillOfLading:
            return "Bill of lading";
        case enums::PurchaseDocInvoice:
            return "Purchase invoice";
        case enums::PurchaseDocCreditNote:
            return "Purchase credit note";
        default:
            return "Purchase document";
    }
}
}  // namespace

DPurchaseDoc::DPurchaseDoc() {
    CCommandMap& map = BeginMessageMap();
    for (const UINT id : {IDC_PD_QTY, IDC_PD_UNIT_VALUE, IDC_PD_DISCOUNT})
        map.Control(EN_VALUE_CHANGED, id, [this] { CalculateCurrentLine(); });
    map.Control(EN_VALUE_CHANGED, IDC_PD_ACC_TPL, [this] { DoAccTplChanged(); });
    map.Control(EN_VALUE_CHANGED, IDC_PD_DATE, [this] { DoDocumentDateChanged(); });
    map.Control(EN_VALUE_CHANGED, IDC_PD_SUPPLIER, [this] { DoSupplierChanged(); });
}

DPurchaseDoc::~DPurchaseDoc() = default;

bool DPurchaseDoc::OnAttachData() {
    Attach(new DBTPurchaseDoc(this));
    GetMaster()->Attach(new DBTPurchaseDocDetail(this));
    m_pSummary = new DBTPurchaseDocSlave(RUNTIME_CLASS(TPurchaseDocSummary), this,
                                         "PurchaseDocSummary", "PurchaseDocId");
    m_pShipping = new DBTPurchaseDocSlave(RUNTIME_CLASS(TPurchaseDocShipping), this,
                                          "PurchaseDocShipping", "PurchaseDocId");
    GetMaster()->Attach(m_pSummary);
    GetMaster()->Attach(m_pShipping);
    m_pSupplierLink = dynamic_cast<HKLCustSupp*>(AttachHotLink(new HKLCustSupp));
    m_pSupplierLink->SetSelCustSupp(1);
    m_pSupplierLink->MustExistData(true);
    m_pBranchLink = dynamic_cast<HKLCustSuppBranches*>(AttachHotLink(new HKLCustSuppBranches));
    m_pBranchLink->MustExistData(true);
    m_pBranchLink->EnableAddOnFly(false);
    m_pAccTplLink = dynamic_cast<HKLAccountingTemplatesByTaxSign*>(
        AttachHotLink(new HKLAccountingTemplatesByTaxSign));
    m_pAccTplLink->MustExistData(true);
    m_pReasonLink = dynamic_cast<HKLInventoryReasons*>(AttachHotLink(new HKLInventoryReasons));
    m_pHKLItems = dynamic_cast<HKLItems*>(AttachHotLink(new HKLItems));
    CDHostFind::AttachTo(*this, {"DocNo", "Supplier"},
                         {{"DocumentType", static_cast<long long>(GetDocumentType())}});
    SetFormTitle(PurchaseDocTitle(GetDocumentType()));
    AddButton(purchases_ids::IDC_PD_RECALCULATION, "Purchases", "Ricalcolo");
    GetUpdateManager()->AttachDocumentObject(new UpdateMngPurchaseDoc(this));
    // Known from the start, so that a choice can name it before the first save.
    GetUpdateManager()->SetCaption(kPurchaseDocGoodsPostingTag, "Movimenti di magazzino");
    return true;
}

DBTPurchaseDoc* DPurchaseDoc::GetPurchaseDocDBT() const {
    return dynamic_cast<DBTPurchaseDoc*>(GetMaster());
}

TPurchaseDoc* DPurchaseDoc::GetHeader() const {
    DBTPurchaseDoc* master = GetPurchaseDocDBT();
    return master ? master->GetPurchaseDoc() : nullptr;
}

TPurchaseDocSummary* DPurchaseDoc::GetSummary() const {
    return m_pSummary ? dynamic_cast<TPurchaseDocSummary*>(m_pSummary->GetRecord()) : nullptr;
}

TPurchaseDocShipping* DPurchaseDoc::GetShipping() const {
    return m_pShipping ? dynamic_cast<TPurchaseDocShipping*>(m_pShipping->GetRecord()) : nullptr;
}

void DPurchaseDoc::OnTotalsCalculated(const InvoiceTotals& totals) {
    TPurchaseDocSummary* summary = GetSummary();
    if (!summary) return;
    summary->GoodsAmount = totals.GoodsAmount;
    summary->DiscountAmount = totals.DiscountAmount;
    summary->TaxableAmount = totals.TaxableAmount;
    summary->PayableAmount = RoundOff(totals.TaxableAmount + summary->StampsCharges);
}

double DPurchaseDoc::GetAmountDue() const {
    const TPurchaseDocSummary* summary = GetSummary();
    const double payable = summary ? summary->PayableAmount.GetValue() : 0.0;
    return RoundOff(payable - (m_AmountNotDue ? m_AmountNotDue() : 0.0));
}

DBTPurchaseDocDetail* DPurchaseDoc::GetLinesDBT() const {
    return dynamic_cast<DBTPurchaseDocDetail*>(GetDBTObject(RUNTIME_CLASS(DBTPurchaseDocDetail)));
}

DBTSlaveBuffered* DPurchaseDoc::GetDBTDetail() const {
    return GetLinesDBT();
}

DBTSlaveBuffered* DPurchaseDoc::GetInvoiceLines() const {
    return GetLinesDBT();
}

bool DPurchaseDoc::GetLineColumns(SqlRecord* record, InvoiceLineColumns& c) const {
    auto* line = dynamic_cast<TPurchaseDocDetail*>(record);
    if (!line) return false;
    c = InvoiceLineColumns{
        &line->LineType,  &line->Item,      &line->Description,     &line->UoM,
        &line->Qty,       &line->UnitValue, &line->DiscountFormula, &line->NetPrice,
        &line->LineAmount};
    return true;
}

TPurchaseDocDetail* DPurchaseDoc::AddaLine() {
    DBTPurchaseDocDetail* lines = GetLinesDBT();
    return lines ? dynamic_cast<TPurchaseDocDetail*>(lines->AddRecord()) : nullptr;
}

void DPurchaseDoc::CalculateLine(TPurchaseDocDetail& line) {
    CalculateValues(&line);
}

void DPurchaseDoc::FillLineAccount(TPurchaseDocDetail& line) {
    if (!line.Account.IsEmpty()) return;
    if (!line.OffsetAccount.IsEmpty()) {
        line.Account = line.OffsetAccount;
        return;
    }
    TRItems items(this);
    if (!line.Item.IsEmpty() && items.FindRecord(line.Item) == TableReader::FOUND)
        line.Account = items.GetRecord()->PurchaseOffset;
}

bool DPurchaseDoc::IsAccTplKept() {
    TPurchaseDoc* header = GetHeader();
    if (header->AccTpl.IsEmpty() ||
        m_pAccTplLink->FindRecord(&header->AccTpl) == TableReader::FOUND)
        return true;
    GetMessages()->Add("Accounting template " + header->AccTpl.GetString() + ": not found",
                       CDiagnostic::TYPE_ERROR);
    return false;
}

bool DPurchaseDoc::DoAccTplChanged() {
    TPurchaseDoc* header = GetHeader();
    if (!header) return false;
    if (!IsAccTplKept()) return false;
    if (DBTPurchaseDocDetail* lines = GetLinesDBT())
        for (int i = 0; i < lines->GetSize(); ++i) CalculateValues(lines->GetRow(i));
    InvalidateCalculations(0);
    UpdateCalculations(0);
    UpdateDataView();
    return true;
}

bool DPurchaseDoc::IsInventoryToBeDone() const {
    const TPurchaseDoc* header = GetHeader();
    return header && !header->Reason.IsEmpty();
}

bool DPurchaseDoc::IsAccountingToBeDone() const {
    const TPurchaseDoc* header = GetHeader();
    return header && !header->AccTpl.IsEmpty() &&
           GetDocumentType() != enums::PurchaseDocBillOfLading;
}

bool DPurchaseDoc::IsPayablesToBeDone() const {
    return IsAccountingToBeDone() && !GetHeader()->NoPayables;
}

void DPurchaseDoc::CompleteLine(TPurchaseDocDetail& line) {
    WeighLine(this, line, enums::SaleLineGoods);
    CalculateValues(&line);
}

// A record read, prepared new or read back after its save: what a load left for the record
// that was on show (the document being loaded, the bills offered for summarising) is no longer
// this record's, so that a later save does not act on it.
bool DPurchaseDoc::OnPrepareAuxData() {
    ClearLoadState();
    TPurchaseDoc* header = GetHeader();
    if (!header) return true;
    if (GetFormMode() == NEW) {
        header->DocumentType = DataEnum(GetDocumentType());
        if (header->DocumentDate.IsEmpty()) header->DocumentDate = AfxGetApplicationDate();
        if (header->PostingDate.IsEmpty()) header->PostingDate = header->DocumentDate;
    }
    m_FollowedDate =
        header->PostingDate.IsEqual(header->DocumentDate) ? header->DocumentDate : DataDate();
    DoSupplierChanged();
    return true;
}

// The lines carry the header's supplier: whoever reads a line's (its excise, its pallets, a
// plan's discounts) reads the supplier the document now has, not the one it was entered with.
void DPurchaseDoc::DoSupplierChanged() {
    const TPurchaseDoc* header = GetHeader();
    if (!header) return;
    if (m_pBranchLink)
        m_pBranchLink->SetCustSupp(DataEnum(enums::CustSuppSupplier), header->Supplier);
    DBTPurchaseDocDetail* lines = GetLinesDBT();
    for (int i = 0; lines && i < lines->GetSize(); ++i)
        if (TPurchaseDocDetail* line = lines->GetLine(i);
            line && !(line->Supplier == header->Supplier))
            line->Supplier = header->Supplier;
}

void DPurchaseDoc::ClearLoadState() {
    ClearLoadedDocument();
    m_MultipleFulfilment.Clear();
}

void DPurchaseDoc::DoDocumentDateChanged() {
    TPurchaseDoc* header = GetHeader();
    if (!header) return;
    if (!header->PostingDate.IsEmpty() && !header->PostingDate.IsEqual(m_FollowedDate)) return;
    header->PostingDate = header->DocumentDate;
    m_FollowedDate = header->DocumentDate;
}

// Before the client documents' checks: what they make of a line's amount (its excise) stands.
bool DPurchaseDoc::OnBeforeOkTransaction() {
    TPurchaseDoc* header = GetHeader();
    header->DocumentType = DataEnum(GetDocumentType());
    if (header->DocumentDate.IsEmpty()) header->DocumentDate = AfxGetApplicationDate();
    if (header->PostingDate.IsEmpty()) header->PostingDate = header->DocumentDate;
    if (!IsAccTplKept()) return false;
    GiveLinesUnits();
    if (DBTPurchaseDocDetail* lines = GetLinesDBT())
        for (int i = 0; i < lines->GetSize(); ++i) CalculateValues(lines->GetRow(i));
    InvalidateCalculations(0);
    UpdateCalculations(0);
    return true;
}

// A quantity means nothing apart from its unit: a line of an item typed without one counts in
// the item's base unit. An item that has no base unit has no unit at all, and its lines none.
void DPurchaseDoc::GiveLinesUnits() {
    DBTPurchaseDocDetail* lines = GetLinesDBT();
    TRItems items(this);
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        TPurchaseDocDetail* line = lines->GetLine(i);
        if (!line || line->Item.IsEmpty() || !line->UoM.IsEmpty()) continue;
        if (items.FindRecord(line->Item) == TableReader::FOUND)
            line->UoM = items.GetRecord()->BaseUoM;
    }
}

// After every client document's before-save step, which may have added lines (the intra-EU
// excise): the totals and what the document posts to the accounts follow the document as it is
// stored. The bills of lading a multiple fulfilment loaded are summarised with the document's
// save, so a refused save leaves them open.
bool DPurchaseDoc::OnOkTransaction() {
    if (!SummarisedBills(*this).Summarise() || !NameOrderLines()) return false;
    // The accounts and the totals the journal entry posts.
    if (IsAccountingToBeDone()) {
        if (DBTPurchaseDocDetail* lines = GetLinesDBT())
            for (int i = 0; i < lines->GetSize(); ++i)
                if (TPurchaseDocDetail* line = lines->GetLine(i)) FillLineAccount(*line);
        InvalidateCalculations(0);
        UpdateCalculations(0);
    }
    if (m_bConfirming) GetHeader()->Confirmed = true;
    return PurchaseDocPosting(this).PostAccounts();
}

// The purchase order lines its lines were loaded from, by the identity the order keeps for them.
bool DPurchaseDoc::NameOrderLines() {
    return FollowedLines::NameLinesOf<TPurchaseDocDetail>(
        *this, PurchaseOrderLinesFollowed(), GetLinesDBT(), [](TPurchaseDocDetail& line) {
            return std::tie(line.SourceOrderId, line.SourcePosition, line.SourceOrderSubId);
        });
}

// The goods once the lines are written: the entry's lines take their values from the lines
// stored with this save (the hooks that value an entry read its source lines), never from a
// former version of them. The header was written before its entry was: it learns the id now.
bool DPurchaseDoc::OnAfterStoreData() {
    const bool posted = PurchaseDocPosting(this).PostGoods();
    GetHeader()->PostedToInventory = !GetHeader()->InvEntryId.IsEmpty();
    if (auto* master = dynamic_cast<DBTPurchaseDoc*>(GetMaster())) master->StoreHeaderAgain();
    return posted;
}

bool DPurchaseDoc::OnOkDelete() {
    if (!CInvoiceDoc::OnOkDelete()) return false;
    SummarisedBills(*this).Release();
    return PurchaseDocPosting(this).Remove();
}

}  // namespace erp
