#pragma once
#include <string>

#include "erp/sales/DBTSalesLines.h"
#include "erp/sales/TSaleDocDetail.h"

namespace erp {

class TSaleDoc;

// The lines of a sales document, numbered 1, 2, 3 as they stand, each with an identity that
// renumbering does not reuse; each line carries the document's type and customer. A line whose
// discount formula is not valid refuses the save.
class DBTSaleDocDetail : public DBTSalesLines {
    DECLARE_DYNAMIC(DBTSaleDocDetail)
public:
    explicit DBTSaleDocDetail(CAbstractFormDoc* document);
    TSaleDocDetail* GetPrototype() const;
    TSaleDocDetail* GetDetail(int row) const;
    TSaleDocDetail* GetCurrentDetail() const { return GetDetail(GetCurrentRowIdx()); }

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;

protected:
    DataInt& LineOf(SqlRecord& line) const override;
    DataStr& DiscountFormulaOf(SqlRecord& line) const override;
    DataLng* SubIdOf(SqlRecord& line) const override;

private:
    TSaleDoc* GetSaleDoc() const;
};

}  // namespace erp
