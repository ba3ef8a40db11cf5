#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTMaster.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvaz.h"

namespace cratesforms {

// The header of a bill of empties, keyed by the bill's code and its supplier.
class TB_EXPORT DBTDistinteVodezAzeduvaz : public DBTMaster {
    DECLARE_DYNAMIC(DBTDistinteVodezAzeduvaz)
public:
    explicit DBTDistinteVodezAzeduvaz(CAbstractFormDoc* document);
    cratestables::TDistinteVodezAzeduvaz* GetDistinteVuotiAcq() const;

    void OnEnableControlsForFind() override;
    void OnDisableControlsForAddNew() override;
    void OnDisableControlsForEdit() override;
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool OnCheckPrimaryKey() override;
};

}  // namespace cratesforms
