/*
 * Adapts the common code master to the excise code tables, whose code column has a different name
 * in each table. The column name and the lookup class come in through the constructor, and the
 * query, the search and the stored-code test all work from them.
 */
#include "qvteleaccise/documents/DBTExciseCodeMaster.h"

#include <memory>
#include <utility>

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/HotKeyLink.h"
#include "tboledb/SqlTable.h"

namespace exciseforms {

IMPLEMENT_DYNAMIC(DBTExciseCodeMaster, erp::DBTCodeMaster)

DBTExciseCodeMaster::DBTExciseCodeMaster(const CRuntimeClass* recordClass,
                                         CAbstractFormDoc* document, const std::string& name,
                                         std::string what, std::string codeColumn,
                                         const CRuntimeClass* lookupClass)
    : erp::DBTCodeMaster(recordClass, document, name, std::move(what)),
      m_CodeColumn(std::move(codeColumn)),
      m_pLookupClass(lookupClass) {}

DataStr& DBTExciseCodeMaster::GetCode() const {
    auto* code = dynamic_cast<DataStr*>(GetRecord()->GetDataObjFromColumnName(m_CodeColumn));
    // A reference cannot stand for a missing field, so the column named at construction must exist
    // and be a DataStr.
    TB_ASSERT(code, "DBTExciseCodeMaster::GetCode");
    return *code;
}

void DBTExciseCodeMaster::OnDefineQuery() {
    erp::DBTCodeMaster::OnDefineQuery();
    m_pTable->AddSortColumn(GetCode());
}

void DBTExciseCodeMaster::OnEnableControlsForFind() {
    GetCode().SetFindable();
    // The description is optional: a table without that column is searched by code alone.
    if (DataObj* description = GetRecord()->GetDataObjFromColumnName("Description"))
        description->SetFindable();
}

bool DBTExciseCodeMaster::IsCodeStored(const DataStr& code) {
    // The lookup is created from its runtime class for this one question and freed on return.
    std::unique_ptr<CObject> object(m_pLookupClass->CreateObject());
    auto* lookup = dynamic_cast<HotKeyLink*>(object.get());
    if (!TB_ASSERT(lookup, "DBTExciseCodeMaster::IsCodeStored")) return false;
    // FindRecord is given a pointer to a copy, since the caller's code is const.
    DataStr value(code);
    return lookup->FindRecord(&value) == TableReader::FOUND;
}

}  // namespace exciseforms
