#include "qvteleaccise/documents/DBTDAASlave.h"

#include "tboledb/SqlTable.h"

namespace exciseforms {

using namespace excisetables;

IMPLEMENT_DYNAMIC(DBTDAAOneRow, DBTSlave)

DBTDAAOneRow::DBTDAAOneRow(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                           const std::string& name, const char* contentColumn)
    : DBTSlave(recordClass, document, name), m_ContentColumn(contentColumn) {}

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
    if (const auto* head = dynamic_cast<TDAAElettronico*>(GetMasterRecord()))
        Column("DocId")->Assign(head->DocId);
}

bool DBTDAAOneRow::IsEmptyData() {
    const DataObj* content = Column(m_ContentColumn);
    return !content || content->IsEmpty();
}

#define EXCISEFORMS_ONE_ROW_IMPL(cls, record, name, content) \
    IMPLEMENT_DYNAMIC(cls, DBTDAAOneRow)                     \
    cls::cls(CAbstractFormDoc* document)                     \
        : DBTDAAOneRow(RUNTIME_CLASS(record), document, name, content) {}

EXCISEFORMS_ONE_ROW_IMPL(DBTDAASpedizione, TDAASpedizione, "DAASpedizione", "CodiceAccisa")
EXCISEFORMS_ONE_ROW_IMPL(DBTDAADestinazione, TDAADestinazione, "DAADestinazione",
                         "IdentificativoDestinatario")
EXCISEFORMS_ONE_ROW_IMPL(DBTDAAGaranzie, TDAAGaranzie, "DAAGaranzie", "CodiceTipoGaranti")
EXCISEFORMS_ONE_ROW_IMPL(DBTDAATrasporto, TDAATrasporto, "DAATrasporto", "ModoTrasporto")
EXCISEFORMS_ONE_ROW_IMPL(DBTDAANotaRicevimento, TDAANotaRicevimento, "DAANotaRicevimento",
                         "EsitoRicezione")
EXCISEFORMS_ONE_ROW_IMPL(DBTDAAVino, TDAAVino, "DAAVino", "CategoriaVino")

#undef EXCISEFORMS_ONE_ROW_IMPL

}  // namespace exciseforms
