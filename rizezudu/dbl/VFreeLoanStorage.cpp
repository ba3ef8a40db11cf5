/*
 * Binds the columns of the storage view, by name, to the fields of a record. The constructor binds
 * them before the optional Init.
 */
#include "rizezudu/dbl/VFreeLoanStorage.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(VFreeLoanStorage, SqlRecordView)

VFreeLoanStorage::VFreeLoanStorage(bool init) : SqlRecordView(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

void VFreeLoanStorage::BindRecord() {
    // The base record gives the first position, p, and the 19 columns follow without gaps, from
    // DtaReg at p to Matricola at p + 18.
    int i = GetBindPosition();
    BindDataObj(i++, "DtaReg", DtaReg);
    BindDataObj(i++, "CliFor", CliFor);
    BindDataObj(i++, "Causale", Causale);
    BindDataObj(i++, "Fase", Fase);
    BindDataObj(i++, "AzioneIniziale", AzioneIniziale);
    BindDataObj(i++, "AzioneEntrata", AzioneEntrata);
    BindDataObj(i++, "AzioneUscita", AzioneUscita);
    BindDataObj(i++, "Articolo", Articolo);
    BindDataObj(i++, "Quantita", Quantita);
    BindDataObj(i++, "IDMovMag", IDMovMag);
    BindDataObj(i++, "NrDoc", NrDoc);
    BindDataObj(i++, "ValUni", ValUni);
    BindDataObj(i++, "Sconto1", Sconto1);
    BindDataObj(i++, "Sconto2", Sconto2);
    BindDataObj(i++, "ScontoFormula", ScontoFormula);
    BindDataObj(i++, "ImpRiga", ImpRiga);
    BindDataObj(i++, "ImpSconto", ImpSconto);
    BindDataObj(i++, "Deposito", Deposito);
    BindDataObj(i++, "Matricola", Matricola);
    // The count ends at p + 19, one past Matricola; a column added after this call would be left
    // out of it.
    EndBindData(i);
}

}  // namespace lendtables
