#pragma once
#include <string>

#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

// The lines of a purchase document: each carries its header's id, type, supplier and date,
// and is numbered after the highest.
class DBTPurchaseDocDetail : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTPurchaseDocDetail)
public:
    explicit DBTPurchaseDocDetail(CAbstractFormDoc* document);
    TPurchaseDocDetail* GetLine(int row) const;
    TPurchaseDocDetail* GetPrototype() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPrepareRow(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;

private:
    TPurchaseDoc* GetHeader() const;
    int NextLineNo() const;
    void CopyHeader(TPurchaseDocDetail& line) const;
};

}  // namespace erp
