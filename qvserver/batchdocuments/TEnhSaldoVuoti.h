#pragma once
#include "erp/inventory/TItemsStorageQty.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace hubbatches {

// A customer's balance of one container (the host's item column) in one storage, with what
// the customer gives back now. Built in memory only.
class TB_EXPORT TEnhSaldoVuoti : public erp::TItemsStorageQty {
    DECLARE_DYNCREATE(TEnhSaldoVuoti)
public:
    explicit TEnhSaldoVuoti(bool init = true);
    TB_RECORD_COPY(TEnhSaldoVuoti)

    DataStr l_Description;
    DataQty l_BalanceQty;
    DataQty l_QtyReso;

private:
    void BindLocals();
};

}  // namespace hubbatches
