#pragma once
#include "qvserver/dbl/TDepositControl.h"
#include "tbges/TableUpdater.h"

class CAbstractFormDoc;
class CMessages;

namespace hubtables {

// Reads the deposit-control row of a customer and fiscal year for change, without locking.
class TB_EXPORT TUDepositControl : public TableUpdater {
    DECLARE_DYNAMIC(TUDepositControl)
public:
    explicit TUDepositControl(CAbstractFormDoc* document = nullptr, CMessages* messages = nullptr);
    FindResult FindRecord(const DataStr& customer, const DataInt& fiscalYear);
    TDepositControl* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_Customer.IsEmpty() || m_FiscalYear.IsEmpty(); }

private:
    DataStr m_Customer;
    DataInt m_FiscalYear;
};

}  // namespace hubtables
