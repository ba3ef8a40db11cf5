#pragma once
// The loan module's parameters ("RizezuduDefault"): the inventory reasons of lent goods,
// their storage, the contract's heading and whether a contract is printed with its note.
#include <array>

#include "rizezudu/documents/DBTFreeLoanDefault.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {
class HKLInventoryReasons;
class HKLStorages;
}  // namespace erp

namespace lendforms {

class TB_EXPORT DRizezuduDefault : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DRizezuduDefault)
public:
    // The toolbar buttons the parameters do without, in the order they are removed.
    static constexpr std::array<UINT, 19> kRemovedButtons = {
        33153, 33154, 33155, 33156, 33163, 33171, 33134, 0,     33158, 0,
        33135, 0,     33136, 33138, 33139, 33133, 33137, 33140, 0};

    DRizezuduDefault();
    lendtables::TFreeLoanDefault* GetFreeLoanDefault() const;

    erp::HKLInventoryReasons* GetHKLDeliveryReason() const { return m_pDelivery; }
    erp::HKLInventoryReasons* GetHKLReturnReason() const { return m_pReturn; }
    erp::HKLInventoryReasons* GetHKLInventoryReason() const { return m_pInventory; }
    erp::HKLInventoryReasons* GetHKLSellReason() const { return m_pSell; }
    erp::HKLStorages* GetHKLStorage() const { return m_pStorage; }

protected:
    bool OnInitDocument() override;
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;

private:
    erp::HKLInventoryReasons* m_pDelivery = nullptr;
    erp::HKLInventoryReasons* m_pReturn = nullptr;
    erp::HKLInventoryReasons* m_pInventory = nullptr;
    erp::HKLInventoryReasons* m_pSell = nullptr;
    erp::HKLStorages* m_pStorage = nullptr;
};

}  // namespace lendforms
