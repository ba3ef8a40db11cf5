#pragma once
#include "qvserver/dbl/TCalicoreDefault.h"
#include "tbges/TableUpdater.h"

class CBaseDocument;
class CMessages;

namespace hubtables {

// Writes single columns of the parameters row; callers use the base FindRecord(lock).
class TB_EXPORT TUCalicoreDefault : public TableUpdater {
    DECLARE_DYNAMIC(TUCalicoreDefault)
public:
    explicit TUCalicoreDefault(CBaseDocument* document = nullptr, CMessages* messages = nullptr);
    TCalicoreDefault* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override {}
    bool IsEmptyQuery() override { return false; }
};

}  // namespace hubtables
