#pragma once
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DCustomers;
}
namespace lendtables {
class HKLContratti;
}

namespace lendpartieshooks {

class DBTContractList;

// The "Contratti" tab of a customer: its loan contracts in force, read-only, the number's
// lookup following the current row.
class TB_EXPORT CDContrattiRizezudu : public CClientDoc {
    DECLARE_DYNCREATE(CDContrattiRizezudu)
public:
    CDContrattiRizezudu();

    bool OnAttachData() override;
    bool OnPrepareAuxData() override { return true; }
    void Customize() override;
    void OnRigaBodyChanged();

    DBTContractList* GetDBTContractList() const { return m_pDBTContractList; }
    lendtables::HKLContratti* GetHKLContratti() const { return m_pHKLContratti; }

private:
    erp::DCustomers* m_pCustomers = nullptr;
    DBTContractList* m_pDBTContractList = nullptr;
    lendtables::HKLContratti* m_pHKLContratti = nullptr;
};

}  // namespace lendpartieshooks
