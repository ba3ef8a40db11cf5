/*
 * Declares the master of the category document: its query, the check that the code is filled in,
 * and which fields can be searched or are locked in edit.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTMaster.h"
#include "vuvaradezovovuzoviv/dbl/TAdvCategoryHead.h"

namespace pactforms {

// An advertising category, keyed by its code and type.
class TB_EXPORT DBTAdvCategory : public DBTMaster {
    DECLARE_DYNAMIC(DBTAdvCategory)
public:
    explicit DBTAdvCategory(CAbstractFormDoc* document);
    // The typed view of the master's record, used by the query, the key check and the form.
    pacttables::TAdvCategoryHead* GetHead() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool OnCheckPrimaryKey() override;
    void OnEnableControlsForFind() override;
    void OnDisableControlsForEdit() override;
};

}  // namespace pactforms
