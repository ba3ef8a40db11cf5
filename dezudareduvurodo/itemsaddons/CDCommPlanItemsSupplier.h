#pragma once
// The commercial plan on the item-supplier document: three tabs with the invoice,
// administrative and commercial discount lines the supplier grants on the item in the current
// fiscal year, a view of last year's lines of one kind that can be copied into this year's,
// and the item's last net-net cost from the supplier, read-only, on the last-operation tab.
#include <memory>
#include <string>

#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

class CAbstractFormView;

namespace erp {
class DItemsSuppliers;
}

namespace tradeitemshooks {

class DBTItemPlanLines;
class DBTItemSuppAdminDiscounts;
class DBTItemSuppCommDiscounts;
class DBTItemSuppDiscounts;
class DBTItemSuppPrecedente;

class TB_EXPORT CDCommPlanItemsSupplier : public CClientDoc {
    DECLARE_DYNCREATE(CDCommPlanItemsSupplier)
public:
    // The captions of the previous-year view: each names the kind it shows and copies.
    static constexpr const char* kInvoiceCaption = "Scontistica in Fattura";
    static constexpr const char* kAdminCaption = "Scontistica Amministrativa";
    static constexpr const char* kCommercialCaption = "Scontistica Commerciale";
    static constexpr const char* kNothingToCopy =
        "L'anno precedente non ha scontistica da copiare: il piano resta com'era.";

    CDCommPlanItemsSupplier();
    ~CDCommPlanItemsSupplier() override;

    int GetPlanYear() const { return m_nPlanYear; }
    int GetPreviousYear() const { return m_nPreviousYear; }
    DBTItemSuppDiscounts* GetInvoiceDBT() const { return m_pInvoice; }
    DBTItemSuppAdminDiscounts* GetAdminDBT() const { return m_pAdmin; }
    DBTItemSuppCommDiscounts* GetCommercialDBT() const { return m_pCommercial; }
    DBTItemSuppPrecedente* GetPrecedenteDBT() const { return m_pPrecedente.get(); }
    const std::string& GetPreviousCaption() const { return m_PreviousCaption; }
    DataStr& GetLastCostLabel() { return m_LastCostLabel; }

    bool OnAttachData() override;
    void Customize() override;
    void OnBuildDataControlLinks(CAbstractFormView* view) override;
    void OnBuildDataControlLinks(CTabDialog* tabDialog) override;
    void OnDisableControlsAlways() override;
    bool OnOkDelete() override;

    void LoadInvoiceDiscountFromItem();
    void LoadAdminDiscountFromItem();
    void LoadCommercialDiscountFromItem();
    CAbstractFormView* GetCurrentView() const;
    void ResetCurrView() { m_pCurrentView = nullptr; }

    void OnFiscalYearSuppChanged();
    void OnFiscalYearAdminChanged();
    void OnFiscalYearCommChanged();
    void OnUpdateDiscount();

private:
    void LoadPrevious(const CRuntimeClass* linesClass);
    void OpenPrevious(const char* caption, const CRuntimeClass* linesClass);
    DBTItemPlanLines* TargetOfCaption() const;

    erp::DItemsSuppliers* m_pMasterDoc = nullptr;
    DBTItemSuppDiscounts* m_pInvoice = nullptr;
    DBTItemSuppAdminDiscounts* m_pAdmin = nullptr;
    DBTItemSuppCommDiscounts* m_pCommercial = nullptr;
    // Never attached to the document, so never saved with it.
    std::unique_ptr<DBTItemSuppPrecedente> m_pPrecedente;
    const int m_nPlanYear;
    const int m_nPreviousYear;
    DataStr m_LastCostLabel{"Ultimo Costo netto-netto"};
    std::string m_PreviousCaption;
    CAbstractFormView* m_pCurrentView = nullptr;
};

}  // namespace tradeitemshooks
