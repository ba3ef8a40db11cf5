/*
 * Fits returns to a supplier into the shared plan discount hook: it supplies the control ids,
 * creates the blocks and event manager, and describes lines and header in the hook's own terms.
 * The descriptions mostly hand out pointers into the live records, so the hook works on the
 * document's own fields. Which field serves as a line's price depends on whether the supplier is
 * intra-EU, an answer remembered for the last supplier asked about.
 */
#include "dezudareduvurodo/salesaddons/CDPianoSaleDoc.h"

#include "dezudareduvurodo/dbl/TPianoSaleDocDetailAddOn.h"
#include "dezudareduvurodo/dbl/TPlanDiscountsTypedAddOn.h"
#include "dezudareduvurodo/salesaddons/CNetPriceEventMng.h"
#include "dezudareduvurodo/salesaddons/CSaleDocAdminDiscountTabDlg.h"
#include "dezudareduvurodo/salesaddons/CSaleDocDiscountsView.h"
#include "dezudareduvurodo/salesaddons/DBTSaleAdminDiscounts.h"
#include "dezudareduvurodo/salesaddons/DBTSaleDocDiscounts.h"
#include "dezudareduvurodo/salesaddons/SalesHooksIds.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TRCustSupp.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DReturnToSupplier.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/TableReader.h"
#include "vodezazeduvaz/dbl/TRVodezAzeduvazDefault.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"

namespace tradesaleshooks {

IMPLEMENT_DYNCREATE(CDPianoSaleDoc, tradeparts::PlanDiscountHook)

namespace {

const tradeparts::PlanDiscountHook::Settings& ReturnSettings() {
    // Built at the first call and shared by all instances of the hook, so nothing particular to
    // one document belongs here.
    static const tradeparts::PlanDiscountHook::Settings settings{
        .supplier = IDC_SUPPLIER,
        .items = {IDC_ITEM, IDC_ITEM_DETAIL},
        .lineTypes = {IDC_SALE_TYPE, IDC_SALE_TYPE_DETAIL},
        .recalculation = IDC_RECALCULATION,
        .linesLoaded = {IDC_BILLS_LOADED},
        .settlement = kAdminDiscountIds,
        .adminTab = IDD_ADMIN_DISCOUNT,
        .adminTabClass = RUNTIME_CLASS(CSaleDocAdminDiscountTabDlg),
        .tabManager = "CSaleDocTabManager",
        .tabPlacement = 6021,
        .columns = kPlanColumns,
        .linesGrids = {{"CSaleDocBodyEditRows", nullptr, RUNTIME_CLASS(CMoneyStatic), true}},
        .popup = RUNTIME_CLASS(CSaleDocDiscountsView),
        .popupIds = kPopupIds};
    return settings;
}

}  // namespace

CDPianoSaleDoc::CDPianoSaleDoc() : PlanDiscountHook(ReturnSettings()) {}

bool CDPianoSaleDoc::OnAttachData() {
    // Set before the base class attaches, so that overrides reading the document already have it
    // if they are called meanwhile. It stays null for a document that is not a return to supplier.
    m_pDocument = dynamic_cast<erp::DReturnToSupplier*>(GetServerDoc());
    return PlanDiscountHook::OnAttachData();
}

tradeparts::DBTAdminDiscounts* CDPianoSaleDoc::CreateAdminBlock() {
    m_pAdminDiscounts = new DBTSaleAdminDiscounts(GetServerDoc());
    return m_pAdminDiscounts;
}

CEventManager* CDPianoSaleDoc::CreateEventManager() {
    return new CNetPriceEventMng(this);
}

tradeparts::DBTDiscountRows* CDPianoSaleDoc::CreateRowsBlock() {
    return new DBTSaleDocDiscounts(GetServerDoc(), this);
}

DBTSlaveBuffered* CDPianoSaleDoc::GetLines() const {
    return m_pDocument ? m_pDocument->GetLinesDBT() : nullptr;
}

// A record that is not a sales line gives a default Line. Otherwise the pointers are good only as
// long as the record lives, while hasOrigin is a value fixed at the time of the call.
tradeparts::PlanDiscountHook::Line CDPianoSaleDoc::Describe(SqlRecord* record) const {
    Line line;
    auto* sale = dynamic_cast<erp::TSaleDocDetail*>(record);
    if (!sale) return line;
    line.plan = AddOnFieldsOf<tradetables::TPianoSaleDocDetailAddOn>(sale);
    line.typed = AddOnFieldsOf<tradetables::TPlanDiscountsTypedAddOn>(sale);
    // For an intra-EU supplier netGoods and price point at the same field, so a value written
    // through one is read back through the other.
    if (auto* values = AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(sale)) {
        line.netGoods = &values->NetGoods;
        // An intra-EU supplier's amounts bear no excise: the plan's price is the net value,
        // and the price with excise (SalePrice) stays the return's own.
        line.price = IsIntraEUSupplier() ? &values->NetGoods : &values->SalePrice;
    }
    line.item = &sale->Item;
    line.itemText = &sale->Description;
    line.qty = &sale->Qty;
    line.uom = &sale->UoM;
    line.amount = &sale->TaxableAmount;
    line.type = &sale->SaleType;
    // A return's line comes from a bill of lading when it names the purchase line it sends
    // back: the loading form fills that reference.
    line.hasOrigin = !sale->PurchaseDocId.IsEmpty();
    return line;
}

bool CDPianoSaleDoc::IsIntraEUSupplier() const {
    const DataStr supplier = GetSupplier();
    if (supplier.IsEmpty()) return false;
    // Only one supplier is remembered: S1 asked twice is looked up once, but S1, S2, S1 takes
    // three lookups.
    if (supplier == m_CheckedSupplier) return m_bIntraEU;
    m_CheckedSupplier = supplier;
    // Reset before the lookups, so that the early return below also leaves false as the remembered
    // answer and not the previous supplier's.
    m_bIntraEU = false;
    cratestables::TRVodezAzeduvazDefault parameters(GetServerDoc());
    if (parameters.FindRecord() == TableReader::FOUND && parameters.GetRecord()->DisableInlandDuty)
        return false;
    erp::TRCustSupp suppliers(GetServerDoc());
    // The class is read only after the supplier is found; an unknown supplier counts as not
    // intra-EU.
    m_bIntraEU = suppliers.FindRecord(DataEnum(erp::enums::CustSuppSupplier), supplier) ==
                     TableReader::FOUND &&
                 suppliers.GetRecord()->NationalityClass.GetValue() == erp::enums::SupplierIntraEU;
    return m_bIntraEU;
}

tradeparts::PlanDiscountHook::Header CDPianoSaleDoc::DescribeHeader() const {
    const erp::TSaleDoc* header = m_pDocument ? m_pDocument->GetHeader() : nullptr;
    if (!header) return {};
    return {&header->CustSupp, &header->DocumentDate};
}

}  // namespace tradesaleshooks
