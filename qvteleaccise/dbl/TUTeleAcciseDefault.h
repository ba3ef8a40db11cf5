#pragma once
#include "qvteleaccise/dbl/TTeleAcciseDefault.h"
#include "tbges/TableUpdater.h"

class CAbstractFormDoc;
class CMessages;

namespace excisetables {

// The parameters row for change; callers use the base FindRecord(lock).
class TB_EXPORT TUTeleAcciseDefault : public TableUpdater {
    DECLARE_DYNAMIC(TUTeleAcciseDefault)
public:
    explicit TUTeleAcciseDefault(CAbstractFormDoc* document = nullptr,
                                 CMessages* messages = nullptr);

    TTeleAcciseDefault* GetRecord() const;

protected:
    void OnDefineQuery() override;
};

}  // namespace excisetables
