/*
 * Adds a supplier's commercial discounts to the host's supplier document and lets the user bring
 * last year's lines into the current plan. Attaching comes first: it finds the master document and
 * creates the data parts that the other methods use. One command loads the previous year's lines
 * and opens them in a window; the other copies them into the current lines and closes that window.
 * The plan year is fixed when the object is created, and both the copying and the clean-up on
 * delete rely on it.
 */
#include "dezudareduvurodo/custsuppaddons/CDCommPlanSuppliers.h"

#include <algorithm>

#include "dezudareduvurodo/components/DBTPlanPrevious.h"
#include "dezudareduvurodo/custsuppaddons/CSuppCommDiscountsTabDlg.h"
#include "dezudareduvurodo/custsuppaddons/CSuppPrecedenteView.h"
#include "dezudareduvurodo/custsuppaddons/DBTSuppCommDiscounts.h"
#include "dezudareduvurodo/custsuppaddons/DBTSuppCommPlan.h"
#include "dezudareduvurodo/custsuppaddons/PartiesHooksIds.h"
#include "dezudareduvurodo/dbl/TSuppCommDiscounts.h"
#include "erp/core/DSuppliers.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CCommandMap.h"
#include "tbges/CTBContext.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlText.h"

namespace tradepartieshooks {

IMPLEMENT_DYNCREATE(CDCommPlanSuppliers, CClientDoc)

CDCommPlanSuppliers::CDCommPlanSuppliers()
    : m_nPlanYear(AfxGetCompanyInfo()->GetFiscalYearNo()), m_nPreviousYear(m_nPlanYear - 1) {
    // The handlers capture this object, so the command map must not be used after it is gone.
    BeginMessageMap()
        .Command(IDC_SUPP_PREVIOUS_YEAR, [this] { OnFiscalYearChanged(); })
        .Command(IDC_SUPP_COPY_DISCOUNTS, [this] { OnUpdateDiscount(); });
}

// Defined here, where the type held by m_pPrecedente is complete, as its unique pointer needs in
// order to delete it.
CDCommPlanSuppliers::~CDCommPlanSuppliers() = default;

bool CDCommPlanSuppliers::OnAttachData() {
    m_pMasterDoc = dynamic_cast<erp::DSuppliers*>(GetMasterDocument());
    // With another kind of master document this returns true without creating anything, so the
    // attach itself is not reported as failed. The later methods therefore check m_pMasterDoc
    // before they use it.
    if (!TB_ASSERT(m_pMasterDoc, "m_pMasterDoc")) return true;
    m_pSuppCommPlan = new DBTSuppCommPlan(m_pMasterDoc);
    m_pCommDiscounts = new DBTSuppCommDiscounts(m_pMasterDoc, m_nPlanYear);
    // Held by this object and not attached as a slave like the other two: it just keeps last
    // year's lines for display and copying.
    m_pPrecedente = std::make_unique<DBTSuppPrecedente>(m_pMasterDoc);
    // The discounts are attached first; if that fails, the plan is not attached and the failure is
    // returned.
    return AttachDBTSlave(m_pCommDiscounts) && AttachDBTSlave(m_pSuppCommPlan);
}

void CDCommPlanSuppliers::Customize() {
    AddTabDialog(IDD_SUPP_COMM_DISCOUNTS, RUNTIME_CLASS(CSuppCommDiscountsTabDlg),
                 "CTabberSuppliers", -1, 5144);
}

// The supplier's own lines of every year go with it (this year's through the tab): left
// behind, a new supplier of the same code would inherit them, and no document shows them.
bool CDCommPlanSuppliers::OnOkDelete() {
    // Without a supplier or a connection there is nothing to clean up, and the delete is allowed
    // to go on.
    const erp::TCustSupp* supplier = m_pMasterDoc ? m_pMasterDoc->GetSupplier() : nullptr;
    SqlConnection* connection = supplier ? m_pMasterDoc->GetTBContext()->GetConnection() : nullptr;
    if (!connection) return true;
    // With plan year 2026 this removes the lines of 2025, 2024 and any other year but 2026. The
    // supplier code and the year are bound as parameters, and the table name is quoted.
    connection->Execute("DELETE FROM " +
                            QuoteSqlName(tradetables::TSuppCommDiscounts::GetStaticName()) +
                            " WHERE Supplier = ? AND FiscalYear <> ?",
                        {supplier->CustSupp.GetDbValue(), static_cast<long long>(m_nPlanYear)});
    return true;
}

void CDCommPlanSuppliers::LoadCommercialDiscountFromSupplier() {
    const erp::TCustSupp* supplier = m_pMasterDoc ? m_pMasterDoc->GetSupplier() : nullptr;
    if (!supplier || !m_pPrecedente) return;
    m_pPrecedente->Load(RUNTIME_CLASS(tradetables::TSuppCommDiscounts), supplier->CustSupp, nullptr,
                        m_nPreviousYear);
}

// Searches the document's open views each time and returns null when the window is not open.
CAbstractFormView* CDCommPlanSuppliers::GetCurrentView() const {
    if (!m_pMasterDoc) return nullptr;
    const auto views = m_pMasterDoc->GetViews();
    const auto found = std::find_if(views.begin(), views.end(), [](CAbstractFormView* view) {
        return view->IsKindOf(RUNTIME_CLASS(CSuppPrecedenteView));
    });
    return found == views.end() ? nullptr : *found;
}

void CDCommPlanSuppliers::OnFiscalYearChanged() {
    // The lines are loaded before the window is created, so they are already there when it opens.
    LoadCommercialDiscountFromSupplier();
    if (!m_pMasterDoc) return;
    m_pMasterDoc->CreateSlaveView(RUNTIME_CLASS(CSuppPrecedenteView),
                                  _TB("Scontistica Anno Precedente"),
                                  m_pMasterDoc->GetRuntimeClass(), "");
    // The new window is looked up among the document's views, so this has to follow its creation.
    m_pCurrentView = GetCurrentView();
}

void CDCommPlanSuppliers::OnUpdateDiscount() {
    if (!m_pMasterDoc) return;
    CAbstractFormView* view = GetCurrentView();
    // While the document is just being browsed nothing is copied: the window closes and the
    // current lines stay as they are.
    if (m_pMasterDoc->GetFormMode() == CUiDocument::BROWSE) {
        m_pMasterDoc->PostCloseView(view);
        ResetCurrView();
        return;
    }
    // The application date is handed to the copy along with last year's lines. A false result
    // means nothing was copied: the user gets a message and the document is not marked as
    // modified, so no empty change has to be saved.
    if (!m_pCommDiscounts->CopyFrom(*m_pPrecedente, AfxGetApplicationDate())) {
        m_pMasterDoc->Message(_TB(kNothingToCopy), 2);
    } else {
        m_pMasterDoc->SetModifiedFlag(true);
    }
    // The window closes whether or not anything was copied, and the remembered view is reset so
    // that it does not point to a closed window.
    m_pMasterDoc->PostCloseView(view);
    ResetCurrView();
}

}  // namespace tradepartieshooks
