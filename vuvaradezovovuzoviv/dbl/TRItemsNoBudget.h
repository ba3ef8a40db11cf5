#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"
#include "vuvaradezovovuzoviv/dbl/TAdvertisingItems.h"

class CAbstractFormDoc;

namespace pacttables {

// The item of a code when it is left out of the end-of-year budgets.
class TB_EXPORT TRItemsNoBudget : public TableReader {
    DECLARE_DYNAMIC(TRItemsNoBudget)
public:
    explicit TRItemsNoBudget(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& item);
    TAdvertisingItems* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_Item;
};

}  // namespace pacttables
