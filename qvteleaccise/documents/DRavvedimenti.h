#pragma once
// The voluntary corrections of late excise payments ("QV_Reformation"): for a fiscal year and
// period, the tributes paid late, the reduced sanction and the interest on arrears.
#include "qvteleaccise/documents/DBTRavvedimenti.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {
class HKLCompanyFiscalYears;
}  // namespace erp
namespace cratestables {
class HKLTributi;
}  // namespace cratestables
namespace excisetables {
class HKLPeriodi;
}  // namespace excisetables

namespace exciseforms {

class TB_EXPORT DRavvedimenti : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DRavvedimenti)
public:
    DRavvedimenti();
    DBTRavvedimenti* GetDBTRavvedimenti() const;
    excisetables::TRavvedimenti* GetRavvedimenti() const;
    erp::HKLCompanyFiscalYears* GetFiscalYearsLookup() const { return m_pFiscalYears; }
    cratestables::HKLTributi* GetTributiLookup() const { return m_pTributi; }
    excisetables::HKLPeriodi* GetPeriodiLookup() const { return m_pPeriodi; }

    void OnRettificaChange();

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;

private:
    erp::HKLCompanyFiscalYears* m_pFiscalYears = nullptr;
    cratestables::HKLTributi* m_pTributi = nullptr;
    excisetables::HKLPeriodi* m_pPeriodi = nullptr;
};

}  // namespace exciseforms
