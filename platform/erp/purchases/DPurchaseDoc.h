#pragma once
// The purchase documents: a header (supplier, date, number) and its lines (item, quantity,
// unit value, type of purchase). Each kind fixes its document type; a new document takes the
// next id at its save and the application date. A line's amount is its quantity by its unit
// value; the named event "OnCalculateCustomAccisa" fired with a line asks for its values
// again, as a change of the line does.
#include <memory>

#include "erp/purchases/ADMPurchaseDocObj.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

class DBTPurchaseDoc;
class DBTPurchaseDocDetail;
class HKLCustSupp;

namespace purchases_ids {
constexpr UINT IDD_PURCHASE_DOC = 10700;
constexpr UINT IDC_PD_ID = 10701, IDC_PD_DOCNO = 10702, IDC_PD_DATE = 10703,
               IDC_PD_SUPPLIER = 10704, IDC_PD_LINES = 10705;
// The document's reason: libraries rely on this id.
constexpr UINT IDC_PD_REASON = 12624;
constexpr UINT IDC_PD_LINE = 10710, IDC_PD_ITEM = 10711, IDC_PD_QTY = 10712,
               IDC_PD_UNIT_VALUE = 10713, IDC_PD_TYPE = 10714, IDC_PD_AMOUNT = 10715;
// The frame's recalculation of the lines, which libraries handle.
constexpr UINT IDC_PD_RECALCULATION = 35236;
}  // namespace purchases_ids

class DPurchaseDoc : public CAbstractFormDoc, public ADMPurchaseDocObj {
    DECLARE_DYNAMIC(DPurchaseDoc)
public:
    ~DPurchaseDoc() override;

    CAbstractFormDoc* GetDocument() const override { return const_cast<DPurchaseDoc*>(this); }
    TPurchaseDoc* GetHeader() const override;
    TPurchaseDocDetail* AddaLine() override;
    DBTSlaveBuffered* GetDBTDetail() const override;

    DBTPurchaseDoc* GetPurchaseDocDBT() const;
    DBTPurchaseDocDetail* GetLinesDBT() const;
    HKLCustSupp* GetSupplierLink() const { return m_pSupplierLink; }
    // The stored value of the document type (enumeration 150) of this kind of document.
    virtual DWORD GetDocumentType() const = 0;
    // The line's amount from its quantity and unit value.
    void CalculateLine(TPurchaseDocDetail& line);

protected:
    DPurchaseDoc();
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;

private:
    HKLCustSupp* m_pSupplierLink = nullptr;
};

}  // namespace erp
