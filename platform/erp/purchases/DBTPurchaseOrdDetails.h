#pragma once
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/sales/DBTSalesLines.h"

namespace erp {

// The lines of a purchase order, numbered 1, 2, 3 as they stand; a line without a supplier
// takes the order's. A line whose discount formula is not valid refuses the save.
class DBTPurchaseOrdDetails : public DBTSalesLines {
    DECLARE_DYNAMIC(DBTPurchaseOrdDetails)
public:
    explicit DBTPurchaseOrdDetails(CAbstractFormDoc* document);
    TPurchaseOrdDetails* GetPrototype() const;
    TPurchaseOrdDetails* GetLine(int row) const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;

protected:
    DataInt& LineOf(SqlRecord& line) const override;
    DataStr& DiscountFormulaOf(SqlRecord& line) const override;
    DataLng* SubIdOf(SqlRecord& line) const override;
};

}  // namespace erp
