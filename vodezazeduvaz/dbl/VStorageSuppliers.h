/*
 * Declares the columns of the view QV_EmtpySupplierStorage as typed members of a record. The odd
 * spelling of the view's name belongs to the schema: the interface test queries the view under it,
 * so it cannot be changed here alone.
 */
#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecordView.h"

namespace cratestables {

// Inventory entry lines of the empties moved for suppliers, one row per line and phase.
class TB_EXPORT VStorageSuppliers : public SqlRecordView {
    DECLARE_DYNCREATE(VStorageSuppliers)
public:
    explicit VStorageSuppliers(bool init = true);
    TB_RECORD_COPY(VStorageSuppliers)

    static const char* GetStaticName() { return "QV_EmtpySupplierStorage"; }
    void BindRecord() override;

    DataDate DtaReg;
    DataStr CliFor;
    DataStr Causale;
    // An entry line with several phases comes back once for each, so a total of Quantita has to be
    // limited to one phase or it counts the line again.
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
};

}  // namespace cratestables
