/*
 * Gives the tests one list of the record classes that the module enters in the catalog, in the
 * form from which CreateRecord makes a record. The interface test pairs it by position with its
 * own list of table names. The init test creates each record and compares its stored columns with
 * those of the table on disk, so a class left out of this list gets no such column check.
 */
#include "ExciseTablesFixture.h"
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "qvteleaccise/dbl/TCausaliContrassegni.h"
#include "qvteleaccise/dbl/TCausaliMovimentazione.h"
#include "qvteleaccise/dbl/TCustSuppAccise.h"
#include "qvteleaccise/dbl/TDAAElettronico.h"
#include "qvteleaccise/dbl/TDAATabelle.h"
#include "qvteleaccise/dbl/TFileDoganaDovuti.h"
#include "qvteleaccise/dbl/TPeriodi.h"
#include "qvteleaccise/dbl/TProtocolliRegistro.h"
#include "qvteleaccise/dbl/TRavvedimenti.h"
#include "qvteleaccise/dbl/TRegistri.h"
#include "qvteleaccise/dbl/TTeleAcciseDefault.h"

namespace excisetest {

std::vector<const CRuntimeClass*> AllRecords() {
    using namespace excisetables;
    // The order counts: entry i must be the class of the table at entry i of the interface test's
    // ExpectedTables. TRegistri is fourth here, as QV_Register is fourth there. The numbered
    // classes skip 006, 021 and 022, and the init test checks that no DAA_T tables with those
    // numbers exist.
    return {
        RUNTIME_CLASS(TCausaliAccise),
        RUNTIME_CLASS(TCausaliContrassegni),
        RUNTIME_CLASS(TCausaliMovimentazione),
        RUNTIME_CLASS(TRegistri),
        RUNTIME_CLASS(TProtocolliRegistro),
        RUNTIME_CLASS(TRavvedimenti),
        RUNTIME_CLASS(TTeleAcciseDefault),
        RUNTIME_CLASS(TPeriodi),
        RUNTIME_CLASS(TCustSuppAccise),
        RUNTIME_CLASS(TDAA001),
        RUNTIME_CLASS(TDAA002),
        RUNTIME_CLASS(TDAA003),
        RUNTIME_CLASS(TDAA004),
        RUNTIME_CLASS(TDAA005),
        RUNTIME_CLASS(TDAA007),
        RUNTIME_CLASS(TDAA008),
        RUNTIME_CLASS(TDAA009),
        RUNTIME_CLASS(TDAA010),
        RUNTIME_CLASS(TDAA011),
        RUNTIME_CLASS(TDAA012),
        RUNTIME_CLASS(TDAA013),
        RUNTIME_CLASS(TDAA014),
        RUNTIME_CLASS(TDAA015),
        RUNTIME_CLASS(TDAA016),
        RUNTIME_CLASS(TDAA017),
        RUNTIME_CLASS(TDAA018),
        RUNTIME_CLASS(TDAA019),
        RUNTIME_CLASS(TDAA020),
        RUNTIME_CLASS(TDAA023),
        RUNTIME_CLASS(TDAA024),
        RUNTIME_CLASS(TDAA025),
        RUNTIME_CLASS(TDAAElettronico),
        RUNTIME_CLASS(TDAUImportazione),
        RUNTIME_CLASS(TDAASpedizione),
        RUNTIME_CLASS(TDAADestinazione),
        RUNTIME_CLASS(TDAAGaranzie),
        RUNTIME_CLASS(TDAATrasporto),
        RUNTIME_CLASS(TDAATrasportoDettaglio),
        RUNTIME_CLASS(TDAADettaglio),
        RUNTIME_CLASS(TDAAImballaggi),
        RUNTIME_CLASS(TDAAVino),
        RUNTIME_CLASS(TDAATrattamenti),
        RUNTIME_CLASS(TDAACertificati),
        RUNTIME_CLASS(TDAANotaRicevimento),
        RUNTIME_CLASS(TDAAMotiviInsoddisfazione),
        RUNTIME_CLASS(TFileDoganaDovuti),
    };
}

}  // namespace excisetest
