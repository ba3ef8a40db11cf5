#pragma once
// The empties grid's header of a document: one row of "QV_SaleEmptyMov", keyed by the
// document's id and type as the grid gives them, stored with every save of the document.
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"

namespace erp {
class TSaleDoc;
}
namespace hubtables {
class TGrigliaVuoti;
}

namespace hubparts {

class CDGrigliaVuoti;

class TB_EXPORT DBTTestaVuoti : public DBTSlave {
    DECLARE_DYNAMIC(DBTTestaVuoti)
public:
    DBTTestaVuoti(const CRuntimeClass* recordClass, CAbstractFormDoc* document);

    hubtables::TGrigliaVuoti* GetTestaVuoti() const;
    // Null when the master is not a sales document's header (orders, quotations).
    erp::TSaleDoc* GetHeaderDocVendita() const;

protected:
    void OnDisableControlsForEdit() override;
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnDisableControlsForAddNew() override;
    bool OnCheckPrimaryKey() override { return true; }
    void OnPreparePrimaryKey() override;
    bool IsEmptyData() override { return false; }

private:
    // The document's empties grid; null when it has none (nothing is then read or keyed).
    CDGrigliaVuoti* GetGrid() const;
    void LockReasonsOfInvoice();
};

}  // namespace hubparts
