/*
 * Searches in a fixed order: define the statement once, test for an empty key, bind the
 * parameters, run the query. Record and table are made together in the constructor, and the table
 * works on that record.
 */
#include "tbges/TableReader.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CBaseDocument.h"
#include "tbges/RowsetReader.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"

IMPLEMENT_DYNAMIC(TableReader, CObject)
IMPLEMENT_DYNAMIC(RowsetReader, TableReader)

namespace {
SqlRecord* CreateRecord(const CRuntimeClass* recordClass) {
    CObject* object = recordClass ? recordClass->CreateObject() : nullptr;
    auto* record = dynamic_cast<SqlRecord*>(object);
    // An object of another class has no owner after the failed cast, so it is deleted here.
    if (!record) delete object;
    return record;
}
}  // namespace

TableReader::TableReader(const CRuntimeClass* recordClass, CBaseDocument* document)
    : m_pRecord(CreateRecord(recordClass)), m_pDocument(document) {
    TB_ASSERT(m_pRecord, "TableReader::TableReader");
    m_pTable = std::make_unique<SqlTable>(m_pRecord.get(),
                                          document ? document->GetReadOnlySqlSession() : nullptr);
}

// Members are destroyed in reverse order of declaration, so the table goes before the record it
// points to.
TableReader::~TableReader() = default;

void TableReader::Define() {
    if (m_bDefined) return;
    m_pTable->Open();
    OnDefineQuery();
    // Set last, so that a definition that throws is tried again at the next search.
    m_bDefined = true;
}

TableReader::FindResult TableReader::FindRecord() {
    Define();
    if (IsEmptyQuery()) {
        m_pRecord->Init();
        return EMPTY_QUERY;
    }
    OnPrepareQuery();
    m_pTable->Query();
    if (m_pTable->IsEOF()) {
        m_pRecord->Init();
        return NOT_FOUND;
    }
    return FOUND;
}

void TableReader::Free() { m_pTable->Close(); }
