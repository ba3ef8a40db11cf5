/*
 * Holds the query, key and numbering logic shared by the row sets of a vehicle. Columns are found
 * by the names "Vehicle" and "Line", so one class serves different record types. The query is
 * filtered by the master's code and sorted by Line. Insertions and deletions renumber the rows
 * from the changed position on, then refresh the view.
 */
#include "roviradavorov/documents/DBTVehicleLines.h"

#include <utility>

#include "roviradavorov/dbl/TVehicles.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace haulforms {

IMPLEMENT_DYNAMIC(DBTVehicleLines, DBTSlaveBuffered)

DBTVehicleLines::DBTVehicleLines(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                                 const std::string& name, std::string lineMissing)
    : DBTSlaveBuffered(recordClass, document, name, true, true),
      m_LineMissing(std::move(lineMissing)) {}

// Gives null for a null record, and for one whose "Vehicle" column is missing or is not a DataStr.
DataStr* DBTVehicleLines::VehicleOf(const SqlRecord* record) {
    return record ? dynamic_cast<DataStr*>(record->GetDataObjFromColumnName("Vehicle")) : nullptr;
}

DataInt* DBTVehicleLines::LineOf(const SqlRecord* record) {
    return record ? dynamic_cast<DataInt*>(record->GetDataObjFromColumnName("Line")) : nullptr;
}

void DBTVehicleLines::OnDefineQuery() {
    m_pTable->SelectAll();
    // The lookups are dereferenced without a test here, so each record class used with this base
    // needs a DataStr "Vehicle" and a DataInt "Line".
    m_pTable->AddFilterParam(*VehicleOf(GetRecord()), "P1");
    m_pTable->AddSortColumn(*VehicleOf(GetRecord()));
    m_pTable->AddSortColumn(*LineOf(GetRecord()));
}

void DBTVehicleLines::OnPrepareQuery() {
    const auto* vehicle = dynamic_cast<const haultables::TVehicles*>(GetMasterRecord());
    m_pTable->SetParamValue("P1", vehicle ? vehicle->Vehicle : DataStr());
}

DataObj* DBTVehicleLines::OnCheckPrimaryKey(int, SqlRecord* record) {
    DataInt* line = LineOf(record);
    // Only an empty Line is an error; a record with no such column passes.
    if (!line || !line->IsEmpty()) return nullptr;
    SetError(m_LineMissing, line);
    return line;
}

void DBTVehicleLines::OnPreparePrimaryKey(int row, SqlRecord* record) {
    const auto* vehicle = dynamic_cast<const haultables::TVehicles*>(GetMasterRecord());
    // The code is copied only when both the column and a TVehicles master exist, while Line is set
    // regardless of the master.
    if (DataStr* code = VehicleOf(record); code && vehicle) *code = vehicle->Vehicle;
    if (DataInt* line = LineOf(record)) *line = row + 1;
}

std::string DBTVehicleLines::GetDuplicateKeyMsg(SqlRecord* record) {
    return cwsprintf(_TB("skey duplicata nel record %s").c_str(),
                     record ? record->GetTableName().c_str() : "");
}

// Line is the part of the key that differs between rows of one vehicle, so a duplicate is shown
// there.
DataObj* DBTVehicleLines::GetDuplicateKeyPos(SqlRecord* record) {
    return LineOf(record);
}

void DBTVehicleLines::OnAfterInsertRow(int row, SqlRecord*) {
    for (int i = row; i < GetSize(); ++i) {
        // Line is the index plus one: a row inserted at index 0 gets 1 and the former first row
        // becomes 2.
        if (DataInt* line = LineOf(GetRow(i))) *line = i + 1;
        GetRow(i)->SetStorable(true);
    }
    GetDocument()->UpdateDataView();
}

void DBTVehicleLines::OnAfterDeleteRow(int row) {
    // A negative row renumbers all the rows. Going through OnPreparePrimaryKey also writes the
    // vehicle's code again, which the insertion above does not do.
    for (int i = row < 0 ? 0 : row; i < GetSize(); ++i) OnPreparePrimaryKey(i, GetRow(i));
    GetDocument()->UpdateDataView();
}

}  // namespace haulforms
