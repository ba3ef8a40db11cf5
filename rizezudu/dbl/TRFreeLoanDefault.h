#pragma once
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace lendtables {

// Reads the loan parameters row, whatever its key; callers use the base FindRecord().
class TB_EXPORT TRFreeLoanDefault : public TableReader {
    DECLARE_DYNAMIC(TRFreeLoanDefault)
public:
    explicit TRFreeLoanDefault(CAbstractFormDoc* document = nullptr);
    TFreeLoanDefault* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override {}
    bool IsEmptyQuery() override { return false; }
};

}  // namespace lendtables
