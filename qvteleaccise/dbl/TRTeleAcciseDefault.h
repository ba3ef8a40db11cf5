#pragma once
#include "qvteleaccise/dbl/TTeleAcciseDefault.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace excisetables {

// Reads the parameters row; callers use the base FindRecord().
class TB_EXPORT TRTeleAcciseDefault : public TableReader {
    DECLARE_DYNAMIC(TRTeleAcciseDefault)
public:
    explicit TRTeleAcciseDefault(CAbstractFormDoc* document = nullptr);

    TTeleAcciseDefault* GetRecord() const;

protected:
    void OnDefineQuery() override;
};

}  // namespace excisetables
