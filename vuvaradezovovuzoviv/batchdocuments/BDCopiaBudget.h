#pragma once
// "CopiaBudget": the customers' yearly budget rows carried from one fiscal year into the next.
// The run lists the customers of a selection with rows in the old year and none in the new;
// the button copies the ticked ones, rows and thresholds without the year's totals.
#include <memory>
#include <string>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {
class HKLCompanyFiscalYears;
class HKLCustomerCtg;
class HKLCustSupp;
class HKLSalesPeople;
}  // namespace erp

namespace pactbatches {

class DBTCopiaBudget;

class TB_EXPORT BDCopiaBudget : public CAbstractFormDoc {
    DECLARE_DYNCREATE(BDCopiaBudget)
public:
    BDCopiaBudget();
    ~BDCopiaBudget() override;

    DataInt OldFiscalYear;
    DataInt NewFiscalYear;
    DataBool AllCustomer{true};
    DataBool CustomerSel;
    DataStr FromSupp;
    DataStr ToSupp;
    DataBool AllAgente{true};
    DataBool AgenteSel;
    DataStr FromAgente;
    DataStr ToAgente;
    DataBool AllCategoria{true};
    DataBool CategoriaSel;
    DataStr FromCategoria;
    DataStr ToCategoria;

    DBTCopiaBudget* GetList() const { return m_pList.get(); }
    erp::HKLCustSupp* GetHKLFromSupp() const { return m_pHKLFromSupp; }
    erp::HKLCustSupp* GetHKLToSupp() const { return m_pHKLToSupp; }
    erp::HKLSalesPeople* GetHKLFromAgente() const { return m_pHKLFromAgente; }
    erp::HKLSalesPeople* GetHKLToAgente() const { return m_pHKLToAgente; }
    erp::HKLCompanyFiscalYears* GetHKLOldYear() const { return m_pHKLOldYear; }
    erp::HKLCompanyFiscalYears* GetHKLNewYear() const { return m_pHKLNewYear; }
    erp::HKLCustomerCtg* GetHKLFromCategoria() const { return m_pHKLFromCategoria; }
    erp::HKLCustomerCtg* GetHKLToCategoria() const { return m_pHKLToCategoria; }

    void DisableControlsForBatch();
    void OnCopiaBudget();
    void OnSelectDeselect();
    // The select/deselect button shows its second image while every row is ticked.
    void SetBitmapSelDesel();

protected:
    bool OnAttachData() override;
    void OnBatchExecute() override;

private:
    void OnRangeChanged(DataBool& all, const DataBool& selected, DataStr& from, DataStr& to);
    void OnFromChanged(const DataStr& from, DataStr& to, HotKeyLink* toLookup);
    bool HasRows(const std::string& customer, const DataInt& fiscalYear);
    // The customer's rows of the old year, in the new; false when it had rows there already,
    // or has none left in the old.
    bool CopyCustomerBudget(const std::string& customer);
    void Error(const std::string& text);
    void ShowMessages();

    std::unique_ptr<DBTCopiaBudget> m_pList;
    erp::HKLCustSupp* m_pHKLFromSupp = nullptr;
    erp::HKLCustSupp* m_pHKLToSupp = nullptr;
    erp::HKLSalesPeople* m_pHKLFromAgente = nullptr;
    erp::HKLSalesPeople* m_pHKLToAgente = nullptr;
    erp::HKLCompanyFiscalYears* m_pHKLOldYear = nullptr;
    erp::HKLCompanyFiscalYears* m_pHKLNewYear = nullptr;
    erp::HKLCustomerCtg* m_pHKLFromCategoria = nullptr;
    erp::HKLCustomerCtg* m_pHKLToCategoria = nullptr;
    bool m_bSelectAll = false;
};

}  // namespace pactbatches
