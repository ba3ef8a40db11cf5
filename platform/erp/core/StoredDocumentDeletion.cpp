#include "erp/core/StoredDocumentDeletion.h"

#include <cstdint>
#include <string>
#include <vector>

#include "tbgeneric/CMessages.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"

namespace erp {

void StoredDocumentDeletion::DeleteOfType(SqlRecord& header, DataLng& id, DataEnum& type,
                                          DWORD typeValue, const char* documentNamespace) {
    std::vector<long> ids;
    {
        SqlTable table(&header, m_Batch.GetReadOnlySqlSession());
        table.SelectAll();
        table.AddFilterColumn(type, "");
        table.AddParam("P1", type);
        table.AddSortColumn(id);
        table.Open();
        table.SetParamValue("P1", DataEnum(typeValue));
        table.Query();
        for (; !table.IsEOF(); table.MoveNext()) ids.push_back(id);
    }
    type = DataEnum(typeValue);
    for (const long documentId : ids) {
        if (m_Batch.IsBatchStopped()) return;
        id = static_cast<std::int32_t>(documentId);
        ++(DeleteOne(header, id, type, documentNamespace) ? m_nDeleted : m_nNotDeleted);
    }
}

namespace {

// What the document said while it was being deleted: why it refused, or what failed after.
std::string ReasonsOf(const CMessages& messages) {
    std::string reasons;
    for (const CMessages::Message& message : messages.GetMessages()) {
        // A rule drawn under a message says nothing of its own.
        const bool rule = message.text.find_first_not_of("_=- \n") == std::string::npos;
        if (message.type != CMessages::MSG_HINT && !rule)
            reasons += (reasons.empty() ? ": " : "; ") + message.text;
    }
    return reasons;
}

}  // namespace

// The opened document's header takes the key: its id and type columns. A document deleted whose
// work after the deletion failed is deleted all the same, and the run says which it is: the
// batch's error names the record, so the failure reaches whoever ran it.
bool StoredDocumentDeletion::DeleteOne(const SqlRecord& header, const DataLng& id,
                                       const DataEnum& type, const char* documentNamespace) {
    CTbCommandManager* manager = AfxGetTbCmdManager();
    CAbstractFormDoc* document = manager->RunDocument(documentNamespace, "BackGround", &m_Batch);
    if (!document) {
        m_Batch.GetMessages()->Add(
            "Il documento " + id.FormatData() + " non è stato cancellato: impossibile aprirlo", 16);
        return false;
    }
    SqlRecord* master = document->GetMaster() ? document->GetMaster()->GetRecord() : nullptr;
    DataObj* masterId =
        master ? master->GetDataObjFromColumnName(header.GetColumnName(&id)) : nullptr;
    DataObj* masterType =
        master ? master->GetDataObjFromColumnName(header.GetColumnName(&type)) : nullptr;
    bool deleted = false;
    if (masterId && masterType) {
        masterId->Assign(id);
        masterType->Assign(type);
        deleted = document->BrowseRecord() && document->DeleteRecord();
    }
    const std::string reasons = ReasonsOf(*document->GetMessages());
    const std::string record = " (" + header.GetColumnName(&id) + "=" + id.FormatData() + ")";
    if (!deleted)
        m_Batch.GetMessages()->Add(
            "Il documento " + id.FormatData() + record + " non è stato cancellato" + reasons, 16);
    else if (document->GetFailedExtraSteps() > 0)
        m_Batch.GetMessages()->Add("Il documento " + id.FormatData() + record +
                                       " è stato cancellato, ma ciò che segue la cancellazione "
                                       "non è riuscito" +
                                       reasons,
                                   16);
    manager->CloseDocument(document);
    return deleted;
}

}  // namespace erp
