#pragma once
#include "erp/core/DBTCodeMaster.h"
#include "erp/core/TCustSupp.h"

namespace erp {

// The supplier document's master: the supplier of the code its record holds. Only suppliers:
// a customer of the same code is another row and never found here.
class DBTSuppliers : public DBTCodeMaster {
    DECLARE_DYNAMIC(DBTSuppliers)
public:
    explicit DBTSuppliers(CAbstractFormDoc* document);
    TCustSupp* GetSupplier() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;

protected:
    DataStr& GetCode() const override { return GetSupplier()->CustSupp; }
    bool IsCodeStored(const DataStr& code) override;
};

}  // namespace erp
