/*
 * Lists the containers in storage for the supplier of the current document. FindData takes
 * supplier and date from the client document and the storage from the parameters, hands them to
 * the base class as the selection, and only then lets it read. OnDefineQuery supplies the query,
 * joined to the supplier's container register.
 */
#include "vodezazeduvaz/purchasesaddons/DBTDepositoVodezAzeduvaz.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TRVodezAzeduvazDefault.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

namespace cratespurchaseshooks {

IMPLEMENT_DYNAMIC(DBTDepositoVodezAzeduvaz, hubparts::DBTStorageVuoti)

DBTDepositoVodezAzeduvaz::DBTDepositoVodezAzeduvaz(const CRuntimeClass* recordClass,
                                                   CAbstractFormDoc* document)
    : DBTStorageVuoti(recordClass, document, "DepositoVodezAzeduvaz"),
      m_pAnagraficaVuotiAcq(std::make_unique<cratestables::TAnagraficaVuotiAcq>(true)) {}

DBTDepositoVodezAzeduvaz::~DBTDepositoVodezAzeduvaz() = default;

bool DBTDepositoVodezAzeduvaz::FindData(bool prepareOld) {
    CAbstractFormDoc* document = GetDocument();
    auto* grid = document ? dynamic_cast<CDGrigliaVuotiAcq*>(
                                document->GetClientDoc(RUNTIME_CLASS(CDGrigliaVuotiAcq)))
                          : nullptr;
    // Without the client document there is no supplier to ask for; the earlier selection is
    // cleared so that its rows are not read again.
    if (!grid) {
        ClearSelection();
        return DBTStorageVuoti::FindData(prepareOld);
    }
    // Without a parameters row the storage stays empty and so does the list.
    cratestables::TRVodezAzeduvazDefault defaults(document);
    DataStr storage;
    if (defaults.FindRecord() == TableReader::FOUND) storage = defaults.GetRecord()->EmptyStorage;
    // Must come before the base FindData, which would otherwise run on the previous selection.
    SetSelection(grid->RitornaSupplier(), storage, grid->RitornaDocDate());
    return DBTStorageVuoti::FindData(prepareOld);
}

// The same parameters as the customers' list: supplier, storage, year, period and the two
// container flags.
void DBTDepositoVodezAzeduvaz::OnDefineQuery() {
    auto& x = *GetStorageVuoti();
    auto& y = *m_pAnagraficaVuotiAcq;
    // The joined record is a member, so its columns outlast this method.
    m_pTable->AddJoin(&y);
    m_pTable->SelectAll();
    // Matching the supplier as well as the container keeps one supplier's stock from pairing with
    // another's register entry.
    m_pTable->SetFilter(m_pTable->GetColumnName(x.Item) + " = " + m_pTable->GetColumnName(y.Empty) +
                        " AND " + m_pTable->GetColumnName(x.Specificator) + " = " +
                        m_pTable->GetColumnName(y.Supplier));
    m_pTable->AddSortColumn(x.Item);
    // Parameters go by name, not by position: P5 and P6 stand before P2, and renumbering them
    // would part them from the values set under those names.
    m_pTable->AddFilterParam(x.Specificator, "P1");
    m_pTable->AddFilterParam(x.FiscalYear, "P5");
    m_pTable->AddFilterParam(x.FiscalPeriod, "P6");
    m_pTable->AddFilterParam(x.Storage, "P2");
    m_pTable->AddFilterParam(y.IsEmpty, "P7");
    m_pTable->AddFilterParam(y.IsOneWay, "P8");
}

}  // namespace cratespurchaseshooks
