#pragma once
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"
#include "vuvaradezovovuzoviv/dbl/TVuvaradEzovovuzovivDefault.h"

class CAbstractFormDoc;

namespace pacttables {

// The agreements parameters: the first row read, never an empty query; callers use the
// base FindRecord().
class TB_EXPORT TRVuvaradEzovovuzovivDefault : public TableReader {
    DECLARE_DYNAMIC(TRVuvaradEzovovuzovivDefault)
public:
    explicit TRVuvaradEzovovuzovivDefault(CAbstractFormDoc* document = nullptr);
    TVuvaradEzovovuzovivDefault* GetRecord() const;

protected:
    void OnDefineQuery() override;
};

}  // namespace pacttables
