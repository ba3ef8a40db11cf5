#include "vodezazeduvaz/dbl/TUAccisaDocumenti.h"

#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNAMIC(TUAccisaDocumenti, TableUpdater)

// The message list is not handed on: the updater reports nothing of its own.
TUAccisaDocumenti::TUAccisaDocumenti(CBaseDocument* document, CMessages*)
    : TableUpdater(RUNTIME_CLASS(TAccisaDocumenti), document, nullptr) {}

TableReader::FindResult TUAccisaDocumenti::FindRecord(const DataLng& documentId,
                                                      const DataInt& line,
                                                      const DataEnum& docType) {
    m_Document_Id = documentId;
    m_Line = line;
    m_DocType = docType;
    return TableUpdater::FindRecord(false);
}

TAccisaDocumenti* TUAccisaDocumenti::GetRecord() const {
    return RecordAs<TAccisaDocumenti>("TUAccisaDocumenti::GetRecord");
}

void TUAccisaDocumenti::OnDefineQuery() {
    TAccisaDocumenti* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Document_Id, "P1");
    m_pTable->AddFilterParam(rec->Line, "P2");
    m_pTable->AddFilterParam(rec->DocType, "P3");
}

void TUAccisaDocumenti::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Document_Id);
    m_pTable->SetParamValue("P2", m_Line);
    m_pTable->SetParamValue("P3", m_DocType);
}

// Line and type are not required: a line 0 or a first type are real keys.
bool TUAccisaDocumenti::IsEmptyQuery() {
    return m_Document_Id.IsEmpty();
}

}  // namespace cratestables
