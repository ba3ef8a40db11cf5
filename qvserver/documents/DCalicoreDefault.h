#pragma once
// The base module's parameters: the single row of "QV_SaleDefault", its defaults and the
// rules that tie its options together.
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/documents/DBTCalicoreDefault.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {
class HKLInventoryReasons;
class HKLItemsByGoodType;
class HKLStorages;
}  // namespace erp

namespace hubforms {

class TB_EXPORT DCalicoreDefault : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DCalicoreDefault)
public:
    static constexpr int kDefaultId = hubtables::TCalicoreDefault::kFormRowId;
    // The other application's defaults, whose packs flag follows ours.
    static constexpr const char* kTarvolaTable = "RW_Default";
    static constexpr const char* kTarvolaKey = "K";

    DBTCalicoreDefault* GetCalicoreDefaultDBT() const;
    hubtables::TCalicoreDefault* GetCalicoreDefault() const;
    // True while the row is being created or edited; the folder button follows it.
    DataBool& GetEditState() { return m_EditState; }
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    erp::HKLInventoryReasons* GetDeliveryReasonLookup() const { return m_pDeliveryReason; }
    erp::HKLInventoryReasons* GetReturnReasonLookup() const { return m_pReturnReason; }
    erp::HKLInventoryReasons* GetReturnOnSaleReasonLookup() const { return m_pReturnOnSaleReason; }
    erp::HKLInventoryReasons* GetOneWayReasonLookup() const { return m_pOneWayReason; }
    erp::HKLInventoryReasons* GetInventoryReasonLookup() const { return m_pInventoryReason; }
    erp::HKLStorages* GetEmptyStorageLookup() const { return m_pEmptyStorage; }
    erp::HKLItemsByGoodType* GetDepositItemLookup() const { return m_pDepositItem; }
    erp::HKLItemsByGoodType* GetReturnEmptyLookup() const { return m_pReturnEmpty; }

    // Option handlers, run when the option named changes.
    void DoAttivaSpeseBollo();
    void DoMantieniIndipendenteChanged();
    void DoScaricaUnMisColliChanged();
    void DoDisattivaCauzioni();
    void DoFolderPDF();
    void SetTarvolaUsePacks(const DataBool& packs);
    bool HasTarvolaTable() const;

    // The master's hooks: every change of form mode, and entering edit mode.
    void OnFormModeChanged();
    void OnEnterEditMode();

protected:
    bool OnAttachData() override;
    bool OnInitDocument() override;
    bool OnPrepareAuxData() override;
    bool OnOkTransaction() override;

private:
    void ApplyOptionRules();
    void ApplyDepositOffLocks();
    void FindLookupRecords();

    DataBool m_EditState;
    bool m_bModified = false;
    erp::HKLInventoryReasons* m_pDeliveryReason = nullptr;
    erp::HKLInventoryReasons* m_pReturnReason = nullptr;
    erp::HKLInventoryReasons* m_pReturnOnSaleReason = nullptr;
    erp::HKLInventoryReasons* m_pOneWayReason = nullptr;
    erp::HKLInventoryReasons* m_pInventoryReason = nullptr;
    erp::HKLStorages* m_pEmptyStorage = nullptr;
    erp::HKLItemsByGoodType* m_pDepositItem = nullptr;
    erp::HKLItemsByGoodType* m_pReturnEmpty = nullptr;
};

}  // namespace hubforms
