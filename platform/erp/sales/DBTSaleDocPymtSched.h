#pragma once
#include "erp/core/DBTDocumentInstalments.h"
#include "erp/sales/TSaleDocPymtSched.h"

namespace erp {

// The instalments of a sales document.
class DBTSaleDocPymtSched : public DBTDocumentInstalments {
    DECLARE_DYNAMIC(DBTSaleDocPymtSched)
public:
    explicit DBTSaleDocPymtSched(CAbstractFormDoc* document);
    TSaleDocPymtSched* GetPrototype() const;
    // Null when there is no such row.
    TSaleDocPymtSched* GetInstalment(int row) const;

protected:
    DataLng& GetDocumentId(SqlRecord& instalment) const override;
    DataInt& GetInstalmentNo(SqlRecord& instalment) const override;
    const DataLng& GetMasterDocumentId() const override;
};

}  // namespace erp
