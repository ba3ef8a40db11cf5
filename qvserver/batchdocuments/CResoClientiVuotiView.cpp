/*
 * Lays out the form for customer container returns: the customer, the document data, the range of
 * containers, and the tabs with the balances. BuildDataControlLinks ties each control to a field
 * of the document or to a record owned by one of its lookups. Typed values therefore go straight
 * to the document, while descriptions come from what the lookups have read.
 */
#include "qvserver/batchdocuments/CResoClientiVuotiView.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/core/TCustSupp.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/items/HKLItems.h"
#include "qvserver/batchdocuments/BDResoClientiVuoti.h"
#include "qvserver/batchdocuments/CResoClientiVuotiTabber.h"
#include "qvserver/batchdocuments/CStoragesComboBox.h"
#include "qvserver/batchdocuments/ResoClientiVuotiIds.h"
#include "qvserver/dbl/HKLVuoti.h"
#include "tbgenlib/ParsedControls.h"

namespace hubbatches {

IMPLEMENT_DYNCREATE(CResoClientiVuotiView, CMasterFormView)

CResoClientiVuotiView::CResoClientiVuotiView()
    : CMasterFormView("ResoClientiVuotiView", IDD_RESO_CLIENTI_VUOTI) {}

BDResoClientiVuoti* CResoClientiVuotiView::GetDocument() {
    return dynamic_cast<BDResoClientiVuoti*>(GetUiDocument());
}

void CResoClientiVuotiView::BuildDataControlLinks() {
    BDResoClientiVuoti* d = GetDocument();
    // The customer's lookup is dereferenced below to reach its record, so nothing is linked
    // without it.
    if (!d || !d->GetHKLCustSupp()) return;
    AddTabManager(IDC_RESO_TABBER, RUNTIME_CLASS(CResoClientiVuotiTabber),
                  "ResoClientiVuotiTabber");
    AddLink(IDC_RESO_CUSTOMER, "Specificatore", nullptr, &d->GetCustomer(), RUNTIME_CLASS(CStrEdit),
            d->GetHKLCustSupp());
    // The link keeps the address of a field inside the lookup's record, so that record must stay
    // in place as long as the control does.
    erp::TCustSupp* customer = d->GetHKLCustSupp()->GetRecord();
    AddLink(IDC_RESO_COMPNAME, "CompName", customer, &customer->CompanyName,
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_RESO_STORAGE, "Storage", nullptr, &d->GetStorage(),
            RUNTIME_CLASS(CStoragesComboBox));
    AddLink(IDC_RESO_NRDOC, "NrDoc", nullptr, &d->GetNrDoc(), RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_RESO_DOCDATE, "DocDate", nullptr, &d->GetDocDate(), RUNTIME_CLASS(CDateEdit));
    // Two separate flags, each with its own button; this view does nothing to keep them opposite.
    AddLink(IDC_RESO_SELVUOTI, "SelVuoti", nullptr, &d->GetSelezione(), RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_RESO_ALLVUOTI, "AllVuoti", nullptr, &d->GetTutti(), RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_RESO_FROMVUOTO, "FromVuoto", nullptr, &d->GetDaVuoto(), RUNTIME_CLASS(CStrEdit),
            d->GetHKLDaVuoto());
    hubtables::TVuoti* from = d->GetHKLDaVuoto()->GetRecord();
    AddLink(IDC_RESO_FROMVUOTO_DESCRI, "FromVuotoDescri", from, &from->Description,
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_RESO_TOVUOTO, "ToVuoto", nullptr, &d->GetAVuoto(), RUNTIME_CLASS(CStrEdit),
            d->GetHKLAVuoto());
    hubtables::TVuoti* to = d->GetHKLAVuoto()->GetRecord();
    AddLink(IDC_RESO_TOVUOTO_DESCRI, "ToVuotoDescri", to, &to->Description,
            RUNTIME_CLASS(CStrStatic));
    // The container and the reason below are static controls: they show the document's values and
    // take no typing.
    AddLink(IDC_RESO_VUOTORESO, "VuotoReso", nullptr, &d->GetVuotoReso(), RUNTIME_CLASS(CStrStatic),
            d->GetHKLVuotoReso());
    AddLink(IDC_RESO_CAUSALE, "CausaleReso", nullptr, &d->GetCausaleReso(),
            RUNTIME_CLASS(CStrStatic), d->GetHKLCausale());
}

}  // namespace hubbatches
