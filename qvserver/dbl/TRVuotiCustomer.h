/*
 * Declares a reader with a three-part key, in which the two codes are required and the flag is an
 * ordinary search value.
 */
#pragma once
#include "qvserver/dbl/TVuotiCustomer.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace hubtables {

// Reads a customer's conditions for a container; supplier-type rows are never found.
class TB_EXPORT TRVuotiCustomer : public TableReader {
    DECLARE_DYNAMIC(TRVuotiCustomer)
public:
    explicit TRVuotiCustomer(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& customer, const DataStr& empty,
                          const DataBool& isActiveInfo);
    TVuotiCustomer* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    // One missing code is enough to make the query empty. IsActiveInfo is left out because false
    // is a valid value to search for.
    bool IsEmptyQuery() override { return m_Empty.IsEmpty() || m_Customer.IsEmpty(); }

private:
    DataStr m_Customer;
    DataStr m_Empty;
    DataBool m_IsActiveInfo;
};

}  // namespace hubtables
