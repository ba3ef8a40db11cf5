#pragma once
#include <string>

#include "qvserver/dbl/TSupplierSSCC.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/HotKeyLink.h"

namespace hubtables {

// Supplier pallet labels, oldest first.
class TB_EXPORT HKLSupplierSSCC : public HotKeyLink {
    DECLARE_DYNCREATE(HKLSupplierSSCC)
public:
    // On OpenDate: 0 opened, 1 not opened, any other value no condition.
    enum SelectionOpenType : int { OPENED_ONLY = 0, NOT_OPENED_ONLY = 1, OPEN_ANY = 2 };
    // On ClosedDate: 0 closed, 1 not closed, any other value no condition.
    enum SelectionClosedType : int { CLOSED_ONLY = 0, NOT_CLOSED_ONLY = 1, CLOSED_ANY = 2 };

    HKLSupplierSSCC();

    void SetCustomer(const DataStr& customer) { m_Customer = customer; }
    // Restricts the list to the customer set with SetCustomer.
    void SetAllDelivered(const DataBool& restrict) { m_AllDelivered = restrict; }
    void SetSupplier(const DataStr& supplier) { m_Supplier = supplier; }
    void SetSelectionOpenType(SelectionOpenType type) { m_SelectionOpenType = type; }
    SelectionOpenType GetSelectionOpenType() const { return m_SelectionOpenType; }
    void SetSelectionClosedType(SelectionClosedType type) { m_SelectionClosedType = type; }
    SelectionClosedType GetSelectionClosedType() const { return m_SelectionClosedType; }

    TSupplierSSCC* GetRecord() const;
    std::string FormatComboItem(SqlRecord* record) override;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;

private:
    DataStr m_Customer;
    DataBool m_AllDelivered;
    DataStr m_Supplier;
    SelectionOpenType m_SelectionOpenType = OPEN_ANY;
    SelectionClosedType m_SelectionClosedType = CLOSED_ANY;
};

}  // namespace hubtables
