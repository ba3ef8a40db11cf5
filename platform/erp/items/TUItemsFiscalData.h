#pragma once
#include "erp/items/ItemsFiscalDataQuery.h"
#include "erp/items/TItemsFiscalData.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableUpdater.h"

class CBaseDocument;
class CMessages;

namespace erp {

// Updates the fiscal data of an item in a fiscal year and period.
class TUItemsFiscalData : public TableUpdater {
    DECLARE_DYNAMIC(TUItemsFiscalData)
public:
    explicit TUItemsFiscalData(CBaseDocument* document = nullptr, CMessages* messages = nullptr);
    FindResult FindRecord(const DataInt& fiscalYear, const DataInt& fiscalPeriod,
                          const DataStr& item, const DataStr& storage, bool lock);
    // The fiscal year and period of the date, by the company's fiscal calendar.
    FindResult FindRecord(const DataDate& date, const DataStr& item, const DataStr& storage,
                          bool lock);
    TItemsFiscalData* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    ItemsFiscalDataQuery m_Query;
};

}  // namespace erp
