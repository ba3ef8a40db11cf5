#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"

class SqlTable;

namespace excisetables {

// The search by register and fiscal year that the reader and the updater of the protocol rows
// share (TRProtocolliRegistro, TUProtocolliRegistro), and the key it is run with: the register
// is P1, the year P2. Either one empty runs no query.
struct ProtocolKeyQuery {
    DataStr RegisterType;
    DataInt FiscalYear;

    void SetKey(const DataStr& registerType, const DataInt& fiscalYear);
    static void Define(SqlTable& table, DataStr& registerTypeColumn, DataInt& fiscalYearColumn);
    void Prepare(SqlTable& table) const;
    bool IsEmpty() const { return RegisterType.IsEmpty() || FiscalYear.IsEmpty(); }
};

}  // namespace excisetables
