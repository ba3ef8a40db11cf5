#pragma once
#include "erp/core/DBTDocumentInstalments.h"
#include "erp/purchases/TPurchaseDocPymtSched.h"
#include "tbgeneric/Export.h"

namespace erp {

// The instalments of a purchase document.
class TB_EXPORT DBTPurchaseDocPymtSched : public DBTDocumentInstalments {
    DECLARE_DYNAMIC(DBTPurchaseDocPymtSched)
public:
    explicit DBTPurchaseDocPymtSched(CAbstractFormDoc* document);
    TPurchaseDocPymtSched* GetPrototype() const;
    // Null when there is no such row.
    TPurchaseDocPymtSched* GetInstalment(int row) const;

protected:
    DataLng& GetDocumentId(SqlRecord& instalment) const override;
    DataInt& GetInstalmentNo(SqlRecord& instalment) const override;
    const DataLng& GetMasterDocumentId() const override;
};

}  // namespace erp
