/*
 * Gathers from the grid, once at construction, what the shared balance report reads by: the
 * document's keys, the period, the supplier and two database sessions. The two lookups stored with
 * them run later, when the report calls them, and each call opens a reader of its own on the
 * supplier's containers.
 */
#include "vodezazeduvaz/purchasesaddons/PurchaseGridBalances.h"

#include "erp/core/HostEnums.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TRAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

namespace cratespurchaseshooks {

PurchaseGridBalances::PurchaseGridBalances(CDGrigliaVuotiAcq& grid)
    : EmptiesBalanceReport(Source(grid)) {}

hubparts::EmptiesBalanceSource PurchaseGridBalances::Source(CDGrigliaVuotiAcq& grid) {
    CAbstractFormDoc* document = grid.GetServerDocument();
    hubparts::EmptiesBalanceSource source;
    source.documentId = grid.RitornaDocument_Id();
    source.docType = grid.RitornaDocType();
    // Both sessions stay null when the grid has no host document.
    source.gridSession = document ? document->GetReadOnlySqlSession() : nullptr;
    source.historySession = document ? document->GetUpdatableSqlSession() : nullptr;
    source.storage = grid.GetEmptyStorage();
    source.fiscalYear = grid.GetFiscalYear();
    source.fiscalPeriod = grid.GetFiscalPeriod();
    source.specificator = grid.RitornaSupplier();
    source.specificatorType = DataEnum(erp::enums::SpecificatorSupplier);
    source.anyTypeWithDescription = true;
    source.anyTypeInContainerWalk = true;
    // The lookups outlive this function inside the returned source, so they hold the supplier by
    // value: a reference to a local would dangle.
    const DataStr supplier = source.specificator;
    // A container the supplier's master lacks gives the reader's empty description.
    source.findContainer = [document, supplier](const DataStr& item, DataStr& description) {
        cratestables::TRAnagraficaVuotiAcq reader(document);
        const bool found = reader.FindRecord(item, supplier) == TableReader::FOUND;
        description = reader.GetRecord()->Description;
        return found;
    };
    source.containerValues = [document, supplier](const DataStr& item, DataMon& depositValue,
                                                  DataMon& marketListValue) {
        cratestables::TRAnagraficaVuotiAcq reader(document);
        // This lookup has no result to return, so its caller cannot tell a missing container from
        // the values handed back.
        reader.FindRecord(item, supplier);
        depositValue = reader.GetRecord()->DepositValue;
        marketListValue = reader.GetRecord()->MarketListValue;
    };
    return source;
}

}  // namespace cratespurchaseshooks
