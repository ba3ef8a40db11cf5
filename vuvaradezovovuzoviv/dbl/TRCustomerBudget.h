#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"
#include "vuvaradezovovuzoviv/dbl/TCustomerBudget.h"

class CAbstractFormDoc;

namespace pacttables {

// A customer's budget row of a fiscal year with the budget given; a zero year or budget
// counts as empty.
class TB_EXPORT TRCustomerBudget : public TableReader {
    DECLARE_DYNAMIC(TRCustomerBudget)
public:
    explicit TRCustomerBudget(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& customer, const DataInt& fiscalYear,
                          const DataMon& budget);
    TCustomerBudget* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_Customer;
    DataInt m_FiscalYear;
    DataMon m_Budget;
};

}  // namespace pacttables
