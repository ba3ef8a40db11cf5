#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

class DataInt;
class DataStr;

namespace haulforms {

// Rows of a vehicle (its expiries, the turns it serves), keyed by the vehicle's code and the
// row's Line, numbered 1..n by their position after every insertion and deletion.
class TB_EXPORT DBTVehicleLines : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTVehicleLines)
public:
    // `lineMissing` is the error of a row without Line.
    DBTVehicleLines(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                    const std::string& name, std::string lineMissing);

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;

private:
    static DataStr* VehicleOf(const SqlRecord* record);
    static DataInt* LineOf(const SqlRecord* record);

    std::string m_LineMissing;
};

}  // namespace haulforms
