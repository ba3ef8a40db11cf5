#pragma once
// The supplier's deposit settings on the tab "Informazioni tipiche": the account the deposits
// of the supplier's documents are offset to, or the supplier's exemption from deposits, and
// its Indicod code.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DSuppliers;
class HKLChartOfAccountsByAccountType;
}  // namespace erp

namespace cratespartieshooks {

class DBTSupplierInformation;

class TB_EXPORT CDSuppliersVuoti : public CClientDoc {
    DECLARE_DYNCREATE(CDSuppliersVuoti)
public:
    CDSuppliersVuoti();

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    void Customize() override;
    void OnDisableControlsAlways() override;

    DBTSupplierInformation* GetSupplierInformationDBT() const { return m_pSupplierInformation; }
    erp::HKLChartOfAccountsByAccountType* GetOffsetAccountLink() const { return m_pOffsetAccount; }
    erp::DSuppliers* GetSuppliersDoc() const { return m_pServerDoc; }

    void OnDisableDepositChanged();

private:
    erp::DSuppliers* m_pServerDoc = nullptr;
    DBTSupplierInformation* m_pSupplierInformation = nullptr;
    erp::HKLChartOfAccountsByAccountType* m_pOffsetAccount = nullptr;
};

}  // namespace cratespartieshooks
