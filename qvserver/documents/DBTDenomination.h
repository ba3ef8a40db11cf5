#pragma once
#include "erp/core/DBTCodeMaster.h"
#include "qvserver/dbl/TDenomination.h"
#include "tbgeneric/Export.h"

class SqlTable;

namespace hubforms {

// The master of the "Denomination" document: one row by its code, which is fixed once stored.
class TB_EXPORT DBTDenomination : public erp::DBTCodeMaster {
    DECLARE_DYNAMIC(DBTDenomination)
public:
    explicit DBTDenomination(CAbstractFormDoc* document);
    hubtables::TDenomination* GetDenomination() const;

    void OnDefineQuery() override;
    // The code and the description are findable: a part of the description finds a record.
    void OnEnableControlsForFind() override;
    // The list of the records on `table` (a table of this record class): all, in code order.
    void OnPrepareBrowser(SqlTable* table);

protected:
    DataStr& GetCode() const override { return GetDenomination()->Denomination; }
    bool IsCodeStored(const DataStr& code) override;
};

}  // namespace hubforms
