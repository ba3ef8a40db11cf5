#pragma once
// A purchase order: a header (supplier, date, number) and its lines (item, quantity, unit
// value, type of purchase). A new order takes the next id at its save and the application
// date. A line's amount is its quantity by its unit value.
#include "tbgenlib/WinDefs.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

class DBTPurchaseOrdDetails;
class DBTPurchaseOrder;
class HKLCustSupp;
class TPurchaseOrdDetails;
class TPurchaseOrder;

namespace purchase_order_ids {
constexpr UINT IDD_PURCHASE_ORDER = 10750;
constexpr UINT IDC_PO_ID = 10751, IDC_PO_NUMBER = 10752, IDC_PO_DATE = 10753,
               IDC_PO_SUPPLIER = 11381, IDC_PO_LINES = 10755, IDC_PO_TABS = 10756;
// Each line control is a grid column and its twin on the line's detail form.
constexpr UINT IDC_PO_LINE = 10760, IDC_PO_ITEM = 11591, IDC_PO_ITEM_DETAIL = 11590,
               IDC_PO_DESCRIPTION = 10761, IDC_PO_QTY = 10762, IDC_PO_UNIT_VALUE = 10763,
               IDC_PO_TYPE = 11365, IDC_PO_TYPE_DETAIL = 11402, IDC_PO_AMOUNT = 10764;
// The frame's recalculation of the lines, which libraries handle.
constexpr UINT IDC_PO_RECALCULATION = 35236;
}  // namespace purchase_order_ids

class DPurchaseOrder : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DPurchaseOrder)
public:
    DPurchaseOrder();
    ~DPurchaseOrder() override;

    TPurchaseOrder* GetOrderHeader() const;
    DBTPurchaseOrder* GetOrderDBT() const;
    DBTPurchaseOrdDetails* GetLinesDBT() const;
    HKLCustSupp* GetSupplierLink() const { return m_pSupplierLink; }
    void CalculateLine(TPurchaseOrdDetails& line);

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;

private:
    HKLCustSupp* m_pSupplierLink = nullptr;
};

}  // namespace erp
