#pragma once
#include "erp/purchases/TPurchaseDocPymtSched.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

// The instalments of a purchase document, numbered 1, 2, 3 as they stand.
class TB_EXPORT DBTPurchaseDocPymtSched : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTPurchaseDocPymtSched)
public:
    explicit DBTPurchaseDocPymtSched(CAbstractFormDoc* document);
    TPurchaseDocPymtSched* GetPrototype() const;
    // Null when there is no such row.
    TPurchaseDocPymtSched* GetInstalment(int row) const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;

private:
    void Renumber(int from);
};

}  // namespace erp
