#pragma once
#include <memory>

#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DInventoryEntries;
class HKLCustSuppBranches;
class TInventoryEntriesDetail;
}  // namespace erp
namespace lendtables {
class HKLArticoliRizezudu;
class TFreeLoanDefault;
class TFreeLoanMovBranch;
}  // namespace lendtables

namespace lendstockhooks {

class DBTFreeLoanMovBranch;
class LoanPlants;

// Inventory entries of the loan reasons move the lent goods of the customer branch named on
// the entry's "Ges. Rizezudu" tab: a delivery schedules the goods' interventions from their
// plans. Entries saved without a window move no goods: the sales documents post their own.
class TB_EXPORT CDMovimentiMagazzino : public CClientDoc {
    DECLARE_DYNCREATE(CDMovimentiMagazzino)
public:
    CDMovimentiMagazzino();
    ~CDMovimentiMagazzino() override;

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    void Customize() override;
    bool OnOkTransaction() override;
    bool OnOkDelete() override;
    void OnCodeCustSuppChanged();

    // The entry's reason is a loan reason and a line holds a lent good.
    bool IsRizezudu() const;

    DBTFreeLoanMovBranch* GetDBTFreeLoanMovBranch() const { return m_pDBTMovBranch; }
    lendtables::TFreeLoanMovBranch* GetFreeLoanMovBranch() const;
    erp::HKLCustSuppBranches* GetBranchLink() const { return m_pHKLBranches; }

private:
    bool PostMovimentoRizezudu();
    bool UpdateMovimentoRizezudu();
    bool DeleteMovimentoRizezudu();
    void AddMovimentiRizezudu(LoanPlants& plants, bool newPosting);
    DataStr BranchKey() const;
    void FollowCustomer();
    // Runs `work` in a transaction of the entry's context; a failure adds `failure` to the
    // entry's messages and takes back what the work wrote.
    bool InTransaction(bool (CDMovimentiMagazzino::*work)(), const char* failure);

    erp::DInventoryEntries* m_pServerDoc = nullptr;
    DBTFreeLoanMovBranch* m_pDBTMovBranch = nullptr;
    erp::HKLCustSuppBranches* m_pHKLBranches = nullptr;
    lendtables::HKLArticoliRizezudu* m_pHKLArticoli = nullptr;
    std::unique_ptr<lendtables::TFreeLoanDefault> m_pParams;
};

}  // namespace lendstockhooks
