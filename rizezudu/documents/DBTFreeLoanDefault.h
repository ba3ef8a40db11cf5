#pragma once
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTMaster.h"

namespace lendforms {

// The single row of the loan parameters, whose key is always "KEY".
class TB_EXPORT DBTFreeLoanDefault : public DBTMaster {
    DECLARE_DYNAMIC(DBTFreeLoanDefault)
public:
    static constexpr const char* kKey = "KEY";

    explicit DBTFreeLoanDefault(CAbstractFormDoc* document);
    lendtables::TFreeLoanDefault* GetFreeLoanDefault() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForEdit() override;
};

}  // namespace lendforms
