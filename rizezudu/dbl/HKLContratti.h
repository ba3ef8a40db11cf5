#pragma once
#include "rizezudu/dbl/TContracts.h"
#include "tbgeneric/DataDate.h"
#include "tbges/HotKeyLink.h"

namespace lendtables {

// Loan contracts by their number; a number must exist and is never added from here.
class TB_EXPORT HKLContratti : public HotKeyLink {
    DECLARE_DYNCREATE(HKLContratti)
public:
    HKLContratti();
    // While set, direct access looks for the number on that date only.
    void SetContractDate(const DataDate& date) { m_ContractDate = date; }
    TContracts* GetRecord() const;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;

private:
    DataDate m_ContractDate;
};

}  // namespace lendtables
