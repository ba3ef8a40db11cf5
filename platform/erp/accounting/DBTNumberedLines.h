#pragma once
#include <string>

#include "tbges/DBTSlaveBuffered.h"

class DataInt;
class DataLng;

namespace erp {

// The lines of an accounting document, keyed by its header's id and numbered from 1: a line
// without a number takes the next after the highest.
class DBTNumberedLines : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTNumberedLines)
public:
    DBTNumberedLines(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                     const std::string& name, const std::string& idColumn,
                     const std::string& lineColumn);

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPrepareRow(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;

private:
    DataLng& IdOf(SqlRecord& record) const;
    DataInt& LineOf(SqlRecord& record) const;
    DataLng& MasterId() const;
    int NextLineNo() const;

    std::string m_IdColumn;
    std::string m_LineColumn;
};

}  // namespace erp
