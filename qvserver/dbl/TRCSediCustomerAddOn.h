#pragma once
#include "erp/core/TCustSuppBranches.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace hubtables {

// The branch of a customer whose containers are kept in a given storage.
class TB_EXPORT TRCSediCustomerAddOn : public TableReader {
    DECLARE_DYNAMIC(TRCSediCustomerAddOn)
public:
    explicit TRCSediCustomerAddOn(CAbstractFormDoc* document = nullptr);

    FindResult FindRecord(const DataStr& customer, const DataStr& storage);
    erp::TCustSuppBranches* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_CustSupp;
    DataStr m_Storage;
};

}  // namespace hubtables
