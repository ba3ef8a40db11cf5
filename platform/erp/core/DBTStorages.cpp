/*
 * Ties the storage record to DBTCodeMaster, which builds the query and refuses an empty or
 * repeated code; this class says where the code is and whether it is stored.
 */
#include "erp/core/DBTStorages.h"

#include "erp/core/TRStorages.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTStorages, DBTCodeMaster)

DBTStorages::DBTStorages(CAbstractFormDoc* document)
    : DBTCodeMaster(RUNTIME_CLASS(TStorages), document, "Storages", "storage") {}

TStorages* DBTStorages::GetStorage() const {
    TB_ASSERT(GetRecord() && GetRecord()->IsKindOf(RUNTIME_CLASS(TStorages)),
              "DBTStorages::GetStorage");
    return dynamic_cast<TStorages*>(GetRecord());
}

bool DBTStorages::IsCodeStored(const DataStr& code) {
    TRStorages reader(GetDocument());
    return reader.FindRecord(code) == TableReader::FOUND;
}

}  // namespace erp
