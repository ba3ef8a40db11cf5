/*
 * Finds a container bill header by bill code and supplier. The keys travel from FindRecord through
 * two members into the query parameters, while GetRecord gives typed access to the reader's
 * record.
 */
#include "vodezazeduvaz/dbl/TRDistinteVodezAzeduvaz.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNAMIC(TRDistinteVodezAzeduvaz, TableReader)

TRDistinteVodezAzeduvaz::TRDistinteVodezAzeduvaz(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TDistinteVodezAzeduvaz), document) {}

TableReader::FindResult TRDistinteVodezAzeduvaz::FindRecord(const DataStr& emptyBOM,
                                                            const DataStr& supplier) {
    // Both members are set before the base lookup because it has no key arguments.
    m_EmptyBOM = emptyBOM;
    m_Supplier = supplier;
    return TableReader::FindRecord();
}

TDistinteVodezAzeduvaz* TRDistinteVodezAzeduvaz::GetRecord() const {
    return RecordAs<TDistinteVodezAzeduvaz>("TRDistinteVodezAzeduvaz::GetRecord");
}

void TRDistinteVodezAzeduvaz::OnDefineQuery() {
    TDistinteVodezAzeduvaz* rec = GetRecord();
    m_pTable->SelectAll();
    // The filters are defined on the reader's own record columns; the values follow separately in
    // OnPrepareQuery.
    m_pTable->AddFilterParam(rec->EmptyBOM, "P1");
    m_pTable->AddFilterParam(rec->Supplier, "P2");
}

void TRDistinteVodezAzeduvaz::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_EmptyBOM);
    m_pTable->SetParamValue("P2", m_Supplier);
}

}  // namespace cratestables
