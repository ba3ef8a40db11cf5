#pragma once
// The inventory-reason document ("ERP.Inventory.Documents.InventoryReasons"), which the
// reasons lookup opens: the reason's actions per phase and quantity, and what it presets on
// an entry. Storages must exist; a specificator is a customer or a supplier as its type says.
#include <array>

#include "erp/inventory/DBTInventoryReasons.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

class HKLCustSupp;
class HKLStorages;

namespace reasons_ids {
constexpr UINT IDD_INVENTORY_REASONS = 7870;
constexpr UINT IDC_REASON = 7871, IDC_DESCRIPTION = 7872;
constexpr UINT IDC_PHASE1_INITIAL = 7873, IDC_PHASE1_RECEIVED = 7874, IDC_PHASE1_ISSUED = 7875,
               IDC_PHASE2_INITIAL = 7876, IDC_PHASE2_RECEIVED = 7877, IDC_PHASE2_ISSUED = 7878;
constexpr UINT IDC_STORAGE = 7879;
constexpr UINT IDC_STORAGE_PHASE1 = 7880, IDC_SPECIFICATOR_TYPE_PHASE1 = 7881,
               IDC_SPECIFICATOR_PHASE1 = 7882;
constexpr UINT IDC_STORAGE_PHASE2 = 7883, IDC_SPECIFICATOR_TYPE_PHASE2 = 7884,
               IDC_SPECIFICATOR_PHASE2 = 7885;
constexpr UINT IDC_KIND = 7886;
// Returns of the reason are to be invoiced (they take the flag while new).
constexpr UINT IDC_INVOICEABLE = 7887;
// The libraries' tabs ("CPhaseAndActionTabManager").
constexpr UINT IDC_REASON_TABS = 7888;
}  // namespace reasons_ids

inline constexpr const char* kInventoryReasonsNamespace =
    "Document.ERP.Inventory.Documents.InventoryReasons";

class DInventoryReasons : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DInventoryReasons)
public:
    enum Phase { PHASE1, PHASE2 };

    DInventoryReasons();
    DBTInventoryReasons* GetReasonsDBT() const {
        return dynamic_cast<DBTInventoryReasons*>(GetMaster());
    }
    TInventoryReasons* GetReason() const;
    // The lookups of the storage an entry takes (Storage), and of each phase's storage.
    HKLStorages* GetStorageLink() const { return m_pStorage; }
    HKLStorages* GetPhaseStorageLink(Phase phase) const { return m_PhaseStorage[phase]; }
    // Customers or suppliers, as the phase's specificator type says.
    HKLCustSupp* GetSpecificatorLink(Phase phase) const { return m_Specificator[phase]; }

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;

private:
    void FollowSpecificatorType(Phase phase);

    HKLStorages* m_pStorage = nullptr;
    std::array<HKLStorages*, 2> m_PhaseStorage{};
    std::array<HKLCustSupp*, 2> m_Specificator{};
};

}  // namespace erp
