/*
 * Declares the slave DBT that holds the one excise record of an item and takes its key from the
 * item.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"

namespace erp {
class TItem;
}

namespace cratesitemshooks {

// The item's excise data: written with every item saved, also when nothing was typed.
class TB_EXPORT DBTAccisaArticolo : public DBTSlave {
    DECLARE_DYNAMIC(DBTAccisaArticolo)
public:
    explicit DBTAccisaArticolo(CAbstractFormDoc* document);
    cratestables::TAccisaArticolo* GetAccisaArticolo() const;
    erp::TItem* GetItem() const;

protected:
    void OnEnableControlsForFind() override;
    void OnDisableControlsForEdit() override;
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnDisableControlsForAddNew() override {}
    // The key is not typed by the user but copied from the item in OnPreparePrimaryKey, so there
    // is no check here.
    bool OnCheckPrimaryKey() override { return true; }
    void OnPreparePrimaryKey() override;
    // Never reporting the data as empty is what makes a blank excise record count as one to write.
    bool IsEmptyData() override { return false; }
};

}  // namespace cratesitemshooks
