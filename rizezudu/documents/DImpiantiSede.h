#pragma once
// The installed plants of one customer branch ("ImpiantiSede"): the loan movements of the
// goods, the periods the branch is closed, the scheduled interventions and the product
// composition of the plants, with the rules that schedule the interventions.
#include <array>
#include <memory>

#include "rizezudu/components/ADMMovimentiRizezuduObj.h"
#include "rizezudu/documents/DBTBranchAvailability.h"
#include "rizezudu/documents/DBTBranchInterventions.h"
#include "rizezudu/documents/DBTBranchPlants.h"
#include "rizezudu/documents/DBTBranchProducts.h"
#include "rizezudu/documents/DBTFreeLoanMoviments.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/RecordNavigation.h"

class SqlTable;

namespace erp {
class HKLCustSupp;
class HKLCustSuppBranches;
class HKLItems;
}  // namespace erp
namespace lendtables {
class HKLArticoliRizezudu;
class HKLInterventiRizezudu;
class HKLTecniciRizezudu;
}  // namespace lendtables

namespace lendforms {

class TB_EXPORT DImpiantiSede : public CAbstractFormDoc, public lendparts::ADMMovimentiRizezuduObj {
    DECLARE_DYNCREATE(DImpiantiSede)
public:
    static constexpr int kProducts = 12;

    DImpiantiSede();
    ~DImpiantiSede() override;

    // The automation interface.
    CAbstractFormDoc* GetDocument() const override { return const_cast<DImpiantiSede*>(this); }
    ADMObj* GetADM() override { return this; }
    lendtables::TBranchPlants* GetHeader() const override;
    lendtables::TFreeLoanMoviments* GetDetail(int row) const override;
    lendtables::TFreeLoanMoviments* AddaLine() override;
    lendtables::TBranchInterventions* GetInterventiDetail(int row) const override;
    lendtables::TBranchInterventions* AddaInterventiLine() override;
    int GetMovementNo() const override;
    int GetInterventionNo() const override;
    DBTSlaveBuffered* GetDBTMovimentiRizezudu() const override { return GetMovimenti(); }
    DBTSlaveBuffered* GetDBTInterventiSede() const override { return GetInterventi(); }
    void SetAzioneRizezudu(DataEnum action) override { AzioneRizezudu = action; }
    void DoIsExecutedChanged(lendtables::TBranchInterventions* row) override;
    void DoInterventoChanged(lendtables::TBranchInterventions* row) override;

    // The blocks and their current rows.
    DBTBranchPlants* GetDBTBranchPlants() const;
    DBTBranchAvailability* GetDisponibilita() const;
    DBTFreeLoanMoviments* GetMovimenti() const;
    DBTBranchInterventions* GetInterventi() const;
    DBTBranchProducts* GetProdotti() const;
    lendtables::TFreeLoanMoviments* GetDetail() const;
    lendtables::TBranchInterventions* GetInterventiDetail() const;
    lendtables::TBranchAvailability* GetBranchAvailability() const;
    lendtables::TBranchProducts* GetBranchProduct() const;

    // The lookups the forms link.
    erp::HKLCustSupp* GetHKLCustomer() const { return m_pHKLCustomer; }
    erp::HKLCustSuppBranches* GetHKLBranch() const { return m_pHKLBranch; }
    erp::HKLItems* GetHKLProduct(int index) const { return m_HKLProducts.at(index); }
    lendtables::HKLArticoliRizezudu* GetHKLItemMovimenti() const { return m_pHKLItemMovimenti; }
    lendtables::HKLArticoliRizezudu* GetHKLItemInterventi() const { return m_pHKLItemInterventi; }
    lendtables::HKLArticoliRizezudu* GetHKLItemProdotti() const { return m_pHKLItemProdotti; }
    lendtables::HKLTecniciRizezudu* GetHKLTecnici() const { return m_pHKLTecnici; }
    lendtables::HKLInterventiRizezudu* GetHKLInterventi() const { return m_pHKLInterventi; }

    // The next free intervention number over all branches.
    DataLng RitornaNextId();

    // Scheduling rules of an intervention row. Each runs as a document operation: the
    // messages it posts are shown when it returns.
    bool CheckChiusura(lendtables::TBranchInterventions* row);
    bool FerieSede(lendtables::TBranchInterventions* row);
    void DoDataChanged(lendtables::TBranchInterventions* row);
    void DoDaOraChanged(lendtables::TBranchInterventions* row);
    void DoTecnicoChanged(lendtables::TBranchInterventions* row);

    void DoItemMovimentsChanged(lendtables::TFreeLoanMoviments* row);
    void DoItemInterventiChanged(lendtables::TBranchInterventions* row);
    void DoItemProdottiChanged(lendtables::TBranchProducts* row);
    void OnCustomerChanged();

    // Branch navigation: among the header customer's branches while set, else the host's.
    DataBool NavigazioneSedi;
    void Navigate(RecordStep step);
    void OnDefineQuerySede();

    // The closing period the last holiday check found.
    const DataDate& GetFerieDal() const { return m_FerieDal; }
    const DataDate& GetFerieAl() const { return m_FerieAl; }

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnOkTransaction() override;

private:
    // A person's notes on the header are no sign of the program's, whatever they read.
    void KeepPersonsNotes();
    void NavigateBranches(RecordStep step);
    void PostToFrame(UINT command);
    void ShowFerieMessage();
    // Runs a rule as a document operation.
    template <class Rule>
    void AsOperation(Rule rule);
    void OnGridChanged(void (DImpiantiSede::*rule)(lendtables::TBranchInterventions*));

    std::array<erp::HKLItems*, kProducts> m_HKLProducts{};
    erp::HKLCustSupp* m_pHKLCustomer = nullptr;
    erp::HKLCustSuppBranches* m_pHKLBranch = nullptr;
    lendtables::HKLArticoliRizezudu* m_pHKLItemMovimenti = nullptr;
    lendtables::HKLArticoliRizezudu* m_pHKLItemInterventi = nullptr;
    lendtables::HKLArticoliRizezudu* m_pHKLItemProdotti = nullptr;
    lendtables::HKLTecniciRizezudu* m_pHKLTecnici = nullptr;
    lendtables::HKLInterventiRizezudu* m_pHKLInterventi = nullptr;

    std::unique_ptr<lendtables::TBranchPlants> m_pNavRecord;
    std::unique_ptr<SqlTable> m_pNavTable;
    DataStr m_NavCustomer;
    DataStr m_NavBranch;
    DataDate m_FerieDal;
    DataDate m_FerieAl;
};

}  // namespace lendforms
