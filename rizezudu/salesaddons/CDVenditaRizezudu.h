#pragma once
#include <memory>

#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DSaleDoc;
class TSaleDoc;
}  // namespace erp
namespace lendtables {
class HKLArticoliRizezudu;
class TFreeLoanDefault;
}  // namespace lendtables
namespace lendstockhooks {
class LoanPlants;
}

namespace lendsaleshooks {

class UpdateMngMovimentoRizezudu;

// Delivery notes and returns of the loan reasons move the lent goods of the note's customer
// branch, after the note's own save and in a transaction of their own: a delivery schedules
// the goods' interventions, a return closes the goods it takes back, deleting the note of a
// sale of lent goods undoes the sale.
class TB_EXPORT CDVenditaRizezudu : public CClientDoc {
    DECLARE_DYNCREATE(CDVenditaRizezudu)
public:
    CDVenditaRizezudu();
    ~CDVenditaRizezudu() override;

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;
    bool OnExtraNewTransaction() override;
    bool OnExtraEditTransaction() override;
    bool OnExtraDeleteTransaction() override;
    // The loan movements and interventions are stored with the note, or not at all.
    bool ExtraStepsInSave() const override { return true; }
    bool ExtraStepFailureFailsSave() const override { return true; }
    void OnInvRsnChanged();

    erp::DSaleDoc* GetSaleDoc() const { return m_pServerDoc; }
    // The note's reason is a loan reason and a line holds a lent good.
    bool IsRizezudu() const;
    // Its return reason is the loan module's: its goods come back.
    bool IsReturnDocument(const erp::TSaleDoc& header) const;

    bool PostMovimentoRizezudu();
    bool UpdateMovimentoRizezudu();
    bool DeleteMovimentoRizezudu();
    // A note edited so that it carries no lent good any more takes back what its loan posting
    // wrote, as its deletion does, at whichever branch it stands.
    bool ForgetMovimentoRizezudu();

    // Recomputed each time the operations are prepared.
    bool m_bRizezudu = false;

private:
    struct Posting;

    void SetReturnFlag();
    void WriteEntryBranch(const erp::TSaleDoc& header, const DataStr& branch);
    bool ReopenAtOtherBranches(const DataStr& key, const DataLng& entryId);
    // Movements or interventions name an inventory entry the stored note posted.
    bool HasStoredLoanRows() const;
    void AddMovimentiRizezudu(lendstockhooks::LoanPlants& plants, const erp::TSaleDoc& header,
                              bool newPosting);
    void RemoveMovimentiRizezudu(lendstockhooks::LoanPlants& plants, const DataLng& entryId,
                                 bool returnEntry, bool undoSales);
    void ChiudiMovimenti(lendstockhooks::LoanPlants& plants, const DataStr& item,
                         const DataStr& idNumber, bool rendered);
    void UndoSale(lendstockhooks::LoanPlants& plants, const DataLng& sellId);
    void DeleteVenduto(lendstockhooks::LoanPlants& plants, const DataLng& sellId,
                       const DataInt& sellLine);

    erp::DSaleDoc* m_pServerDoc = nullptr;
    UpdateMngMovimentoRizezudu* m_pOperation = nullptr;
    lendtables::HKLArticoliRizezudu* m_pHKLArticoli = nullptr;
    std::unique_ptr<lendtables::TFreeLoanDefault> m_pParams;
};

}  // namespace lendsaleshooks
