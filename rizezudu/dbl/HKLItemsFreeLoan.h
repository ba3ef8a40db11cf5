#pragma once
#include <memory>
#include <string>

#include "rizezudu/dbl/HKLArticoliRizezudu.h"
#include "tbgeneric/DataStr.h"

namespace lendtables {

class TFreeLoanMoviments;

// The lent items still open at one branch (at every branch while no branch key is set): one
// row per open delivery or inventory movement, searched and sorted as the items lookup.
class TB_EXPORT HKLItemsFreeLoan : public HKLArticoliRizezudu {
    DECLARE_DYNCREATE(HKLItemsFreeLoan)
public:
    HKLItemsFreeLoan();
    ~HKLItemsFreeLoan() override;

    // A CustomerBranch value; it takes effect from the next search.
    void SetCustomerBranch(const DataStr& customerBranch) { m_CustomerBranch = customerBranch; }
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;

private:
    std::unique_ptr<TFreeLoanMoviments> m_pMoviments;
    DataStr m_CustomerBranch;
};

}  // namespace lendtables
