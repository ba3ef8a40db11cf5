#pragma once
// The loan contracts ("Contratti"): a header with the contract's number, dates, customer,
// delivery note and total, and the lines of the goods lent.
#include <string>

#include "rizezudu/components/ADMContrattiObj.h"
#include "rizezudu/documents/DBTContracts.h"
#include "rizezudu/documents/DBTContrattiDetail.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {
class HKLCustSupp;
class HKLSaleDoc;
}  // namespace erp
namespace lendtables {
class HKLArticoliRizezudu;
}  // namespace lendtables

namespace lendforms {

class TB_EXPORT DContratti : public CAbstractFormDoc, public lendparts::ADMContrattiObj {
    DECLARE_DYNCREATE(DContratti)
public:
    DContratti();

    // The automation interface.
    CAbstractFormDoc* GetDocument() const override { return const_cast<DContratti*>(this); }
    ADMObj* GetADM() override { return this; }
    lendtables::TContracts* GetTesta() const override;
    lendtables::TContractDetail* GetRiga(int line) const override;
    lendtables::TContractDetail* AddRiga() override;
    DBTSlaveBuffered* GetDBTDetail() const override { return GetDBTContrattiDetail(); }

    DBTContracts* GetDBTContracts() const;
    DBTContrattiDetail* GetDBTContrattiDetail() const;
    lendtables::TContractDetail* GetRiga() const;

    erp::HKLCustSupp* GetHKLCustomer() const { return m_pHKLCustomer; }
    erp::HKLSaleDoc* GetHKLSaleDoc() const { return m_pHKLSaleDoc; }
    lendtables::HKLArticoliRizezudu* GetHKLArticoli() const { return m_pHKLArticoli; }

    void CalcolaTotale();
    void DoItemChanged();
    void OnCustomerChanged();
    void OnDocumentoChanged();

    // The id and number of a new contract, taken again inside the save's transaction: those
    // shown while it was prepared are provisional. A number typed by hand is kept.
    void TakeNumbers();

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnOkTransaction() override;

private:
    erp::HKLCustSupp* m_pHKLCustomer = nullptr;
    erp::HKLSaleDoc* m_pHKLSaleDoc = nullptr;
    lendtables::HKLArticoliRizezudu* m_pHKLArticoli = nullptr;
    std::string m_ProvisionalNo;
};

}  // namespace lendforms
