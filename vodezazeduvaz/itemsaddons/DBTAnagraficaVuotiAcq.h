#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"

namespace erp {
class TItemSuppliers;
}

namespace cratesitemshooks {

// Whether the item is a purchase empty of the supplier, with its values and kind: the row of
// the item and supplier, written with every item-supplier row saved.
class TB_EXPORT DBTAnagraficaVuotiAcq : public DBTSlave {
    DECLARE_DYNAMIC(DBTAnagraficaVuotiAcq)
public:
    explicit DBTAnagraficaVuotiAcq(CAbstractFormDoc* document);
    cratestables::TAnagraficaVuotiAcq* GetVodezAzeduvaz() const;
    erp::TItemSuppliers* GetItemSuppliers() const;

protected:
    void OnEnableControlsForFind() override {}
    void OnDisableControlsForEdit() override {}
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnDisableControlsForAddNew() override {}
    void OnDisableControlsAlways() override;
    bool OnCheckPrimaryKey() override { return true; }
    void OnPreparePrimaryKey() override;
    bool IsEmptyData() override { return false; }
};

}  // namespace cratesitemshooks
