#pragma once
#include <string>

#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/purchases/TPurchaseOrder.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

// The lines of a purchase order: each carries its order's id and supplier, and is numbered
// after the highest; a line without an item refuses the save.
class DBTPurchaseOrdDetails : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTPurchaseOrdDetails)
public:
    explicit DBTPurchaseOrdDetails(CAbstractFormDoc* document);
    TPurchaseOrdDetails* GetLine(int row) const;
    TPurchaseOrdDetails* GetPrototype() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPrepareRow(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;

private:
    TPurchaseOrder* GetOrder() const;
    void CopyHeader(TPurchaseOrdDetails& line) const;
};

}  // namespace erp
