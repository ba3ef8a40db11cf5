#pragma once
// "Piano Commerciale" on the supplier: how the supplier settles administrative discounts, its
// own commercial discount lines of the current fiscal year, and a view of last year's lines
// that can be copied into this year's plan.
#include <memory>

#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

class CAbstractFormView;

namespace erp {
class DSuppliers;
}

namespace tradepartieshooks {

class DBTSuppCommDiscounts;
class DBTSuppCommPlan;
class DBTSuppPrecedente;

class TB_EXPORT CDCommPlanSuppliers : public CClientDoc {
    DECLARE_DYNCREATE(CDCommPlanSuppliers)
public:
    static constexpr const char* kNothingToCopy =
        "L'anno precedente non ha scontistica da copiare: il piano resta com'era.";

    CDCommPlanSuppliers();
    ~CDCommPlanSuppliers() override;

    int GetPlanYear() const { return m_nPlanYear; }
    int GetPreviousYear() const { return m_nPreviousYear; }
    DBTSuppCommDiscounts* GetCommDiscountsDBT() const { return m_pCommDiscounts; }
    DBTSuppCommPlan* GetSuppCommPlanDBT() const { return m_pSuppCommPlan; }
    DBTSuppPrecedente* GetPrecedenteDBT() const { return m_pPrecedente.get(); }

    bool OnAttachData() override;
    void Customize() override;
    bool OnOkDelete() override;

    void LoadCommercialDiscountFromSupplier();
    // The open previous-year view, null when there is none.
    CAbstractFormView* GetCurrentView() const;
    void ResetCurrView() { m_pCurrentView = nullptr; }

    void OnFiscalYearChanged();
    void OnUpdateDiscount();

private:
    erp::DSuppliers* m_pMasterDoc = nullptr;
    DBTSuppCommDiscounts* m_pCommDiscounts = nullptr;
    DBTSuppCommPlan* m_pSuppCommPlan = nullptr;
    // Never attached to the document, so never saved with it.
    std::unique_ptr<DBTSuppPrecedente> m_pPrecedente;
    const int m_nPlanYear;
    const int m_nPreviousYear;
    CAbstractFormView* m_pCurrentView = nullptr;
};

}  // namespace tradepartieshooks
