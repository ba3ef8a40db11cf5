#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableUpdater.h"
#include "vuvaradezovovuzoviv/dbl/TBudgetControl.h"

class CAbstractFormDoc;
class CMessages;

namespace pacttables {

// The budget credit note of a customer and fiscal year, for change; a zero year counts as
// empty.
class TB_EXPORT TUBudgetControl : public TableUpdater {
    DECLARE_DYNAMIC(TUBudgetControl)
public:
    explicit TUBudgetControl(CAbstractFormDoc* document = nullptr, CMessages* messages = nullptr);
    FindResult FindRecord(const DataStr& customer, const DataInt& fiscalYear);
    TBudgetControl* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_Customer;
    DataInt m_FiscalYear;
};

}  // namespace pacttables
