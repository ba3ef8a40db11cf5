#pragma once
#include "qvteleaccise/dbl/TRavvedimenti.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTMaster.h"

class SqlSession;

namespace exciseforms {

// The voluntary correction of the number its record holds. It needs its fiscal year and its
// period; the rectification date is open only for a rectification.
class TB_EXPORT DBTRavvedimenti : public DBTMaster {
    DECLARE_DYNAMIC(DBTRavvedimenti)
public:
    explicit DBTRavvedimenti(CAbstractFormDoc* document);
    excisetables::TRavvedimenti* GetRavvedimenti() const;
    // The number after the highest stored one (1 on an empty table).
    static int NextIdReformation(SqlSession* session);

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    // A correction is found by its year, period and dates: its number is no one's to know.
    void OnEnableControlsForFind() override;
    void OnDisableControlsForEdit() override;
    void OnDisableControlsForAddNew() override;
    bool OnCheckPrimaryKey() override;
    void OnPreparePrimaryKey() override;
    // Locks the rectification date while the correction is no rectification.
    void LockRectificationDate();
};

}  // namespace exciseforms
