/*
 * Binds the controls of the wizard's selection page to the cargo-plan document. The values live in
 * the document's members, and the page only hands their addresses to the links, so what is entered
 * here is what the document's order listing can read. Code fields that have a hotlink get it with
 * their link, and the descriptions beside them come from the hotlinks' records.
 */
#include "roviradavorov/batchdocuments/CCargoPlanSelectionTabDlg.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/core/TCustSupp.h"
#include "erp/sales/HKLSaleAreas.h"
#include "erp/sales/HKLSalesOrder.h"
#include "roviradavorov/batchdocuments/BDWizardCargoPlan.h"
#include "roviradavorov/batchdocuments/WizardCargoPlanIds.h"
#include "roviradavorov/dbl/HKLTurns.h"
#include "roviradavorov/dbl/TTurns.h"
#include "tbgenlib/ParsedControls.h"

namespace haulbatches {

// Creation through the runtime class uses the constructor without arguments, so the page name and
// dialog resource are fixed there.
IMPLEMENT_DYNCREATE(CCargoPlanSelectionTabDlg, CWizardTabDialog)

CCargoPlanSelectionTabDlg::CCargoPlanSelectionTabDlg()
    : CWizardTabDialog("Selections", IDD_CP_SELECTION_PAGE) {}

void CCargoPlanSelectionTabDlg::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDWizardCargoPlan*>(GetUiDocument());
    // A document of another class gives null here and the page stays without links. The one
    // hotlink tested stands for all: the others are dereferenced below without a test, so the
    // document must have created them together.
    if (!d || !d->GetHKLCliInizio()) return;
    AddLink(IDC_CP_START_DATE, "StartDate", nullptr, &d->m_StartDate, RUNTIME_CLASS(CDateEdit));
    AddLink(IDC_CP_END_DATE, "endingdate", nullptr, &d->m_EndingDate, RUNTIME_CLASS(CDateEdit));
    AddLink(IDC_CP_CUST_ALL, "ClientiTutti", nullptr, &d->m_ClientiTutti,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_CP_CUST_SEL, "ClientiSelezione", nullptr, &d->m_ClientiSelezione,
            RUNTIME_CLASS(CBoolButton));
    // Customers have three flags (all, range, turn) where orders, cities and areas have two. Each
    // is a separate DataBool, and nothing in this binding makes them exclude one another.
    AddLink(IDC_CP_TURN_SEL, "GiroSelezione", nullptr, &d->m_GiroSelezione,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_CP_CUST_FROM, "CliInizio", nullptr, &d->m_CliInizio, RUNTIME_CLASS(CStrEdit),
            d->GetHKLCliInizio());
    // The name belongs to the hotlink's record, so that record is passed along with the column,
    // where document members pass nullptr. The two ends of the range need a hotlink each: with a
    // shared one, both names would show the same customer.
    erp::TCustSupp* from = d->GetHKLCliInizio()->GetRecord();
    AddLink(IDC_CP_CUST_FROM_NAME, "CliInizioName", from, &from->CompanyName,
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_CP_CUST_TO, "CliFine", nullptr, &d->m_CliFine, RUNTIME_CLASS(CStrEdit),
            d->GetHKLCliFine());
    erp::TCustSupp* to = d->GetHKLCliFine()->GetRecord();
    AddLink(IDC_CP_CUST_TO_NAME, "CliFineName", to, &to->CompanyName, RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_CP_TURN, "GiroInizio", nullptr, &d->m_GiroInizio, RUNTIME_CLASS(CStrEdit),
            d->GetHKLGiro());
    haultables::TTurns* turn = d->GetHKLGiro()->GetRecord();
    AddLink(IDC_CP_TURN_DESCRI, "GiroDescri", turn, &turn->Description, RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_CP_ORDNO_ALL, "OrdCliTutti", nullptr, &d->m_OrdCliTutti,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_CP_ORDNO_SEL, "OrdCliSelezione", nullptr, &d->m_OrdCliSelezione,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_CP_ORDNO_FROM, "NrOrdCliInizio", nullptr, &d->m_NrOrdCliInizio,
            RUNTIME_CLASS(CStrEdit), d->GetHKLOrdInizio());
    AddLink(IDC_CP_ORDNO_TO, "NrOrdCliFine", nullptr, &d->m_NrOrdCliFine, RUNTIME_CLASS(CStrEdit),
            d->GetHKLOrdFine());
    AddLink(IDC_CP_CITY_ALL, "CityTutte", nullptr, &d->m_CityTutte, RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_CP_CITY_SEL, "CitySelezione", nullptr, &d->m_CitySelezione,
            RUNTIME_CLASS(CBoolButton));
    // Cities are plain text without a hotlink, so no description is linked beside them.
    AddLink(IDC_CP_CITY_FROM, "CityInizio", nullptr, &d->m_CityInizio, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_CP_CITY_TO, "CityFine", nullptr, &d->m_CityFine, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_CP_AREA_ALL, "AreaTutte", nullptr, &d->m_AreaTutte, RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_CP_AREA_SEL, "AreaSelezione", nullptr, &d->m_AreaSelezione,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_CP_AREA_FROM, "AreaInizio", nullptr, &d->m_AreaInizio, RUNTIME_CLASS(CStrEdit),
            d->GetHKLAreaInizio());
    erp::TSaleAreas* areaFrom = d->GetHKLAreaInizio()->GetRecord();
    AddLink(IDC_CP_AREA_FROM_DESCRI, "AreaInizioDescri", areaFrom, &areaFrom->Description,
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_CP_AREA_TO, "AreaFine", nullptr, &d->m_AreaFine, RUNTIME_CLASS(CStrEdit),
            d->GetHKLAreaFine());
    erp::TSaleAreas* areaTo = d->GetHKLAreaFine()->GetRecord();
    AddLink(IDC_CP_AREA_TO_DESCRI, "AreaFineDescri", areaTo, &areaTo->Description,
            RUNTIME_CLASS(CStrStatic));
}

}  // namespace haulbatches
