#pragma once
#include <string>

#include "qvteleaccise/dbl/TProtocolliRegistro.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace exciseforms {

// A register's protocol rows, one per fiscal year. The customs export advances a row's
// register line while the register may be open here: the save writes the line back only when
// the user changed it, refuses a change made to a line that moved meanwhile, and never takes a
// line below the last one the register gave that year.
class TB_EXPORT DBTProtocolliRegistro : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTProtocolliRegistro)
public:
    explicit DBTProtocolliRegistro(CAbstractFormDoc* document);
    excisetables::TProtocolliRegistro* GetProtocollo(int row) const;
    excisetables::TProtocolliRegistro* GetPrototype() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;

private:
    const DataStr* MasterRegisterType() const;
    // The row of `fiscalYear` as it was read, null when the register had none.
    const excisetables::TProtocolliRegistro* OldRowOf(const DataInt& fiscalYear) const;
    // Takes the stored register line unless the user changed it; null when accepted.
    DataObj* KeepStoredRegisterLine(excisetables::TProtocolliRegistro& row);
    // Refuses a counter below the last line its register gave that year; null when accepted.
    DataObj* KeepLinesGiven(excisetables::TProtocolliRegistro& row);
};

}  // namespace exciseforms
