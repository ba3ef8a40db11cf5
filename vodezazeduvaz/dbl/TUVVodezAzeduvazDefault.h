#pragma once
#include "tbges/TableUpdater.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"

class CBaseDocument;
class CMessages;

namespace cratestables {

// Writes single columns of the purchase parameters row; callers use the base
// FindRecord(lock).
class TB_EXPORT TUVVodezAzeduvazDefault : public TableUpdater {
    DECLARE_DYNAMIC(TUVVodezAzeduvazDefault)
public:
    explicit TUVVodezAzeduvazDefault(CBaseDocument* document = nullptr,
                                     CMessages* messages = nullptr);
    TVodezAzeduvazDefault* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override {}
    bool IsEmptyQuery() override { return false; }
};

}  // namespace cratestables
