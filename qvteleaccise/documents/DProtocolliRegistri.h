#pragma once
// The register types ("Tipologie Registri") with their yearly protocol rows: protocol number
// and last register line of each fiscal year.
#include "qvteleaccise/documents/DBTProtocolliRegistro.h"
#include "qvteleaccise/documents/DBTRegistri.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {
class HKLCompanyFiscalYears;
}  // namespace erp

namespace exciseforms {

class TB_EXPORT DProtocolliRegistri : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DProtocolliRegistri)
public:
    DProtocolliRegistri();
    DBTRegistri* GetDBTRegistri() const { return dynamic_cast<DBTRegistri*>(GetMaster()); }
    DBTProtocolliRegistro* GetDBTProtocolliRegistro() const;
    excisetables::TRegistri* GetRegistri() const;
    erp::HKLCompanyFiscalYears* GetFiscalYearsLookup() const { return m_pFiscalYears; }

    // The user changed the fiscal position: only a register under guarantee keeps a
    // guarantee percentage.
    void OnPosizioneFiscaleChanged();

protected:
    bool OnAttachData() override;

private:
    erp::HKLCompanyFiscalYears* m_pFiscalYears = nullptr;
};

}  // namespace exciseforms
