#pragma once
#include <string>

#include "erp/core/HostEnums.h"
#include "erp/sales/TSaleDoc.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// Sales documents of one type by number; opens the delivery notes. A customer and a
// document date narrow the search when set (an empty one does not filter).
class HKLSaleDoc : public HotKeyLink {
    DECLARE_DYNCREATE(HKLSaleDoc)
public:
    HKLSaleDoc();
    // A stored value of enumeration 52 (3407873 delivery notes).
    void SetDocumentType(const DataEnum& documentType) { m_DocumentType = documentType; }
    const DataEnum& GetDocumentType() const { return m_DocumentType; }
    void SetSelCustSupp(const DataStr& customer) { m_CustSupp = customer; }
    void SetDocDate(const DataDate& date) { m_DocDate = date; }

    TSaleDoc* GetRecord() const;
    DataObj* GetDataObj() const override;
    // The number, the date and the customer.
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;

private:
    DataEnum m_DocumentType{enums::SaleDocDeliveryNote};
    DataStr m_CustSupp;
    DataDate m_DocDate;
};

}  // namespace erp
