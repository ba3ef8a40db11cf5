#pragma once
// The block of a host document's one administrative-discount row: read, saved and deleted
// with the document, keyed by the document's id (the first column of its header), and saved
// with every document, even with nothing to settle.
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"

namespace tradetables {
class TAdminDiscountTotals;
}

namespace tradeparts {

class TB_EXPORT DBTAdminDiscounts : public DBTSlave {
    DECLARE_DYNAMIC(DBTAdminDiscounts)
public:
    tradetables::TAdminDiscountTotals* GetAdminDiscounts() const;

protected:
    DBTAdminDiscounts(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                      const std::string& name);

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override { return true; }
    bool IsEmptyData() override { return false; }

private:
    const DataObj* DocumentIdOfMaster() const;
};

}  // namespace tradeparts
