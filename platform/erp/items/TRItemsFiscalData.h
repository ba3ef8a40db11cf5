#pragma once
#include "erp/items/ItemsFiscalDataQuery.h"
#include "erp/items/TItemsFiscalData.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads the fiscal data of an item in a fiscal year and period, for a storage ("-" for the
// totals of every storage).
class TRItemsFiscalData : public TableReader {
    DECLARE_DYNAMIC(TRItemsFiscalData)
public:
    explicit TRItemsFiscalData(CBaseDocument* document = nullptr);
    FindResult FindRecord(int fiscalYear, int fiscalPeriod, const DataStr& item,
                          const DataStr& storage);
    // The fiscal year and period of the date, by the company's fiscal calendar.
    FindResult FindRecord(const DataDate& date, const DataStr& item, const DataStr& storage);
    TItemsFiscalData* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    ItemsFiscalDataQuery m_Query;
};

}  // namespace erp
