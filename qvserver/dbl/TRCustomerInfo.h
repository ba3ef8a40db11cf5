/*
 * Declares a reader with one stored key, the customer code, which FindRecord sets and the query
 * overrides use.
 */
#pragma once
#include "qvserver/dbl/TCustomerInfo.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace hubtables {

// Reads a customer's information; supplier-type rows are never found.
class TB_EXPORT TRCustomerInfo : public TableReader {
    DECLARE_DYNAMIC(TRCustomerInfo)
public:
    explicit TRCustomerInfo(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& customer);
    TCustomerInfo* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    // Depends on the code alone; the fixed customer type does not count as a search value.
    bool IsEmptyQuery() override { return m_Customer.IsEmpty(); }

private:
    DataStr m_Customer;
};

}  // namespace hubtables
