#pragma once
#include "dezudareduvurodo/dbl/TPianoDefault.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTMaster.h"

namespace tradeforms {

// The plan's parameters row: whatever the user browses or enters, always the row of key 1.
class TB_EXPORT DBTPianoDefault : public DBTMaster {
    DECLARE_DYNAMIC(DBTPianoDefault)
public:
    static constexpr int kKey = 1;

    explicit DBTPianoDefault(CAbstractFormDoc* document);
    tradetables::TPianoDefault* GetPianoDefault() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForEdit() override;
    void OnEnableControlsForFind() override {}
};

}  // namespace tradeforms
