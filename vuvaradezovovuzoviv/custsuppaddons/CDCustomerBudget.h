#pragma once
// "Budget di fine anno" on the customer: the customer's end-of-year budget rows of the current
// fiscal year, each a target on a scope of its sales (all, an item, a commodity category, a
// producer) and the rebate that reaching it earns.
#include <filesystem>

#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

class CParsedCtrl;
class HotKeyLink;

namespace erp {
class DCustomers;
class HKLCommodityCtg;
class HKLCompanyFiscalYears;
class HKLItems;
class HKLProducers;
}  // namespace erp
namespace pacttables {
class TCustomerBudget;
}

namespace pactpartieshooks {

class DBTCustomerBudget;

class TB_EXPORT CDCustomerBudget : public CClientDoc {
    DECLARE_DYNCREATE(CDCustomerBudget)
public:
    static constexpr const char* kAttachmentOutside =
        "Il nome del file Allegato deve essere un nome nella cartella degli allegati: ";

    CDCustomerBudget();

    bool OnAttachData() override;
    void Customize() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;
    bool OnOkDelete() override;

    int GetFiscalYear() const { return m_nFiscalYear; }
    erp::DCustomers* GetDocument() const { return m_pMasterDoc; }
    DBTCustomerBudget* GetBudgetDBT() const { return m_pDBT; }
    pacttables::TCustomerBudget* GetDBTCustomerBudgetRecord() const;

    erp::HKLCompanyFiscalYears* GetFiscalYearsLink() const { return m_pHKLFiscalYears; }
    erp::HKLItems* GetCodeItemsLink() const { return m_pHKLCodeItems; }
    erp::HKLItems* GetItemsLink() const { return m_pHKLItems; }
    // Stored by the grid as it builds its columns.
    void SetCodeCtrl(CParsedCtrl* control) { m_pCodeCtrl = control; }
    CParsedCtrl* GetCodeCtrl() const { return m_pCodeCtrl; }

    // The file a row's attachment names, in the company's attachments folder.
    static std::filesystem::path GetAttachmentPath(const pacttables::TCustomerBudget& row);

    void OnRigaBodyChanged();
    void PrepareCalcuCode();
    void DoCalculationTypeChanged();
    void DoCategoryChanged();
    void DoDiscountFormulaChanged();
    void DoBudgetTypeChanged();
    void ReattachHotLink(const pacttables::TCustomerBudget* row);
    void ManageReadOnlyCels(int row);
    // The user changed the rows: the customer has changes to save.
    void OnBudgetChanged();

private:
    // The lookup of the row's scope; null for all sales.
    HotKeyLink* GetScopeLink(const pacttables::TCustomerBudget& row) const;

    const int m_nFiscalYear;
    erp::DCustomers* m_pMasterDoc = nullptr;
    DBTCustomerBudget* m_pDBT = nullptr;
    CParsedCtrl* m_pCodeCtrl = nullptr;
    erp::HKLCompanyFiscalYears* m_pHKLFiscalYears = nullptr;
    erp::HKLCommodityCtg* m_pHKLCommodityCtg = nullptr;
    erp::HKLItems* m_pHKLCodeItems = nullptr;
    erp::HKLItems* m_pHKLItems = nullptr;
    erp::HKLProducers* m_pHKLProducers = nullptr;
};

}  // namespace pactpartieshooks
