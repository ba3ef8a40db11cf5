#pragma once
#include <string>

#include "erp/core/TChartOfAccounts.h"
#include "tbgeneric/DataEnum.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// Ledger accounts of one type (`SetSelAccountType`, an item of enumeration 47, or a stored
// value of it); of every type until one is set. A disabled account is found by its code but
// never listed.
class HKLChartOfAccountsByAccountType : public HotKeyLink {
    DECLARE_DYNCREATE(HKLChartOfAccountsByAccountType)
public:
    HKLChartOfAccountsByAccountType();
    TChartOfAccounts* GetRecord() const;
    DataObj* GetDataObj() const override;
    std::string FormatComboItem(SqlRecord* record) override;

    void SetSelAccountType(int item) { SetSelAccountType(DataEnum(47, static_cast<WORD>(item))); }
    void SetSelAccountType(const DataEnum& type);
    const DataEnum& GetSelAccountType() const { return m_AccountType; }

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;

private:
    DataEnum m_AccountType{47, 0};
    bool m_bByType = false;
};

}  // namespace erp
