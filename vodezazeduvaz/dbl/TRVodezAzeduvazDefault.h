#pragma once
#include "tbges/TableReader.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"

class CAbstractFormDoc;

namespace cratestables {

// Reads the purchase parameters row; callers use the base FindRecord().
class TB_EXPORT TRVodezAzeduvazDefault : public TableReader {
    DECLARE_DYNAMIC(TRVodezAzeduvazDefault)
public:
    explicit TRVodezAzeduvazDefault(CAbstractFormDoc* document = nullptr);
    TVodezAzeduvazDefault* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override {}
    bool IsEmptyQuery() override { return false; }
};

}  // namespace cratestables
