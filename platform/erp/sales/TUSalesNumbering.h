#pragma once
#include "erp/sales/TSalesNumbering.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbges/TableUpdater.h"

class CBaseDocument;

namespace erp {

// The numbering row of a kind of sales document and a fiscal year, for change.
class TUSalesNumbering : public TableUpdater {
    DECLARE_DYNAMIC(TUSalesNumbering)
public:
    explicit TUSalesNumbering(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataEnum& kind, const DataInt& fiscalYear, bool lock);
    TSalesNumbering* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;

private:
    DataEnum m_Kind;
    DataInt m_FiscalYear;
};

}  // namespace erp
