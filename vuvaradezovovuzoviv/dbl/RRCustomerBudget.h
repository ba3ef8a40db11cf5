#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/RowsetReader.h"
#include "vuvaradezovovuzoviv/dbl/TCustomerBudget.h"

class CAbstractFormDoc;

namespace pacttables {

// A customer's budget rows of a fiscal year, by threshold ascending; a zero year counts as
// empty.
class TB_EXPORT RRCustomerBudget : public RowsetReader {
    DECLARE_DYNAMIC(RRCustomerBudget)
public:
    explicit RRCustomerBudget(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& customer, const DataInt& fiscalYear);
    TCustomerBudget* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_Customer;
    DataInt m_FiscalYear;
};

}  // namespace pacttables
