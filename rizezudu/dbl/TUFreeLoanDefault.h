#pragma once
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "tbgeneric/Export.h"
#include "tbges/TableUpdater.h"

class CBaseDocument;
class CMessages;

namespace lendtables {

// Writes the loan parameters row; callers use the base FindRecord(lock).
class TB_EXPORT TUFreeLoanDefault : public TableUpdater {
    DECLARE_DYNAMIC(TUFreeLoanDefault)
public:
    explicit TUFreeLoanDefault(CBaseDocument* document = nullptr, CMessages* messages = nullptr);
    TFreeLoanDefault* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override {}
    bool IsEmptyQuery() override { return false; }
};

}  // namespace lendtables
