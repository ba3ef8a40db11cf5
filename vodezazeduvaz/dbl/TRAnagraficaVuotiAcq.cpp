/*
 * Finds a container by its code and supplier, with a fixed third filter on the container mark.
 * FindRecord keeps the two keys in members, from which the query hooks take them.
 */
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
    // An empty supplier is kept as given. A code with no supplier still counts as a query, because
    // IsEmptyQuery is true only when both keys are empty.
    m_Supplier = supplier;
    return TableReader::FindRecord();
}

TAnagraficaVuotiAcq* TRAnagraficaVuotiAcq::GetRecord() const {
    return RecordAs<TAnagraficaVuotiAcq>("TRAnagraficaVuotiAcq::GetRecord");
}

void TRAnagraficaVuotiAcq::OnDefineQuery() {
    TAnagraficaVuotiAcq* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->IsEmpty, "P1");
    m_pTable->AddFilterParam(rec->Empty, "P2");
    m_pTable->AddFilterParam(rec->Supplier, "P3");
}

void TRAnagraficaVuotiAcq::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", DataBool(true));
    m_pTable->SetParamValue("P2", m_Empty);
    m_pTable->SetParamValue("P3", m_Supplier);
}

}  // namespace cratestables
