/*
 * Narrows a document's find mode in two steps: it marks the columns a user may search by, then
 * adds to the find query one filter for each column that fixes the document's kind.
 */
#include "erp/core/CDHostFind.h"

#include <memory>

#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"

namespace erp {

void CDHostFind::AttachTo(CAbstractFormDoc& document, std::vector<std::string> findable,
                          Kind kind) {
    document.GetClientDocs()->Add(new CDHostFind(std::move(findable), std::move(kind)));
}

void CDHostFind::OnEnableControlsForFind() {
    const DBTMaster* master = GetServerDoc() ? GetServerDoc()->GetMaster() : nullptr;
    SqlRecord* record = master ? master->GetRecord() : nullptr;
    if (!record) return;
    // A name the record does not have is passed over silently, so a misspelt one simply cannot be
    // searched by.
    for (const std::string& name : m_Findable)
        if (DataObj* column = record->GetDataObjFromColumnName(name)) column->SetFindable();
}

void CDHostFind::OnPrepareFindQuery(SqlTable* table) {
    SqlRecord* record = table ? table->GetRecord() : nullptr;
    if (!record) return;
    int param = 0;
    for (const auto& [name, value] : m_Kind) {
        DataObj* column = record->GetDataObjFromColumnName(name);
        if (!column) continue;
        // The clone has the column's own data type and takes the fixed value, leaving the record's
        // column unchanged.
        const std::unique_ptr<DataObj> kind = column->Clone();
        kind->SetDbValue(value);
        // Parameters are numbered from Kind1, which keeps their names distinct when several
        // columns fix the kind.
        table->AddFilterKey(*column, "Kind" + std::to_string(++param), *kind);
    }
}

}  // namespace erp
