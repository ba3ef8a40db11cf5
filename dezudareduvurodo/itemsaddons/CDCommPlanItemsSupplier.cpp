/*
 * Adds three grids of yearly discount lines to the item-supplier document, and lets the user open
 * the previous year's lines of one kind and copy them into the plan year's. Attaching creates one
 * line set per kind, plus a separate holder for the previous year. A tab's button stores a
 * caption, loads the holder and opens its view; the copy command later reads the caption back to
 * find its target. Caption and loaded lines must therefore change together. The last net cost is
 * bound on a host tab apart from this path.
 */
#include "dezudareduvurodo/itemsaddons/CDCommPlanItemsSupplier.h"

#include <algorithm>

#include "dezudareduvurodo/dbl/TItemSuppAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppCommDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppliersAddOn.h"
#include "dezudareduvurodo/itemsaddons/CItemSuppPlanTabs.h"
#include "dezudareduvurodo/itemsaddons/CItemSuppPrecedenteView.h"
#include "dezudareduvurodo/itemsaddons/DBTItemPlanLines.h"
#include "dezudareduvurodo/itemsaddons/ItemsHooksIds.h"
#include "dezudareduvurodo/itemsaddons/NetCostControls.h"
#include "erp/items/DItemsSuppliers.h"
#include "erp/items/TItemSuppliers.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CCommandMap.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CTBContext.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlText.h"

namespace tradeitemshooks {

using tradetables::TItemSuppliersAddOn;

IMPLEMENT_DYNCREATE(CDCommPlanItemsSupplier, CClientDoc)

CDCommPlanItemsSupplier::CDCommPlanItemsSupplier()
    : m_nPlanYear(AfxGetCompanyInfo()->GetFiscalYearNo()), m_nPreviousYear(m_nPlanYear - 1) {
    // Both years stay fixed for the document's life: fiscal year 2025 gives 2025 and 2024. The
    // previous year is computed from m_nPlanYear, so the header must keep declaring that field
    // first. The three view commands each imply a kind; the copy command does not and takes it
    // from the caption.
    BeginMessageMap()
        .Command(IDC_ITEM_SUPP_PREVIOUS_YEAR, [this] { OnFiscalYearSuppChanged(); })
        .Command(IDC_ITEM_SUPP_ADMIN_PREVIOUS_YEAR, [this] { OnFiscalYearAdminChanged(); })
        .Command(IDC_ITEM_SUPP_COMM_PREVIOUS_YEAR, [this] { OnFiscalYearCommChanged(); })
        .Command(IDC_ITEM_SUPP_COPY_DISCOUNTS, [this] { OnUpdateDiscount(); });
}

// Defined here because the header only forward-declares DBTItemSuppPrecedente, and the unique_ptr
// needs the full type to delete it.
CDCommPlanItemsSupplier::~CDCommPlanItemsSupplier() = default;

bool CDCommPlanItemsSupplier::OnAttachData() {
    m_pMasterDoc = dynamic_cast<erp::DItemsSuppliers*>(GetMasterDocument());
    // A master of another type ends the setup but still reports success. The line sets then stay
    // null, which is why the other methods test m_pMasterDoc or the holder before using them.
    if (!TB_ASSERT(m_pMasterDoc, "m_pMasterDoc")) return true;
    m_pInvoice = new DBTItemSuppDiscounts(m_pMasterDoc, m_nPlanYear);
    m_pAdmin = new DBTItemSuppAdminDiscounts(m_pMasterDoc, m_nPlanYear);
    m_pCommercial = new DBTItemSuppCommDiscounts(m_pMasterDoc, m_nPlanYear);
    m_pPrecedente = std::make_unique<DBTItemSuppPrecedente>(m_pMasterDoc);
    // The && stops at the first attachment that fails, so the ones after it are not tried and the
    // method returns false.
    return AttachDBTSlave(m_pInvoice) && AttachDBTSlave(m_pAdmin) && AttachDBTSlave(m_pCommercial);
}

// Every year's lines belong to the pair: the tabs delete this year's with it, and the other
// years' would be left naming an item and a supplier under a pair that is gone, where no
// document shows them and nothing takes them away.
bool CDCommPlanItemsSupplier::OnOkDelete() {
    const erp::TItemSuppliers* pair = m_pMasterDoc ? m_pMasterDoc->GetItemSuppliers() : nullptr;
    SqlConnection* connection = pair ? m_pMasterDoc->GetTBContext()->GetConnection() : nullptr;
    if (!connection) return true;
    // With plan year 2025, the pair's rows of 2024 and 2026 go here, while those of 2025 are left
    // to the attached sets. The table name is joined into the text because SQL cannot bind it as a
    // parameter; the key values are bound.
    for (const char* table : {tradetables::TItemSuppDiscounts::GetStaticName(),
                              tradetables::TItemSuppAdminDiscounts::GetStaticName(),
                              tradetables::TItemSuppCommDiscounts::GetStaticName()})
        connection->Execute("DELETE FROM " + QuoteSqlName(table) +
                                " WHERE Item = ? AND Supplier = ? AND FiscalYear <> ?",
                            {pair->Item.GetDbValue(), pair->Supplier.GetDbValue(),
                             static_cast<long long>(m_nPlanYear)});
    return true;
}

void CDCommPlanItemsSupplier::Customize() {
    AddTabDialog(IDD_ITEM_SUPP_COMM_DISCOUNTS, RUNTIME_CLASS(CItemSuppCommDiscountsTabDlg),
                 "CSuppItemDataTabManager", 0, -1);
    AddTabDialog(IDD_ITEM_SUPP_ADMIN_DISCOUNTS, RUNTIME_CLASS(CItemSuppAdminDiscountsTabDlg),
                 "CSuppItemDataTabManager", 0, -1);
    AddTabDialog(IDD_ITEM_SUPP_DISCOUNTS, RUNTIME_CLASS(CItemSuppDiscountsTabDlg),
                 "CSuppItemDataTabManager", 0, -1);
}

void CDCommPlanItemsSupplier::OnBuildDataControlLinks(CAbstractFormView* view) {
    // The view is told by its class name, so other views pass through untouched. m_PreviousCaption
    // must already hold its text when this runs.
    if (!view || !EqualNoCase(view->GetRuntimeClass()->m_lpszClassName, "CItemSuppPrecedenteView"))
        return;
    if (CWnd* caption = view->GetDlgItem(IDC_ITEM_SUPP_PRECEDENTE_CAPTION))
        caption->SetWindowText(m_PreviousCaption);
}

void CDCommPlanItemsSupplier::OnBuildDataControlLinks(CTabDialog* tabDialog) {
    if (!tabDialog || !m_pMasterDoc ||
        !EqualNoCase(tabDialog->GetRuntimeClass()->m_lpszClassName, "CLastSuppOperationTabDialog"))
        return;
    erp::TItemSuppliers* master = m_pMasterDoc->GetItemSuppliers();
    auto* costs = AddOnFieldsOf<TItemSuppliersAddOn>(master);
    if (!costs) return;
    // The control gets the address of the record's own field, not of a copy, so the record has to
    // outlive the control.
    AddNetCostPair(*tabDialog, master,
                   {"LastCostNetStatic", IDC_LAST_COST_NET_STATIC, &m_LastCostLabel, "LastCostNet",
                    IDC_LAST_COST_NET, &costs->LastCostNet, 500, 140});
}

void CDCommPlanItemsSupplier::OnDisableControlsAlways() {
    erp::TItemSuppliers* master = m_pMasterDoc ? m_pMasterDoc->GetItemSuppliers() : nullptr;
    if (auto* costs = AddOnFieldsOf<TItemSuppliersAddOn>(master))
        costs->LastCostNet.SetAlwaysReadOnly(true);
}

// One holder serves the three kinds, and linesClass tells Load which kind to read. Without a
// master record or a holder nothing is loaded, and whatever the holder had stays there.
void CDCommPlanItemsSupplier::LoadPrevious(const CRuntimeClass* linesClass) {
    const erp::TItemSuppliers* master = m_pMasterDoc ? m_pMasterDoc->GetItemSuppliers() : nullptr;
    if (!master || !m_pPrecedente) return;
    m_pPrecedente->Load(linesClass, master->Supplier, &master->Item, m_nPreviousYear);
}

// Like its two siblings below, this loads the lines without setting m_PreviousCaption, so the copy
// target remains that of the last view opened.
void CDCommPlanItemsSupplier::LoadInvoiceDiscountFromItem() {
    LoadPrevious(RUNTIME_CLASS(tradetables::TItemSuppDiscounts));
}

void CDCommPlanItemsSupplier::LoadAdminDiscountFromItem() {
    LoadPrevious(RUNTIME_CLASS(tradetables::TItemSuppAdminDiscounts));
}

void CDCommPlanItemsSupplier::LoadCommercialDiscountFromItem() {
    LoadPrevious(RUNTIME_CLASS(tradetables::TItemSuppCommDiscounts));
}

// Searches the document's views afresh instead of trusting m_pCurrentView, and returns the first
// of the right class, or null when there is none.
CAbstractFormView* CDCommPlanItemsSupplier::GetCurrentView() const {
    if (!m_pMasterDoc) return nullptr;
    const auto views = m_pMasterDoc->GetViews();
    const auto found = std::find_if(views.begin(), views.end(), [](CAbstractFormView* view) {
        return view->IsKindOf(RUNTIME_CLASS(CItemSuppPrecedenteView));
    });
    return found == views.end() ? nullptr : *found;
}

// Caption and lines are set before the view is created, so the view can read both while it is
// being built. Created first, it could show the kind opened before.
void CDCommPlanItemsSupplier::OpenPrevious(const char* caption, const CRuntimeClass* linesClass) {
    m_PreviousCaption = caption;
    LoadPrevious(linesClass);
    if (!m_pMasterDoc) return;
    m_pMasterDoc->CreateSlaveView(RUNTIME_CLASS(CItemSuppPrecedenteView),
                                  _TB("Scontistica Anno Precedente"),
                                  m_pMasterDoc->GetRuntimeClass(), "");
    m_pCurrentView = GetCurrentView();
}

void CDCommPlanItemsSupplier::OnFiscalYearSuppChanged() {
    OpenPrevious(kInvoiceCaption, RUNTIME_CLASS(tradetables::TItemSuppDiscounts));
}

void CDCommPlanItemsSupplier::OnFiscalYearAdminChanged() {
    OpenPrevious(kAdminCaption, RUNTIME_CLASS(tradetables::TItemSuppAdminDiscounts));
}

void CDCommPlanItemsSupplier::OnFiscalYearCommChanged() {
    OpenPrevious(kCommercialCaption, RUNTIME_CLASS(tradetables::TItemSuppCommDiscounts));
}

// The comparison is by text, so the three captions must stay different from one another. Before
// any view is opened the caption is empty and the result is null.
DBTItemPlanLines* CDCommPlanItemsSupplier::TargetOfCaption() const {
    if (m_PreviousCaption == kInvoiceCaption) return m_pInvoice;
    if (m_PreviousCaption == kAdminCaption) return m_pAdmin;
    if (m_PreviousCaption == kCommercialCaption) return m_pCommercial;
    return nullptr;
}

void CDCommPlanItemsSupplier::OnUpdateDiscount() {
    if (!m_pMasterDoc) return;
    CAbstractFormView* view = GetCurrentView();
    // In browse mode the copy is skipped, yet the view is still closed below.
    if (m_pMasterDoc->GetFormMode() != CUiDocument::BROWSE) {
        DBTItemPlanLines* target = TargetOfCaption();
        // A false result from CopyFrom leads to the message and leaves the modified flag alone;
        // the flag is raised only after a copy that succeeded. A null target does neither.
        if (target && !target->CopyFrom(*m_pPrecedente, AfxGetApplicationDate()))
            m_pMasterDoc->Message(_TB(kNothingToCopy), 2);
        else if (target)
            m_pMasterDoc->SetModifiedFlag(true);
    }
    m_pMasterDoc->PostCloseView(view);
    // Clears the stored pointer once closing has been requested, so that it does not outlive the
    // view.
    ResetCurrView();
}

}  // namespace tradeitemshooks
