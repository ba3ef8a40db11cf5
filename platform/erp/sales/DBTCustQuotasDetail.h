#pragma once
#include "erp/sales/TCustQuotasDetail.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

// The lines of a customer quotation, numbered 1, 2, 3 as they stand; each keeps the sub-id it took
// when first stored. A line whose discount formula is not valid refuses the save.
class DBTCustQuotasDetail : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTCustQuotasDetail)
public:
    explicit DBTCustQuotasDetail(CAbstractFormDoc* document);
    TCustQuotasDetail* GetPrototype() const;
    TCustQuotasDetail* GetLine(int row) const;
    TCustQuotasDetail* GetCurrentLine() const { return GetLine(GetCurrentRowIdx()); }

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;

private:
    void Renumber(int from);
};

}  // namespace erp
