#include "vodezazeduvaz/dbl/RRAnagraficaVuotiAcq.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNAMIC(RRAnagraficaVuotiAcq, RowsetReader)

RRAnagraficaVuotiAcq::RRAnagraficaVuotiAcq(CAbstractFormDoc* document)
    : RowsetReader(RUNTIME_CLASS(TAnagraficaVuotiAcq), document) {}

TableReader::FindResult RRAnagraficaVuotiAcq::FindRecord(const DataStr& empty) {
    m_Empty = empty;
    return TableReader::FindRecord();
}

TAnagraficaVuotiAcq* RRAnagraficaVuotiAcq::GetRecord() const {
    return RecordAs<TAnagraficaVuotiAcq>("RRAnagraficaVuotiAcq::GetRecord");
}

void RRAnagraficaVuotiAcq::OnDefineQuery() {
    TAnagraficaVuotiAcq* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->IsEmpty, "");
    m_pTable->AddFilterColumn(rec->Empty, "");
    m_pTable->AddParam("P1", rec->IsEmpty);
    m_pTable->AddParam("P2", rec->Empty);
    m_pTable->AddSortColumn(rec->Supplier);
}

void RRAnagraficaVuotiAcq::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", DataBool(true));
    m_pTable->SetParamValue("P2", m_Empty);
}

}  // namespace cratestables
