#pragma once
#include "qvserver/dbl/TCalicoreDefault.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace hubtables {

// Reads the parameters row; callers use the base FindRecord().
class TB_EXPORT TRCalicoreDefault : public TableReader {
    DECLARE_DYNAMIC(TRCalicoreDefault)
public:
    explicit TRCalicoreDefault(CAbstractFormDoc* document = nullptr);
    TCalicoreDefault* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override {}
    bool IsEmptyQuery() override { return false; }
};

}  // namespace hubtables
