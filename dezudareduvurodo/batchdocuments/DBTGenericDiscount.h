#pragma once
#include "dezudareduvurodo/dbl/TItemSuppDiscounts.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace tradebatches {

// The plan wizard's editor: the lines of the plan being written, typed by the user or loaded
// from a plan string; never read or stored as such.
class TB_EXPORT DBTGenericDiscount : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTGenericDiscount)
public:
    explicit DBTGenericDiscount(CAbstractFormDoc* document);
    tradetables::TItemSuppDiscounts* GetDetail(int row) const {
        return dynamic_cast<tradetables::TItemSuppDiscounts*>(GetRow(row));
    }
    tradetables::TItemSuppDiscounts* GetPrototype() const {
        return dynamic_cast<tradetables::TItemSuppDiscounts*>(GetRecord());
    }
    bool FindData(bool = true) override { return true; }

protected:
    void OnDefineQuery() override {}
    void OnPrepareQuery() override {}
};

}  // namespace tradebatches
