#pragma once
#include "tbges/DBTMaster.h"

namespace erp {

// The master of the fiscal years document: one year, found by its number. A year needs a
// number, and a new one a number no stored year has.
class DBTCompanyFiscalYears : public DBTMaster {
    DECLARE_DYNAMIC(DBTCompanyFiscalYears)
public:
    explicit DBTCompanyFiscalYears(CAbstractFormDoc* document);

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForEdit() override;
};

}  // namespace erp
