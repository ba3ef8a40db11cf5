/*
 * Reads and keys the blocks that have at most one row for each e-AD. The DocId of the head serves
 * both as the query parameter and as the key given to the row, so the master record must hold its
 * number before either step. The macro defines blocks that differ only in record class and table
 * name.
 */
#include "qvteleaccise/documents/DBTDAASlave.h"

#include "tboledb/SqlTable.h"

namespace exciseforms {

using namespace excisetables;

IMPLEMENT_DYNAMIC(DBTDAAOneRow, DBTSlave)

DBTDAAOneRow::DBTDAAOneRow(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                           const std::string& name)
    : DBTSlave(recordClass, document, name) {}

// The result is dereferenced unchecked by the callers, so each record class needs a DocId column.
DataObj* DBTDAAOneRow::Column(const char* name) const {
    return GetRecord()->GetDataObjFromColumnName(name);
}

void DBTDAAOneRow::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(*Column("DocId"), "P1");
}

void DBTDAAOneRow::OnPrepareQuery() {
    const auto* head = dynamic_cast<TDAAElettronico*>(GetMasterRecord());
    m_pTable->SetParamValue("P1", head ? head->DocId : DataLng());
}

void DBTDAAOneRow::OnPreparePrimaryKey() {
    // With no e-AD head as master, the key is left as it is.
    if (const auto* head = dynamic_cast<TDAAElettronico*>(GetMasterRecord()))
        Column("DocId")->Assign(head->DocId);
}

// A row holds data while any of its stored fields does: an imported consignee whose id the
// parameters could not give, or a place of delivery typed without its id, is kept.
bool DBTDAAOneRow::IsEmptyData() {
    // DocId is left out because OnPreparePrimaryKey fills it, which would make a block nobody
    // typed in look used. Local columns are skipped as well.
    for (const SqlRecord::Column& column : GetRecord()->GetColumns())
        if (!column.local && column.name != "DocId" && !column.obj->IsEmpty()) return false;
    return true;
}

#define EXCISEFORMS_ONE_ROW_IMPL(cls, record, name) \
    IMPLEMENT_DYNAMIC(cls, DBTDAAOneRow)            \
    cls::cls(CAbstractFormDoc* document) : DBTDAAOneRow(RUNTIME_CLASS(record), document, name) {}

EXCISEFORMS_ONE_ROW_IMPL(DBTDAASpedizione, TDAASpedizione, "DAASpedizione")
EXCISEFORMS_ONE_ROW_IMPL(DBTDAADestinazione, TDAADestinazione, "DAADestinazione")
EXCISEFORMS_ONE_ROW_IMPL(DBTDAAGaranzie, TDAAGaranzie, "DAAGaranzie")
EXCISEFORMS_ONE_ROW_IMPL(DBTDAATrasporto, TDAATrasporto, "DAATrasporto")
EXCISEFORMS_ONE_ROW_IMPL(DBTDAANotaRicevimento, TDAANotaRicevimento, "DAANotaRicevimento")
EXCISEFORMS_ONE_ROW_IMPL(DBTDAAVino, TDAAVino, "DAAVino")

#undef EXCISEFORMS_ONE_ROW_IMPL

}  // namespace exciseforms
