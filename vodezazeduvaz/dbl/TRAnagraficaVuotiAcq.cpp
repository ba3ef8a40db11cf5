#include "vodezazeduvaz/dbl/TRAnagraficaVuotiAcq.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNAMIC(TRAnagraficaVuotiAcq, TableReader)

TRAnagraficaVuotiAcq::TRAnagraficaVuotiAcq(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TAnagraficaVuotiAcq), document) {}

TableReader::FindResult TRAnagraficaVuotiAcq::FindRecord(const DataStr& empty,
                                                         const DataStr& supplier) {
    m_Empty = empty;
    m_Supplier = supplier;
    return TableReader::FindRecord();
}

TAnagraficaVuotiAcq* TRAnagraficaVuotiAcq::GetRecord() const {
    return RecordAs<TAnagraficaVuotiAcq>("TRAnagraficaVuotiAcq::GetRecord");
}

void TRAnagraficaVuotiAcq::OnDefineQuery() {
    TAnagraficaVuotiAcq* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->IsEmpty, "");
    m_pTable->AddFilterColumn(rec->Empty, "");
    m_pTable->AddFilterColumn(rec->Supplier, "");
    m_pTable->AddParam("P1", rec->IsEmpty);
    m_pTable->AddParam("P2", rec->Empty);
    m_pTable->AddParam("P3", rec->Supplier);
}

void TRAnagraficaVuotiAcq::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", DataBool(true));
    m_pTable->SetParamValue("P2", m_Empty);
    m_pTable->SetParamValue("P3", m_Supplier);
}

}  // namespace cratestables
