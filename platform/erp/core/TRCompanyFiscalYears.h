#pragma once
#include "erp/core/TCompanyFiscalYears.h"
#include "tbgeneric/DataInt.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads a fiscal year of the company by its number.
class TRCompanyFiscalYears : public TableReader {
    DECLARE_DYNAMIC(TRCompanyFiscalYears)
public:
    explicit TRCompanyFiscalYears(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataInt& fiscalYear);
    TCompanyFiscalYears* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataInt m_FiscalYear;
};

}  // namespace erp
