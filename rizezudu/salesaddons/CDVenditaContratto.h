#pragma once
#include <memory>
#include <vector>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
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
namespace lendparts {
class ADMContrattiObj;
}

namespace lendsaleshooks {

class UpdateMngContrattoRizezudu;

// The loan contract of a delivery note: made when the note is saved, its lines made again
// when the note is edited, deleted with it, and printed when the parameters ask so. A
// return from customer dates the contract lines of the goods it takes back.
class TB_EXPORT CDVenditaContratto : public CClientDoc {
    DECLARE_DYNCREATE(CDVenditaContratto)
public:
    CDVenditaContratto();
    ~CDVenditaContratto() override;

    bool OnAttachData() override;
    bool OnOkTransaction() override;
    bool OnExtraNewTransaction() override;
    bool OnExtraEditTransaction() override;
    bool OnExtraDeleteTransaction() override;
    // The contract is stored with the note, or not at all.
    bool ExtraStepsInSave() const override { return true; }
    bool ExtraStepFailureFailsSave() const override { return true; }

    erp::DSaleDoc* GetSaleDoc() const { return m_pServerDoc; }
    // A loan reason of the parameters is the note's, and a line holds a lent good.
    bool IsRizezudu() const;
    bool IsReturnFromCustomer() const;

    // Each false when the contracts document could not do what was asked.
    bool PostContrattoRizezudu();
    bool UpdateContrattoRizezudu();
    bool DeleteContrattoRizezudu();

    bool LanciaStampaContratto();

    // The contract of this note; true with the arguments untouched when it has none.
    DataBool RitornaContratto(DataStr& ContractNo, DataDate& ContractDate, DataDate& ExpirationDate,
                              DataDate& ReturnDate, DataMon& TotContract, DataBool& IsRendered,
                              DataBool& IsDisabled, DataStr& Notes) const;
    DataLng RitornaContractID() const;

    // Recomputed each time the operations are prepared.
    bool m_bRizezudu = false;

    // A good a return takes back: the note it came with, the item and its serial.
    struct ReturnedGood {
        DataLng docId;
        DataStr item;
        DataStr idNumber;
    };

private:
    class Contracts;

    void AddContrattoRizezuduHead(lendparts::ADMContrattiObj& contracts) const;
    bool AddContrattoRizezuduDetail(lendparts::ADMContrattiObj& contracts) const;
    void RemoveContrattoRizezuduDetail(lendparts::ADMContrattiObj& contracts) const;
    bool NewContract(Contracts& contracts);
    bool ChiudiContrattoRizezuduDetail(const std::vector<ReturnedGood>& goods, bool returned);
    std::vector<ReturnedGood> CurrentGoods() const;
    std::vector<ReturnedGood> StoredGoods() const;

    erp::DSaleDoc* m_pServerDoc = nullptr;
    UpdateMngContrattoRizezudu* m_pOperation = nullptr;
    lendtables::HKLArticoliRizezudu* m_pHKLArticoli = nullptr;
    std::unique_ptr<lendtables::TFreeLoanDefault> m_pParams;
    // The goods of an edited return as they were stored before the edit.
    std::vector<ReturnedGood> m_StoredGoods;
};

}  // namespace lendsaleshooks
