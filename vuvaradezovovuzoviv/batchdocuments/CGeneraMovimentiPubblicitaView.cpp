/*
 * Wires the dialog to the batch document through one local table: each row pairs a control with a
 * document field, a control class and, for the two customer codes, a lookup. The loop at the end
 * turns the rows into links, so a new field needs a new row and no other change here. The company
 * names shown beside the codes come from the lookups' own records, not from fields of the
 * document.
 */
#include "vuvaradezovovuzoviv/batchdocuments/CGeneraMovimentiPubblicitaView.h"

#include "erp/core/HKLCustSupp.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "vuvaradezovovuzoviv/batchdocuments/BDGeneraMovimentiPubblicita.h"
#include "vuvaradezovovuzoviv/batchdocuments/PactBatchesIds.h"

namespace pactbatches {

IMPLEMENT_DYNCREATE(CGeneraMovimentiPubblicitaView, CMasterFormView)

CGeneraMovimentiPubblicitaView::CGeneraMovimentiPubblicitaView()
    : CMasterFormView("GeneraMovimentiPubblicita", IDD_GENERA_MOVIMENTI) {}

void CGeneraMovimentiPubblicitaView::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDGeneraMovimentiPubblicita*>(GetUiDocument());
    // With no document, or one of another class, the cast gives null and the dialog is left
    // without links.
    if (!d) return;
    const struct {
        UINT id;
        const char* name;
        // The table dies with this call, so these addresses must point into the document or its
        // lookups. Both lookups must already exist, since their records are dereferenced to reach
        // CompanyName.
        DataObj* data;
        const CRuntimeClass* control;
        // Null for the fields that are typed or shown without a lookup.
        HotKeyLinkObj* lookup;
    } links[] = {
        {IDC_GEN_START_DATE, "StartDate", &d->StartDate, RUNTIME_CLASS(CDateEdit), nullptr},
        {IDC_GEN_ENDING_DATE, "Endingdate", &d->Endingdate, RUNTIME_CLASS(CDateEdit), nullptr},
        {IDC_GEN_CLI_TUTTI, "CliTutti", &d->CliTutti, RUNTIME_CLASS(CBoolButton), nullptr},
        {IDC_GEN_CLI_SELEZIONE, "CliSelezione", &d->CliSelezione, RUNTIME_CLASS(CBoolButton),
         nullptr},
        {IDC_GEN_CUST_START, "CustStart", &d->CustStart, RUNTIME_CLASS(CStrEdit),
         d->GetHKLCustStart()},
        {IDC_GEN_CUST_START_NAME, "CustStartCompName",
         &d->GetHKLCustStart()->GetRecord()->CompanyName, RUNTIME_CLASS(CStrStatic), nullptr},
        {IDC_GEN_CUST_END, "CustEnd", &d->CustEnd, RUNTIME_CLASS(CStrEdit), d->GetHKLCustEnd()},
        {IDC_GEN_CUST_END_NAME, "CustEndCompName", &d->GetHKLCustEnd()->GetRecord()->CompanyName,
         RUNTIME_CLASS(CStrStatic), nullptr},
        {IDC_GEN_DOC_DATE, "DocumentDateCorrente", &d->DocumentDateCorrente,
         RUNTIME_CLASS(CDateStatic), nullptr},
        {IDC_GEN_DOC_CUSTOMER, "CliForDocCorrente", &d->CliForDocCorrente,
         RUNTIME_CLASS(CStrStatic), nullptr},
        {IDC_GEN_DOC_LINE, "RigaDocCorrente", &d->RigaDocCorrente, RUNTIME_CLASS(CIntStatic),
         nullptr},
        {IDC_GEN_CREATED, "TotaleMovimentiCreati", &d->TotaleMovimentiCreati,
         RUNTIME_CLASS(CIntStatic), nullptr},
        {IDC_GEN_PRESENT, "TotaleMovimentiGiaPresenti", &d->TotaleMovimentiGiaPresenti,
         RUNTIME_CLASS(CIntStatic), nullptr},
    };
    for (const auto& link : links)
        AddLink(link.id, link.name, nullptr, link.data, link.control, link.lookup);
}

}  // namespace pactbatches
