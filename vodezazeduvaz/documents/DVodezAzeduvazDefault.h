#pragma once
// The purchase side's parameters ("Parametri Vuoti Acquisti"): the one row of
// "QV_PurchaseDefault", stored under key 1, and the rules that keep its options consistent.
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"

namespace erp {
class HKLAccountingTemplatesByTaxSign;
class HKLChartOfAccountsByAccountType;
class HKLInventoryReasons;
class HKLItemsByGoodType;
class HKLStorages;
}  // namespace erp

namespace cratesforms {

class DBTVodezAzeduvazDefault;

class TB_EXPORT DVodezAzeduvazDefault : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DVodezAzeduvazDefault)
public:
    static constexpr int kDefaultId = 1;

    DBTVodezAzeduvazDefault* GetVodezAzeduvazDefaultDBT() const;
    cratestables::TVodezAzeduvazDefault* GetVodezAzeduvazDefault() const;

    erp::HKLInventoryReasons* GetDeliveryReasonLookup() const { return m_pDeliveryReason; }
    erp::HKLInventoryReasons* GetReturnReasonLookup() const { return m_pReturnReason; }
    erp::HKLInventoryReasons* GetOneWayReasonLookup() const { return m_pOneWayReason; }
    erp::HKLInventoryReasons* GetInventoryReasonLookup() const { return m_pInventoryReason; }
    erp::HKLStorages* GetEmptyStorageLookup() const { return m_pEmptyStorage; }
    erp::HKLItemsByGoodType* GetDepositItemLookup() const { return m_pDepositItem; }
    erp::HKLItemsByGoodType* GetReturnEmptyLookup() const { return m_pReturnEmpty; }
    erp::HKLChartOfAccountsByAccountType* GetOffsetStampsLookup() const { return m_pOffsetStamps; }
    erp::HKLItemsByGoodType* GetInlandDutyItemLookup() const { return m_pInlandDutyItem; }
    erp::HKLAccountingTemplatesByTaxSign* GetInlandDutyTemplateLookup() const {
        return m_pInlandDutyTemplate;
    }

    // The rules, each run when its option changes.
    void DoMantieniIndipendente();
    void DoDisattivaCauzioni();
    void DoDisattivaAccisa();
    void DoAttivaSpeseBollo();
    void DoScaricaUnMisColliChanged();
    // The five in their order: a row prepared new or entered in edit mode shows the locks of
    // its flags.
    void ApplyRules();

protected:
    bool OnAttachData() override;
    bool OnInitDocument() override;
    bool OnPrepareAuxData() override;
    bool OnOkTransaction() override;

private:
    void FindLookupRecords();

    erp::HKLInventoryReasons* m_pDeliveryReason = nullptr;
    erp::HKLInventoryReasons* m_pReturnReason = nullptr;
    erp::HKLInventoryReasons* m_pOneWayReason = nullptr;
    erp::HKLInventoryReasons* m_pInventoryReason = nullptr;
    erp::HKLStorages* m_pEmptyStorage = nullptr;
    erp::HKLItemsByGoodType* m_pDepositItem = nullptr;
    erp::HKLItemsByGoodType* m_pReturnEmpty = nullptr;
    erp::HKLChartOfAccountsByAccountType* m_pOffsetStamps = nullptr;
    erp::HKLItemsByGoodType* m_pInlandDutyItem = nullptr;
    erp::HKLAccountingTemplatesByTaxSign* m_pInlandDutyTemplate = nullptr;
};

}  // namespace cratesforms
