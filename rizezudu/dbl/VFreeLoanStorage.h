#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecordView.h"

namespace lendtables {

// Host inventory entry lines of the loan movements, one row per line and phase, with the
// serial number of the lent good.
class TB_EXPORT VFreeLoanStorage : public SqlRecordView {
    DECLARE_DYNCREATE(VFreeLoanStorage)
public:
    explicit VFreeLoanStorage(bool init = true);
    TB_RECORD_COPY(VFreeLoanStorage)
    static const char* GetStaticName() { return "QV_FreeLoanStorage"; }
    void BindRecord() override;

    DataDate DtaReg;
    DataStr CliFor;
    DataStr Causale;
    DataInt Fase;
    DataStr AzioneIniziale;
    DataStr AzioneEntrata;
    DataStr AzioneUscita;
    DataStr Articolo;
    DataQty Quantita;
    DataLng IDMovMag;
    DataStr NrDoc;
    DataMon ValUni;
    DataMon Sconto1;
    DataMon Sconto2;
    DataStr ScontoFormula;
    DataMon ImpRiga;
    DataMon ImpSconto;
    DataStr Deposito;
    DataStr Matricola;
};

}  // namespace lendtables
