/*
 * Declares the master record handler of the parameters document. It fixes the key in both the
 * query and new rows, and passes changes of control state on to the document.
 */
#pragma once
#include "qvserver/dbl/TCalicoreDefault.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTMaster.h"

namespace hubforms {

// The parameters row: always the one whose key is 1.
class TB_EXPORT DBTCalicoreDefault : public DBTMaster {
    DECLARE_DYNAMIC(DBTCalicoreDefault)
public:
    explicit DBTCalicoreDefault(CAbstractFormDoc* document);
    hubtables::TCalicoreDefault* GetCalicoreDefault() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsAlways() override;
    void OnDisableControlsForEdit() override;
    // Nothing is made findable: with a single fixed row there is nothing to search for.
    void OnEnableControlsForFind() override {}
};

}  // namespace hubforms
