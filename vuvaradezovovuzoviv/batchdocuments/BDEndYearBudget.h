#pragma once
// "EndYearBudget": the wizard that works out which yearly budget rows the customers of a
// selection reached in a fiscal year and what each earns, and turns the chosen ones into one
// credit note per customer, recorded so that the customer's year is closed.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/RowsAsRead.h"

namespace erp {
class ConversionsUoM;
class HKLAccountingTemplatesByTaxSign;
class HKLCompanyFiscalYears;
class HKLCustSupp;
class HKLItemsByGoodType;
class HKLPaymentTerms;
class TSaleDoc;
class TSaleDocDetail;
}  // namespace erp
namespace hubtables {
class TCalicoreDefault;
class TSaleDocDetailAddOn;
}  // namespace hubtables
namespace pacttables {
class TCustomerBudget;
}

namespace pactbatches {

class DBTEndYearBudget;
class TEndYearBudget;

// The sales of one scope of a customer's budget rows: all goods, one item, one commodity
// category or one producer.
struct BudgetArrayElem {
    DataEnum calculationType;
    DataStr code;
    double totQuantity = 0;
    double totValue = 0;
};

// What one customer's credit note amounts to.
struct CustomerBudgetArrayElem {
    std::string customer;
    double amount = 0;
};

class TB_EXPORT BDEndYearBudget : public CAbstractFormDoc {
    DECLARE_DYNCREATE(BDEndYearBudget)
public:
    BDEndYearBudget();
    ~BDEndYearBudget() override;

    // Selections.
    DataInt year;
    DataDate StartDate;
    DataDate Endingdate;
    DataBool AllCustomer{true};
    DataBool CustomerSel;
    DataStr FromCustomer;
    DataStr ToCustomer;
    DataBool NoAccisa;
    DataBool ScontoFinale;
    // The credit notes.
    DataBool Printer;
    DataBool GeneraDoc;
    DataStr Item;
    DataStr PymtTerm;
    DataStr Template;

    DBTEndYearBudget* GetList() const { return m_pList.get(); }
    erp::HKLCustSupp* GetHKLFromCustomer() const { return m_pHKLFrom; }
    erp::HKLCustSupp* GetHKLToCustomer() const { return m_pHKLTo; }
    erp::HKLItemsByGoodType* GetHKLItem() const { return m_pHKLItem; }
    erp::HKLPaymentTerms* GetHKLPymtTerm() const { return m_pHKLPymtTerm; }
    erp::HKLCompanyFiscalYears* GetHKLYear() const { return m_pHKLYear; }
    erp::HKLAccountingTemplatesByTaxSign* GetHKLTemplate() const { return m_pHKLTemplate.get(); }

    // The credit notes' item, payment term and template from the parameters, when stored.
    void ReadDefaults();
    // The reached rows of the selection, listed, with their totals stored; false when the
    // selection is refused or nothing could be stored.
    bool CalcolaBudget();
    // One credit note per customer with chosen rows, each recorded; all or none.
    bool EseguiDocumento();
    // The last page's work: the credit notes when asked for, once.
    bool Esegui();
    bool IsEseguito() const { return m_bEseguito; }
    const std::vector<BudgetArrayElem>& GetScopes() const { return m_Scopes; }

    void OnYearChanged();
    void OnCustomerSelChanged();
    void OnFromCustomerChanged();
    void OnSelezionaDeseleziona();
    // The select/deselect button shows its second image while every row is selected.
    void SetBitmapSelDesel();

protected:
    bool OnAttachData() override;
    bool OnInitDocument() override;
    void OnBatchExecute() override;

private:
    struct Customer;
    struct Queries;
    // What the computation needs of an item.
    struct ItemFacts {
        bool counted = false;
        std::string commodityCtg;
        std::string producer;
        // The item's units: a line's quantity is counted in the base unit, whatever unit the
        // line was typed in (the budget's thresholds name no unit).
        std::shared_ptr<const erp::ConversionsUoM> units;
    };
    const ItemFacts& FactsOf(const std::string& code);
    double BaseQuantity(const erp::TSaleDocDetail& line, const ItemFacts& item);
    bool CheckSelections();
    void Refuse(const std::string& text);
    bool CheckCreditNoteDefaults();
    std::vector<Customer> EseguiQueryClientiBudget();
    void CaricaAmbiti(const std::string& customer);
    void AccumulaDocumenti(const std::string& customer);
    double LineValue(const erp::TSaleDocDetail& line) const;
    static bool HasAccessoryCosts(const hubtables::TSaleDocDetailAddOn& extra);
    void AccumulaRiga(const erp::TSaleDocDetail& line, const ItemFacts& item, double value);
    void VerificaSoglie(const Customer& customer);
    void CalcolaRigaBudget(const Customer& customer, const BudgetArrayElem& scope,
                           pacttables::TCustomerBudget& row);
    std::vector<CustomerBudgetArrayElem> AccumulaClienti();
    // Keeps what the computation read of each listed customer as it is stored now: the budget
    // rows of the year (with the totals just written), the credit-note record, the extra data,
    // and the documents of the period with their lines.
    void ReadListedCustomers();
    // Inside the credit notes' transaction: whether every chosen customer is stored as it was
    // computed; names the first that is not in the messages.
    bool ChosenCustomersAsRead();
    // `later`: not the run's first credit note.
    bool CreditNote(const CustomerBudgetArrayElem& element, bool later, std::string& failure);

    std::unique_ptr<DBTEndYearBudget> m_pList;
    std::unique_ptr<hubtables::TCalicoreDefault> m_pDefaults;
    std::vector<BudgetArrayElem> m_Scopes;
    std::map<std::string, ItemFacts> m_Items;
    std::unique_ptr<Queries> m_pQueries;
    // The rows the computation read of the listed customers, one reading a table.
    std::vector<RowsAsRead> m_CustomersRead;
    erp::HKLCustSupp* m_pHKLFrom = nullptr;
    erp::HKLCustSupp* m_pHKLTo = nullptr;
    erp::HKLItemsByGoodType* m_pHKLItem = nullptr;
    erp::HKLPaymentTerms* m_pHKLPymtTerm = nullptr;
    erp::HKLCompanyFiscalYears* m_pHKLYear = nullptr;
    std::unique_ptr<erp::HKLAccountingTemplatesByTaxSign> m_pHKLTemplate;
    bool m_bSelectAll = false;
    bool m_bEseguito = false;
};

}  // namespace pactbatches
