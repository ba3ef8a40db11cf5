/*
 * Declares an updater for movements identified by their place in a branch; TUFreeLoanSell reaches
 * the same record type from the selling side.
 */
#pragma once
#include "rizezudu/dbl/TFreeLoanMoviments.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableUpdater.h"

class CAbstractFormDoc;
class CMessages;

namespace lendtables {

// A loan movement by branch key and line, for change.
class TB_EXPORT TUFreeLoanMoviments : public TableUpdater {
    DECLARE_DYNAMIC(TUFreeLoanMoviments)
public:
    explicit TUFreeLoanMoviments(CAbstractFormDoc* document = nullptr,
                                 CMessages* messages = nullptr);
    FindResult FindRecord(const DataStr& customerBranch, const DataInt& line, bool lock);
    TFreeLoanMoviments* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    // The customer and branch codes joined into one key, such as C1B1 for C1 and B1.
    DataStr m_CustomerBranch;
    DataInt m_Line;
};

}  // namespace lendtables
