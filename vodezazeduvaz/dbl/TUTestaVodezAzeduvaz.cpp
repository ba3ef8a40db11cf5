/*
 * Looks up one TGrigliaVuotiAcq row by document id and type, with or without a lock. FindRecord
 * keeps the two keys in members and hands over to the base class; the overridden hooks define the
 * filter and fill it from those members.
 */
#include "vodezazeduvaz/dbl/TUTestaVodezAzeduvaz.h"

#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNAMIC(TUTestaVodezAzeduvaz, TableUpdater)

TUTestaVodezAzeduvaz::TUTestaVodezAzeduvaz(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TGrigliaVuotiAcq), document, messages) {}

TableReader::FindResult TUTestaVodezAzeduvaz::FindRecord(const DataLng& documentId,
                                                         const DataEnum& docType, bool lock) {
    // Both keys go in before the base call, because OnPrepareQuery and IsEmptyQuery read them from
    // the members.
    m_Document_Id = documentId;
    m_DocType = docType;
    return TableUpdater::FindRecord(lock);
}

TGrigliaVuotiAcq* TUTestaVodezAzeduvaz::GetRecord() const {
    return RecordAs<TGrigliaVuotiAcq>("TUTestaVodezAzeduvaz::GetRecord");
}

void TUTestaVodezAzeduvaz::OnDefineQuery() {
    TGrigliaVuotiAcq* rec = GetRecord();
    m_pTable->SelectAll();
    // P1 and P2 must stay the same names that OnPrepareQuery fills.
    m_pTable->AddFilterParam(rec->Document_Id, "P1");
    m_pTable->AddFilterParam(rec->DocType, "P2");
}

void TUTestaVodezAzeduvaz::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Document_Id);
    m_pTable->SetParamValue("P2", m_DocType);
}

// The type is not required: a header is always looked for with one.
bool TUTestaVodezAzeduvaz::IsEmptyQuery() {
    return m_Document_Id.IsEmpty();
}

}  // namespace cratestables
