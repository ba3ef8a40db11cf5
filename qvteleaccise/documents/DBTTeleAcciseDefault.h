#pragma once
#include "qvteleaccise/dbl/TTeleAcciseDefault.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTMaster.h"

namespace exciseforms {

// The excise parameters row: always the one whose key is "CHIAVE".
class TB_EXPORT DBTTeleAcciseDefault : public DBTMaster {
    DECLARE_DYNAMIC(DBTTeleAcciseDefault)
public:
    explicit DBTTeleAcciseDefault(CAbstractFormDoc* document);
    excisetables::TTeleAcciseDefault* GetTeleAcciseDefault() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override { return true; }
    void OnDisableControlsAlways() override;
};

}  // namespace exciseforms
