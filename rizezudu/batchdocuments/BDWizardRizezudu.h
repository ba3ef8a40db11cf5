#pragma once
// The sale of lent goods: the goods lent to a customer branch and still there are listed, the
// user ticks those sold, and one run issues the delivery note of the sale, marks the goods'
// movements as sold, takes them back with a return inventory entry and records their return
// on the branch's plants. The run is one unit: a note or entry that is not saved leaves the
// database, the list and the page as they were.
#include <memory>
#include <string>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {
class ADMTransactionsInventoryObj;
class HKLCustSupp;
class HKLCustSuppBranches;
class TInventoryEntries;
}  // namespace erp

namespace lendbatches {

class DBTRizezuduList;
class TRizezuduList;

class TB_EXPORT BDWizardRizezudu : public CAbstractFormDoc {
    DECLARE_DYNCREATE(BDWizardRizezudu)
public:
    BDWizardRizezudu();
    ~BDWizardRizezudu() override;

    void InizializeSelections();
    // Page 1's Next: the goods of the branch; false when there is none (or no such customer).
    bool RiempiListaRizezudu();
    // Page 2's Next: a good is ticked.
    bool CheckSelezioni() const;
    // Page 3's Next: the sale; false, with the reason in the messages, when nothing was stored.
    bool EseguiDDT();
    // Whether the last run sold its goods: the wizard then only finishes.
    bool IsEseguito() const { return m_bEseguito; }

    DBTRizezuduList* GetList() const { return m_pList.get(); }
    erp::HKLCustSupp* GetHKLCliente() const { return m_pHKLCliente; }
    erp::HKLCustSuppBranches* GetHKLSede() const { return m_pHKLSede; }

    DataStr m_Cliente;
    DataStr m_Sede;
    DataStr m_CustomerBranch;
    DataBool m_Emetti;
    DataBool m_Movimenta;
    DataBool m_Stampa;
    DataStr m_NumeroDDT;
    DataDate m_DataDDT;

protected:
    bool OnAttachData() override;
    bool OnInitDocument() override;
    void OnBatchExecute() override;

private:
    void OnCustomerChanged();
    void OnBranchChanged();
    void Rifiuta(const std::string& text);

    // The note of the sale; false when it was not saved.
    bool GeneraDDT();
    // The sold goods' movements marked; false at a movement no longer found.
    bool SegnaVenduti();
    // The return entry of the sold goods; false when it was not saved.
    bool GeneraMovimentoDiMagazzino();
    void AggiungiTesta(erp::ADMTransactionsInventoryObj& entrata);
    // The entry line of one good; its number.
    int AddInventoryLine(erp::ADMTransactionsInventoryObj& entrata, const TRizezuduList& bene);
    // The return of one good on the branch's plants; false when the plants were not saved.
    bool PostMovimentoRizezudu(const erp::TInventoryEntries& entrata, int rigaEntrata,
                               const TRizezuduList& bene);

    std::unique_ptr<DBTRizezuduList> m_pList;
    erp::HKLCustSupp* m_pHKLCliente = nullptr;
    erp::HKLCustSuppBranches* m_pHKLSede = nullptr;
    bool m_bEseguito = false;
};

}  // namespace lendbatches
