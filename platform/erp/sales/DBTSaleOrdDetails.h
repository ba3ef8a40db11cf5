#pragma once
#include "erp/sales/DBTSalesLines.h"
#include "erp/sales/TSaleOrdDetails.h"

namespace erp {

// The lines of a sale order, numbered 1, 2, 3 as they stand; each keeps the sub-id it took when
// first stored. A line whose discount formula is not valid refuses the save.
class DBTSaleOrdDetails : public DBTSalesLines {
    DECLARE_DYNAMIC(DBTSaleOrdDetails)
public:
    explicit DBTSaleOrdDetails(CAbstractFormDoc* document);
    TSaleOrdDetails* GetPrototype() const;
    TSaleOrdDetails* GetLine(int row) const;
    TSaleOrdDetails* GetCurrentLine() const { return GetLine(GetCurrentRowIdx()); }

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;

protected:
    DataInt& LineOf(SqlRecord& line) const override;
    DataStr& DiscountFormulaOf(SqlRecord& line) const override;
    DataLng* SubIdOf(SqlRecord& line) const override;
};

}  // namespace erp
