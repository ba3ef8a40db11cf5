/*
 * Declares the master block of the movement, which supplies the header record to the document and
 * to the detail lines.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTMaster.h"
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialHead.h"

namespace pactforms {

// The header of an advertising-material movement, keyed by its id.
class TB_EXPORT DBTMaterialePubblicitario : public DBTMaster {
    DECLARE_DYNAMIC(DBTMaterialePubblicitario)
public:
    explicit DBTMaterialePubblicitario(CAbstractFormDoc* document);
    pacttables::TAdvMaterialHead* GetHead() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    // False stops the save, as when TakeMaterialId found no id left to give.
    bool OnCheckPrimaryKey() override;
    void OnEnableControlsForFind() override;
    void OnDisableControlsForEdit() override;
};

}  // namespace pactforms
