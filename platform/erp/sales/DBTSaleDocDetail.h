#pragma once
#include <string>
#include <vector>

#include "erp/sales/DBTSalesLines.h"
#include "erp/sales/TSaleDocDetail.h"

namespace erp {

class TSaleDoc;

// The lines of a sales document, numbered 1, 2, 3 as they stand; each line carries the
// document's type and customer. A line whose discount formula is not valid refuses the save.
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

    // Writes the lines ahead of the rest of the save, so that what the save posts from them
    // (its inventory entries, whose hooks read the stored lines) sees them as they are being
    // saved. The save's own write of the block then replaces what this wrote; a save that
    // fails takes it back with its transaction, and the block still names the rows it read.
    void StoreAhead(bool newRecord);
    void StoreData(bool newRecord) override;
    void KeepState() override;
    void RestoreState() override;

protected:
    DataInt& LineOf(SqlRecord& line) const override;
    DataStr& DiscountFormulaOf(SqlRecord& line) const override;

private:
    TSaleDoc* GetSaleDoc() const;

    // The rows written ahead, and the ids the rows read from the database had before.
    std::vector<long long> m_StoredAhead;
    std::vector<long long> m_OldRowIds;
    bool m_bOldRowIdsKept = false;
};

}  // namespace erp
