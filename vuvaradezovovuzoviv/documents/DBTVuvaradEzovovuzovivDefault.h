/*
 * Declares the master block that DVuvaradEzovovuzovivDefault attaches, with the fixed key its
 * query and its new row share.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTMaster.h"
#include "vuvaradezovovuzoviv/dbl/TVuvaradEzovovuzovivDefault.h"

namespace pactforms {

// The single row of the agreements parameters, whose key is always 1.
class TB_EXPORT DBTVuvaradEzovovuzovivDefault : public DBTMaster {
    DECLARE_DYNAMIC(DBTVuvaradEzovovuzovivDefault)
public:
    // Changing this value would leave a row already stored under 1 out of the query's reach.
    static constexpr int kKey = 1;

    explicit DBTVuvaradEzovovuzovivDefault(CAbstractFormDoc* document);
    pacttables::TVuvaradEzovovuzovivDefault* GetDefault() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForEdit() override;
};

}  // namespace pactforms
