/*
 * Connects the rebuild form's controls to the selections held by its document. Check buttons and
 * dates are linked to plain values, while the customer and item codes also get a hot link each.
 * The names and descriptions beside the codes have no value of their own in the document: they are
 * linked to the records of those same hot links. The document must therefore have created its hot
 * links before the form builds its controls.
 */
#include "rizezudu/batchdocuments/CRicostruzioneRizezuduView.h"

#include "erp/core/HKLCustSupp.h"
#include "rizezudu/batchdocuments/BDRicostruzioneRizezudu.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"
#include "rizezudu/dbl/HKLArticoliRizezudu.h"
#include "tbgenlib/ParsedControls.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(CRicostruzioneRizezuduView, CMasterFormView)

CRicostruzioneRizezuduView::CRicostruzioneRizezuduView()
    : CMasterFormView("RicostruzioneRizezudu", IDD_RICOSTRUZIONE_RIZEZUDU) {}

// Null for a missing document or one of another type; BuildDataControlLinks then links nothing.
BDRicostruzioneRizezudu* CRicostruzioneRizezuduView::GetDocument() {
    return dynamic_cast<BDRicostruzioneRizezudu*>(GetUiDocument());
}

void CRicostruzioneRizezuduView::BuildDataControlLinks() {
    BDRicostruzioneRizezudu* d = GetDocument();
    // The links below read the hot links' records, so nothing is linked until the document has
    // created its hot links.
    if (!d || !d->GetHKLClienteInizio()) return;
    AddLink(IDC_RICOSTRUZIONE_MOVEMENTS, "Movements", nullptr, &d->GetMovements(),
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_RICOSTRUZIONE_CONTRACTS, "Contracts", nullptr, &d->GetContracts(),
            RUNTIME_CLASS(CBoolButton));
    // The period's two dates are editable, unlike the static fields for names and descriptions
    // further down.
    AddLink(IDC_RICOSTRUZIONE_DATA_INIZIO, "DataInizio", nullptr, &d->GetDataInizio(),
            RUNTIME_CLASS(CDateEdit));
    AddLink(IDC_RICOSTRUZIONE_DATA_FINE, "DataFine", nullptr, &d->GetDataFine(),
            RUNTIME_CLASS(CDateEdit));
    // All and Selection are two separate values of the document with a button each; this form does
    // nothing to keep them opposite.
    AddLink(IDC_RICOSTRUZIONE_ALL, "All", nullptr, &d->GetAll(), RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_RICOSTRUZIONE_SELECTION, "Selection", nullptr, &d->GetSelection(),
            RUNTIME_CLASS(CBoolButton));
    // Each end of the customer range has its own hot link, so looking up one end doesn't replace
    // the record shown for the other.
    AddLink(IDC_RICOSTRUZIONE_CLIENTE_INIZIO, "ClienteInizio", nullptr, &d->GetClienteInizio(),
            RUNTIME_CLASS(CStrEdit), d->GetHKLClienteInizio(), 0);
    AddLink(IDC_RICOSTRUZIONE_CLIENTE_FINE, "ClienteFine", nullptr, &d->GetClienteFine(),
            RUNTIME_CLASS(CStrEdit), d->GetHKLClienteFine(), 0);
    // The address is that of a field inside the hot link's record: the control shows whatever
    // record the hot link holds, and that record must live as long as the control.
    AddLink(IDC_RICOSTRUZIONE_CLIENTE_INIZIO_NAME, "ClienteInizioCompName", nullptr,
            &d->GetHKLClienteInizio()->GetRecord()->CompanyName, RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_RICOSTRUZIONE_CLIENTE_FINE_NAME, "ClienteFineCompName", nullptr,
            &d->GetHKLClienteFine()->GetRecord()->CompanyName, RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_RICOSTRUZIONE_TUTTI_ARTICOLI, "TuttiArticoli", nullptr, &d->GetTuttiArticoli(),
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_RICOSTRUZIONE_SEL_ARTICOLI, "SelArticoli", nullptr, &d->GetSelArticoli(),
            RUNTIME_CLASS(CBoolButton));
    // The item range follows the customers' pattern: an editable code with its own hot link at
    // each end.
    AddLink(IDC_RICOSTRUZIONE_ARTICOLO_INIZIO, "ArticoloInizio", nullptr, &d->GetArticoloInizio(),
            RUNTIME_CLASS(CStrEdit), d->GetHKLArticoloInizio(), 0);
    AddLink(IDC_RICOSTRUZIONE_ARTICOLO_FINE, "ArticoloFine", nullptr, &d->GetArticoloFine(),
            RUNTIME_CLASS(CStrEdit), d->GetHKLArticoloFine(), 0);
    // Like the customer names, the descriptions are read from the hot links' records and can't be
    // edited.
    AddLink(IDC_RICOSTRUZIONE_ARTICOLO_INIZIO_DESCR, "ArticoloInizioDescription", nullptr,
            &d->GetHKLArticoloInizio()->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_RICOSTRUZIONE_ARTICOLO_FINE_DESCR, "ArticoloFineDescription", nullptr,
            &d->GetHKLArticoloFine()->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
}

}  // namespace lendbatches
