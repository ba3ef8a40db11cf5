#pragma once
#include "dezudareduvurodo/components/DBTPlanLines.h"
#include "dezudareduvurodo/components/DBTPlanPrevious.h"

namespace erp {
class TItemSuppliers;
}

namespace tradeitemshooks {

// The lines of one kind that the supplier of the item-supplier record grants on its item in
// the plan year.
class TB_EXPORT DBTItemPlanLines : public tradeparts::DBTPlanLines {
    DECLARE_DYNAMIC(DBTItemPlanLines)
public:
    DBTItemPlanLines(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                     const std::string& name, int planYear);
    erp::TItemSuppliers* GetItemSuppliers() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void PrepareOwner(tradetables::TDiscountLines& line) override;
};

class TB_EXPORT DBTItemSuppDiscounts : public DBTItemPlanLines {
    DECLARE_DYNAMIC(DBTItemSuppDiscounts)
public:
    DBTItemSuppDiscounts(CAbstractFormDoc* document, int planYear);
};

class TB_EXPORT DBTItemSuppAdminDiscounts : public DBTItemPlanLines {
    DECLARE_DYNAMIC(DBTItemSuppAdminDiscounts)
public:
    DBTItemSuppAdminDiscounts(CAbstractFormDoc* document, int planYear);
};

class TB_EXPORT DBTItemSuppCommDiscounts : public DBTItemPlanLines {
    DECLARE_DYNAMIC(DBTItemSuppCommDiscounts)
public:
    DBTItemSuppCommDiscounts(CAbstractFormDoc* document, int planYear);
};

// The previous year's lines of the kind last asked for, in memory.
class TB_EXPORT DBTItemSuppPrecedente : public tradeparts::DBTPlanPrevious {
    DECLARE_DYNAMIC(DBTItemSuppPrecedente)
public:
    explicit DBTItemSuppPrecedente(CAbstractFormDoc* document);
};

}  // namespace tradeitemshooks
