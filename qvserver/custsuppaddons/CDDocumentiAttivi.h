#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DCustomers;
class HKLChartOfAccountsByAccountType;
class HKLStorages;
}  // namespace erp
namespace haultables {
class HKLTurns;
}
namespace hubtables {
class TActiveDoc;
class TCustomerInfo;
}  // namespace hubtables

namespace hubpartieshooks {

class DBTActiveDoc;
class DBTCustomerInfo;

// The customer's active sales document kind, deposits, closing days, budget flags, sales
// channels and loading-plan data on a tab of the customer, and the branches' empties storage
// and closing days on the branches grid. A customer opened without a window carries none of it.
class TB_EXPORT CDDocumentiAttivi : public CClientDoc {
    DECLARE_DYNCREATE(CDDocumentiAttivi)
public:
    CDDocumentiAttivi();
    ~CDDocumentiAttivi() override;

    hubtables::TCustomerInfo* GetCustomerInfo() const;
    hubtables::TActiveDoc* GetActiveDoc() const;
    DBTActiveDoc* GetDBTActiveDoc() const { return m_pDBTActiveDoc; }
    DBTCustomerInfo* GetDBTCustomerInfo() const { return m_pDBTCustomerInfo; }
    erp::HKLChartOfAccountsByAccountType* GetAccountLink() const { return m_pHKLAccount; }
    haultables::HKLTurns* GetTurnLink() const { return m_pHKLTurns; }
    erp::HKLStorages* GetStorageLink() const { return m_pHKLStorages; }

    // No kind of document ticked.
    void ResetView();
    // The three kinds are one choice: ticking one unticks the others, and ticking the one
    // already chosen keeps it.
    void DocumentoBolla();
    void DocumentoFattAcc();
    void DocumentoRicFis();
    void OnDisableDepositChanged();
    // A level of the sales channel moves the levels below it to their first item.
    void OnMacroCanaleChanged();
    void OnCanaleChanged();

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    void Customize() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;

private:
    void ChooseDocument(DataBool hubtables::TActiveDoc::*kind);

    erp::DCustomers* m_pMasterDoc = nullptr;
    DBTActiveDoc* m_pDBTActiveDoc = nullptr;
    DBTCustomerInfo* m_pDBTCustomerInfo = nullptr;
    erp::HKLChartOfAccountsByAccountType* m_pHKLAccount = nullptr;
    haultables::HKLTurns* m_pHKLTurns = nullptr;
    erp::HKLStorages* m_pHKLStorages = nullptr;
};

}  // namespace hubpartieshooks
