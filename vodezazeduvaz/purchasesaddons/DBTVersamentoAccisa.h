#pragma once
// The excise payment of a purchase document: one row of "QV_InlandDutyPayment" keyed by the
// document's id and type, saved with every purchase document.
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"

namespace cratestables {
class TVersamentoAccisa;
}

namespace cratespurchaseshooks {

class TB_EXPORT DBTVersamentoAccisa : public DBTSlave {
    DECLARE_DYNAMIC(DBTVersamentoAccisa)
public:
    explicit DBTVersamentoAccisa(CAbstractFormDoc* document);
    cratestables::TVersamentoAccisa* GetVersamento() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool IsEmptyData() override { return false; }
    void OnDisableControlsForEdit() override {}
    void OnDisableControlsForAddNew() override {}
};

}  // namespace cratespurchaseshooks
