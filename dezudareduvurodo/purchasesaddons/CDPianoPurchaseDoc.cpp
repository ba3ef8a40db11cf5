/*
 * Ties the shared discount plan to purchase documents: bills of lading, invoices and credit notes.
 * The settings name the controls and classes of these documents, and the Describe methods hand the
 * shared hook pointers into the records, so it works on the document's own fields. When a document
 * is saved or deleted, the extra transaction steps recompute the items' net costs through
 * FormerPurchaseCosts. They go through WriteCosts, which runs the work in one transaction and
 * turns a failure into messages and a false result.
 */
#include "dezudareduvurodo/purchasesaddons/CDPianoPurchaseDoc.h"

#include <exception>
#include <functional>

#include "dezudareduvurodo/components/ItemMonthCosts.h"
#include "dezudareduvurodo/components/PurchaseLineCost.h"
#include "dezudareduvurodo/dbl/TPianoPurchaseDocDetailAddOn.h"
#include "dezudareduvurodo/dbl/TPlanDiscountsTypedAddOn.h"
#include "dezudareduvurodo/purchasesaddons/CAdminDiscountTabDlg.h"
#include "dezudareduvurodo/purchasesaddons/CNetPriceEventMng.h"
#include "dezudareduvurodo/purchasesaddons/CPurchaseDiscountsView.h"
#include "dezudareduvurodo/purchasesaddons/DBTPurchaseAdminDiscounts.h"
#include "dezudareduvurodo/purchasesaddons/DBTPurchaseDiscounts.h"
#include "dezudareduvurodo/purchasesaddons/FormerPurchaseCosts.h"
#include "dezudareduvurodo/purchasesaddons/PurchasesHooksIds.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DBillOfLading.h"
#include "erp/purchases/DCreditNotes.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/DPurchaseInvoice.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CNAMoneyStatic.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"

namespace tradepurchaseshooks {

IMPLEMENT_DYNCREATE(CDPianoPurchaseDoc, tradeparts::PlanDiscountHook)

namespace {

// Built once, on the first call, and kept until the program ends, so the reference given to the
// base class stays valid. The designated initialisers must keep the order in which Settings
// declares its fields. Two grids share the name CPurchaseDocDetailBodyEdit and are told apart by
// their document class.
const tradeparts::PlanDiscountHook::Settings& PurchaseSettings() {
    using namespace erp::purchases_ids;
    // Bills of lading show their amounts plain, invoices and credit notes formatted.
    static const tradeparts::PlanDiscountHook::Settings settings{
        .supplier = IDC_PD_SUPPLIER,
        .items = {IDC_PD_ITEM, IDC_PD_ITEM_DETAIL},
        .lineTypes = {IDC_PD_TYPE, IDC_PD_TYPE_DETAIL},
        .recalculation = IDC_RECALCULATION,
        .linesLoaded = {28290, 28293, 28294},
        .settlement = kAdminDiscountIds,
        .adminTab = IDD_ADMIN_DISCOUNT,
        .adminTabClass = RUNTIME_CLASS(CAdminDiscountTabDlg),
        .tabManager = "CPurchaseDocTabManager",
        .tabPlacement = 5574,
        .columns = kPlanColumns,
        .linesGrids = {{"CBoLDetailBodyEdit", RUNTIME_CLASS(erp::DBillOfLading),
                        RUNTIME_CLASS(CNAMoneyStatic), false},
                       {"CPurchaseDocDetailBodyEdit", RUNTIME_CLASS(erp::DPurchaseInvoice),
                        RUNTIME_CLASS(CMoneyStatic), true},
                       {"CPurchaseDocDetailBodyEdit", RUNTIME_CLASS(erp::DCreditNotes),
                        RUNTIME_CLASS(CMoneyStatic), true}},
        .popup = RUNTIME_CLASS(CPurchaseDiscountsView),
        .popupIds = kPopupIds};
    return settings;
}

}  // namespace

CDPianoPurchaseDoc::CDPianoPurchaseDoc() : PlanDiscountHook(PurchaseSettings()) {}

bool CDPianoPurchaseDoc::OnAttachData() {
    // Set before the base class attaches, so that GetLines and DescribeHeader have the document if
    // they are called from there. It is null when the server document is of another class; those
    // two methods and WriteCosts test for that.
    m_pDocument = dynamic_cast<erp::DPurchaseDoc*>(GetServerDoc());
    return PlanDiscountHook::OnAttachData();
}

tradeparts::DBTAdminDiscounts* CDPianoPurchaseDoc::CreateAdminBlock() {
    m_pAdminDiscounts = new DBTPurchaseAdminDiscounts(GetServerDoc());
    return m_pAdminDiscounts;
}

CEventManager* CDPianoPurchaseDoc::CreateEventManager() {
    return new CNetPriceEventMng(this);
}

tradeparts::DBTDiscountRows* CDPianoPurchaseDoc::CreateRowsBlock() {
    return new DBTPurchaseDiscounts(GetServerDoc(), this);
}

DBTSlaveBuffered* CDPianoPurchaseDoc::GetLines() const {
    return m_pDocument ? m_pDocument->GetLinesDBT() : nullptr;
}

tradeparts::PlanDiscountHook::Line CDPianoPurchaseDoc::Describe(SqlRecord* record) const {
    Line line;
    auto* purchase = dynamic_cast<erp::TPurchaseDocDetail*>(record);
    // A record of another class gives a Line with nothing set.
    if (!purchase) return line;
    line.plan = AddOnFieldsOf<tradetables::TPianoPurchaseDocDetailAddOn>(purchase);
    line.typed = AddOnFieldsOf<tradetables::TPlanDiscountsTypedAddOn>(purchase);
    // netGoods and price point into a separate add-on; without it they keep their defaults, while
    // the rest of the line is still described.
    if (auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(purchase)) {
        line.netGoods = &values->NetGoods;
        line.price = &values->PurchasePrice;
    }
    // Addresses, not copies: a Line must not be used after its record is gone.
    line.item = &purchase->Item;
    line.itemText = &purchase->Description;
    line.qty = &purchase->Qty;
    line.uom = &purchase->UoM;
    line.amount = &purchase->LineAmount;
    line.type = &purchase->PurchaseType;
    // Loaded from a purchase order, a bill of lading or an invoice.
    line.hasOrigin = !purchase->SourceOrderId.IsEmpty() || !purchase->SourceDocId.IsEmpty() ||
                     !purchase->SourceInvoiceId.IsEmpty();
    return line;
}

tradeparts::PlanDiscountHook::Header CDPianoPurchaseDoc::DescribeHeader() const {
    const erp::TPurchaseDoc* header = m_pDocument ? m_pDocument->GetHeader() : nullptr;
    if (!header) return {};
    return {&header->Supplier, &header->DocumentDate};
}

// Net costs -----------------------------------------------------------------------------------

DataMon CDPianoPurchaseDoc::CalculateNet(const cratestables::TPurchaseDocDetailAddOn* values,
                                         const DataMon& commercialDiscount, double baseUnits) {
    // Without the line's add-on values the result is a default amount.
    if (!values) return DataMon();
    // The floor is on the whole cost: charges can make up for a discount above the net value.
    return DataMon(tradeparts::PurchaseLineCost(*values, commercialDiscount, baseUnits)
                       .NetNet(tradeparts::PurchaseLineCost::Floor::WholeCost));
}

// The lots of a bill's lines take their costs with the item's in the save's extra step, once
// the lines are stored: a lot's costs are those of its latest bill.
bool CDPianoPurchaseDoc::OnOkTransaction() {
    return true;
}

bool CDPianoPurchaseDoc::OnExtraNewTransaction() {
    // true marks a new document, false an edited one; the flag goes on to Collect.
    return UpdateFiscalAddOn(true);
}

bool CDPianoPurchaseDoc::OnExtraEditTransaction() {
    return UpdateFiscalAddOn(false);
}

bool CDPianoPurchaseDoc::OnExtraDeleteTransaction() {
    return UpdateCostsLeft(true);
}

bool CDPianoPurchaseDoc::UpdateFiscalAddOn(bool newDocument) {
    // The costs object is built inside the callback, so its work falls within WriteCosts's
    // transaction and an exception reaches its catch. Collect comes first, as Recompute works on
    // what it gathered.
    return WriteCosts([this, newDocument] {
        FormerPurchaseCosts costs(*m_pDocument);
        costs.Collect(false, newDocument);
        costs.Recompute();
    });
}

bool CDPianoPurchaseDoc::UpdateCostsLeft(bool deleted) {
    // The same two steps for a deletion, with the deleted flag set for Collect in place of the
    // new-document one. The document is dereferenced only after WriteCosts has found it not null.
    return WriteCosts([this, deleted] {
        FormerPurchaseCosts costs(*m_pDocument);
        costs.Collect(deleted, false);
        costs.Recompute();
    });
}

bool CDPianoPurchaseDoc::WriteCosts(const std::function<void()>& write) {
    // With no document there are no costs to write, which counts as success.
    if (!m_pDocument) return true;
    CTransactionScope transaction(*m_pDocument->GetTBContext());
    if (!transaction.IsOpen()) {
        m_pDocument->Message(
            "Impossibile aprire una nuova transazione.\nCosti netti degli "
            "articoli non aggiornati",
            2);
        return false;
    }
    // All or nothing: a write that fails leaves every item's costs as they were.
    try {
        write();
        // A Commit that returns false falls through to the last message, as an exception does
        // after its rollback. After an exception there are two messages: the cause, then the
        // general one.
        if (transaction.Commit()) return true;
    } catch (const std::exception& e) {
        transaction.Rollback();
        m_pDocument->Message(e.what(), 2);
    }
    m_pDocument->Message("Costi netti degli articoli non aggiornati", 2);
    return false;
}

DataMon CDPianoPurchaseDoc::CalulateAverageCostNet(erp::TItemsFiscalData* row) {
    // A null row fails the assert and gives a default amount instead of being dereferenced.
    if (!TB_ASSERT(row, "CDPianoPurchaseDoc::CalulateAverageCostNet")) return DataMon();
    return tradeparts::ItemMonthCosts::Average(*row, DataMon());
}

}  // namespace tradepurchaseshooks
