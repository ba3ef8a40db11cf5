#pragma once
#include <memory>
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {
class TSaleDoc;
}
namespace hubtables {
class VItemsStorageQty;
}
namespace lendtables {
class TFreeLoanItems;
}

namespace lendsaleshooks {

// The customer's stock of lent goods in the loan storage, for the fiscal period of the
// document date: one row per lent item. Shown, never written.
class TB_EXPORT DBTFreeLoanStorage : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTFreeLoanStorage)
public:
    explicit DBTFreeLoanStorage(CAbstractFormDoc* document);
    ~DBTFreeLoanStorage() override;

    erp::TSaleDoc* GetHeaderDoc() const;
    hubtables::VItemsStorageQty* GetFreeLoanStorage() const;
    hubtables::VItemsStorageQty* GetFreeLoanStorage(int row) const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;

private:
    std::unique_ptr<lendtables::TFreeLoanItems> m_pFreeLoanItems;
};

}  // namespace lendsaleshooks
