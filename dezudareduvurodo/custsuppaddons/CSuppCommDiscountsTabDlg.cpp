/*
 * Builds the supplier's plan tab: two check boxes bound to the settlement record, a push button
 * bound to no data, and the grid of the year's discount lines. The dialog holds none of these
 * records; it reaches them through the CDCommPlanSuppliers client document attached to the
 * document on screen. The grid class only chooses its control ids and leaves the columns to a
 * shared helper.
 */
#include "dezudareduvurodo/custsuppaddons/CSuppCommDiscountsTabDlg.h"

#include "dezudareduvurodo/components/PlanGridColumns.h"
#include "dezudareduvurodo/custsuppaddons/CDCommPlanSuppliers.h"
#include "dezudareduvurodo/custsuppaddons/DBTSuppCommDiscounts.h"
#include "dezudareduvurodo/custsuppaddons/DBTSuppCommPlan.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"

namespace tradepartieshooks {

using tradetables::TSuppCommPlan;

IMPLEMENT_DYNCREATE(CSuppCommDiscountsTabDlg, CTabDialog)
IMPLEMENT_DYNCREATE(CSuppCommDiscountsBodyEdit, CBodyEdit)

namespace {
constexpr const char* kSupplierTitles = "UICommPlanSupplier";
}  // namespace

void CSuppCommDiscountsTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* client = document ? dynamic_cast<CDCommPlanSuppliers*>(
                                  document->GetClientDoc(RUNTIME_CLASS(CDCommPlanSuppliers)))
                            : nullptr;
    // Nothing is linked without the client document or its settlement block, which the next line
    // dereferences.
    if (!client || !client->GetSuppCommPlanDBT()) return;
    TSuppCommPlan* plan = client->GetSuppCommPlanDBT()->GetSuppCommPlan();
    const std::string table = TSuppCommPlan::GetStaticName();
    // The link name is the table name plus the field, as in QV_SuppCommPlan_IsInvoice. The program
    // tests fill the flag under that name, so a rename breaks them.
    if (CParsedCtrl* box = AddLink(IDC_SUPP_IS_INVOICE, table + "_IsInvoice", plan,
                                   &plan->IsInvoice, RUNTIME_CLASS(CBoolButton)))
        box->SetWindowText(_TB("Fattura da emettere"));
    if (CParsedCtrl* box = AddLink(IDC_SUPP_IS_CREDIT_NOTE, table + "_IsCreditNote", plan,
                                   &plan->IsCreditNote, RUNTIME_CLASS(CBoolButton)))
        box->SetWindowText(_TB("Nota di credito da ricevere"));
    // With no record and no field behind it, the button only sends its command.
    if (CParsedCtrl* button = AddLink(IDC_SUPP_PREVIOUS_YEAR, "VisualizzaAnnoPrecedente", nullptr,
                                      nullptr, RUNTIME_CLASS(CPushButton)))
        button->SetWindowText(_TB("Visualizza Anno precedente"));
    AddLink(IDC_SUPP_COMM_DISCOUNTS_BODY, client->GetCommDiscountsDBT(),
            RUNTIME_CLASS(CSuppCommDiscountsBodyEdit), nullptr,
            SourceStrings::Load(kSupplierTitles, "SuppCommDiscounts"));
}

void CSuppCommDiscountsBodyEdit::Customize() {
    // The ids count by position, not by number: the type (41977) stands before the value (41974).
    tradeparts::AddPlanLineColumns(
        *this,
        {IDC_SUPP_DESCRIPTION, IDC_SUPP_DISCOUNT_TYPE, IDC_SUPP_DISCOUNT_VALUE,
         IDC_SUPP_STARTING_DATE, IDC_SUPP_ENDING_DATE, IDC_SUPP_IS_DISABLED},
        kSupplierTitles);
}

}  // namespace tradepartieshooks
