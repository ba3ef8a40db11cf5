#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"

namespace erp {
class TItem;
}
namespace lendtables {
class TFreeLoanItems;
}

namespace lenditemshooks {

// Whether an item is lent free of charge, and its management amortization
// ("QV_FreeLoanItems"): stored with every item saved, also one never marked.
class TB_EXPORT DBTFreeLoanItems : public DBTSlave {
    DECLARE_DYNAMIC(DBTFreeLoanItems)
public:
    explicit DBTFreeLoanItems(CAbstractFormDoc* document);

    lendtables::TFreeLoanItems* GetFreeLoanItems() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool OnCheckPrimaryKey() override { return true; }
    void OnPreparePrimaryKey() override;
    bool IsEmptyData() override { return false; }

private:
    erp::TItem* GetItem() const;
};

}  // namespace lenditemshooks
