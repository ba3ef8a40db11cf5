/*
 * Ties the controls of the customs export form to the data of its BDExportDogana document.
 * BuildDataControlLinks gets the document through GetDocument and hands AddLink the address of
 * each field with a control id and a control class. The view keeps no values of its own: settings,
 * counters and messages live in the document, which must therefore outlive the links.
 */
#include "qvteleaccise/batchdocuments/CExportDoganaView.h"

#include "erp/core/HKLCompanyFiscalYears.h"
#include "qvteleaccise/batchdocuments/BDExportDogana.h"
#include "qvteleaccise/batchdocuments/ExciseBatchesIds.h"
#include "qvteleaccise/dbl/HKLPeriodi.h"
#include "qvteleaccise/dbl/TPeriodi.h"
#include "tbgenlib/ParsedControls.h"

namespace excisebatches {

// The template registration passes this runtime class on. It creates the view without arguments,
// so the default constructor has to stay.
IMPLEMENT_DYNCREATE(CExportDoganaView, CMasterFormView)

CExportDoganaView::CExportDoganaView() : CMasterFormView("Export", IDD_EXPORT_DOGANA) {}

// The array is built on the first call and lives until the program ends, so callers may keep the
// reference. With fewer than 18 texts it would still compile, and the last entries would be null
// pointers.
const std::array<const char*, 18>& CExportDoganaView::GetCaptions() {
    static const std::array<const char*, 18> captions{
        "Data Esportazione",
        "Tipo Esportazione ",
        "Periodo di Riferimento",
        "Anno di riferimento",
        "Flusso",
        "Rettifiche",
        "Esporta Rettifiche (cancellazione)",
        "Esporta Rettifiche (inserimento dati corretti)",
        "(in caso di rettifiche le note sono obbligatorie)",
        "Note",
        "Messaggi",
        "Record C (Movimenti PA)",
        "Record E (Riepilogo dell'Accisa)",
        "Record G (Movimentazione contrassegni di stato)",
        "Record R (Ravvedimento)",
        "Totale (compreso il record A)",
        "Esporta giacenza alla data",
        "Esporta per Ambiente di Prova",
    };
    return captions;
}

// Null when no document is attached or when it is of another class; BuildDataControlLinks tests
// for that before it links anything.
BDExportDogana* CExportDoganaView::GetDocument() {
    return dynamic_cast<BDExportDogana*>(GetUiDocument());
}

void CExportDoganaView::BuildDataControlLinks() {
    BDExportDogana* d = GetDocument();
    // Without the period lookup no control is linked at all, as the period combo and its
    // description both depend on it.
    if (!d || !d->GetHKLPeriodi()) return;
    AddLink(IDC_EXPORT_DATA, "ExportDate", nullptr, &d->GetExportDate(),
            RUNTIME_CLASS(CDateStatic));
    AddLink(IDC_EXPORT_PERIODO, "ExpoPeriod", nullptr, &d->GetExpoPeriod(),
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_EXPORT_TIPO, "ExpoType", nullptr, &d->GetExpoType(), RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_EXPORT_FLUSSO, "NomeFlusso", nullptr, &d->GetNomeFlusso(), RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_EXPORT_RETTIFICA, "Rettifica", nullptr, &d->GetRettifica(),
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_EXPORT_INSERIMENTO, "Inserimento", nullptr, &d->GetInserimento(),
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_EXPORT_ONLY_GIACENZA, "OnlyGiacenza", nullptr, &d->GetOnlyGiacenza(),
            RUNTIME_CLASS(CBoolButton));
    CParsedCtrl* prova = AddLink(IDC_EXPORT_AMBIENTE_PROVA, "AmbienteProva", nullptr,
                                 &d->GetAmbienteProva(), RUNTIME_CLASS(CBoolButton));
    // The reference member makes &counter.counter the address of the document's own counter. A
    // plain DataLng would link each control to a copy that dies with this table.
    const struct {
        UINT id;
        const char* name;
        DataLng& counter;
    } counters[] = {
        {IDC_EXPORT_RECORD_C, "RecordC", d->GetRecordC()},
        {IDC_EXPORT_RECORD_E, "RecordE", d->GetRecordE()},
        {IDC_EXPORT_RECORD_G, "RecordG", d->GetRecordG()},
        {IDC_EXPORT_RECORD_R, "RecordR", d->GetRecordR()},
        {IDC_EXPORT_RECORD_C_RET, "RecordC_ret", d->GetRecordCRet()},
        {IDC_EXPORT_RECORD_E_RET, "RecordE_ret", d->GetRecordERet()},
        {IDC_EXPORT_RECORD_G_RET, "RecordG_ret", d->GetRecordGRet()},
        {IDC_EXPORT_RECORD_R_RET, "RecordR_ret", d->GetRecordRRet()},
        {IDC_EXPORT_TOTALI, "TotaliRecord", d->GetTotaliRecord()},
    };
    for (const auto& counter : counters)
        AddLink(counter.id, counter.name, nullptr, &counter.counter, RUNTIME_CLASS(CLongStatic));
    AddLink(IDC_EXPORT_MESSAGGI, "Messaggi", nullptr, &d->GetMessaggi(), RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_EXPORT_NOTE, "Note", nullptr, &d->GetNote(), RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_EXPORT_PERIODO_RIF, "PeriodoRif", nullptr, &d->GetPeriodoRif(),
            RUNTIME_CLASS(CStrCombo), d->GetHKLPeriodi());
    // The description belongs to the lookup's record, not to the document, so that record goes
    // with the link where the others pass null.
    excisetables::TPeriodi* periodo = d->GetHKLPeriodi()->GetRecord();
    AddLink(IDC_EXPORT_PERIODI, "Periodi", periodo, &periodo->Description,
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_EXPORT_ANNO_RIF, "AnnoRif", nullptr, &d->GetAnnoRif(), RUNTIME_CLASS(CIntEdit),
            d->GetHKLAnni());
    AddLink(IDC_EXPORT_DATA_GIACENZA, "DataGiacenza", nullptr, &d->GetDataGiacenza(),
            RUNTIME_CLASS(CDateEdit));
    // Test-environment runs are the only ones the customs take for now.
    if (prova) prova->ShowWindow(SW_HIDE);
}

}  // namespace excisebatches
