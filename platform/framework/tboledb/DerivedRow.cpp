#include "tboledb/DerivedRow.h"

#include <utility>

#include "tbgeneric/DataObj.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlRecord.h"

namespace {

bool Listed(const std::vector<std::string>& columns, const std::string& column) {
    for (const std::string& c : columns)
        if (EqualNoCase(c, column)) return true;
    return false;
}

}  // namespace

DerivedRow DerivedRow::Of(std::string table, std::string window) {
    DerivedRow row;
    row.table = std::move(table);
    row.window = std::move(window);
    return row;
}

DerivedRow DerivedRow::DeclaredFor(const std::string& table) {
    SqlConnection* company = AfxGetDefaultSqlConnection();
    const DerivedRow* declared = company ? company->GetCatalog().FindDerived(table) : nullptr;
    return declared ? *declared : Of(table, "");
}

DerivedRow& DerivedRow::Identity(std::vector<std::string> columns) {
    identity = std::move(columns);
    return *this;
}

DerivedRow& DerivedRow::Typed(std::vector<std::string> columns) {
    typed = std::move(columns);
    return *this;
}

DerivedRow& DerivedRow::WhenGone(Gone what) {
    gone = what;
    return *this;
}

DerivedRow& DerivedRow::HandMade(std::string column) {
    handMade = std::move(column);
    return *this;
}

bool DerivedRow::IsTyped(const std::string& column) const {
    return Listed(typed, column);
}

bool DerivedRow::IsTypedOn(const SqlRecord& stored, const SqlRecord& given) const {
    for (const std::string& column : typed) {
        const DataObj* value = stored.GetDataObjFromColumnName(column);
        const DataObj* program = given.GetDataObjFromColumnName(column);
        if (value && program && !value->IsEqual(*program)) return true;
    }
    return false;
}

void DerivedRow::Rewrite(SqlRecord& stored, const SqlRecord& now, const SqlRecord* given,
                         const std::vector<std::string>& kept) const {
    for (const SqlRecord::Column& column : stored.GetColumns()) {
        if (column.local || Listed(kept, column.name)) continue;
        const DataObj* value = now.GetDataObjFromColumnName(column.name);
        if (!value) continue;
        if (IsTyped(column.name)) {
            const DataObj* program = given ? given->GetDataObjFromColumnName(column.name) : nullptr;
            if (program && !column.obj->IsEqual(*program)) continue;
        }
        column.obj->Assign(*value);
    }
}
