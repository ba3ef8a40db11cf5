/*
 * Finds a purchase container by its code through a query on the container flag and the code.
 * FindRecord keeps the code in m_Empty, from which OnPrepareQuery later takes the value of P2.
 */
#include "vodezazeduvaz/dbl/RRAnagraficaVuotiAcq.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNAMIC(RRAnagraficaVuotiAcq, RowsetReader)

RRAnagraficaVuotiAcq::RRAnagraficaVuotiAcq(CAbstractFormDoc* document)
    : RowsetReader(RUNTIME_CLASS(TAnagraficaVuotiAcq), document) {}

TableReader::FindResult RRAnagraficaVuotiAcq::FindRecord(const DataStr& empty) {
    // Must come before the base search, which reads m_Empty through the overrides.
    m_Empty = empty;
    return TableReader::FindRecord();
}

TAnagraficaVuotiAcq* RRAnagraficaVuotiAcq::GetRecord() const {
    return RecordAs<TAnagraficaVuotiAcq>("RRAnagraficaVuotiAcq::GetRecord");
}

void RRAnagraficaVuotiAcq::OnDefineQuery() {
    TAnagraficaVuotiAcq* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->IsEmpty, "P1");
    m_pTable->AddFilterParam(rec->Empty, "P2");
    // With rows for suppliers A and B, the row of A comes first.
    m_pTable->AddSortColumn(rec->Supplier);
}

void RRAnagraficaVuotiAcq::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", DataBool(true));
    m_pTable->SetParamValue("P2", m_Empty);
}

}  // namespace cratestables
