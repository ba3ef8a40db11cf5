#pragma once
#include <memory>
#include <string>

#include "qvserver/dbl/TSupplierSSCC.h"
#include "qvserver/dbl/TSupplierSSCCDetail.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/HotKeyLink.h"

namespace hubtables {

// Open lines of supplier pallet labels of one item, with their label.
class TB_EXPORT HKLSupplierSSCCDetail : public HotKeyLink {
    DECLARE_DYNCREATE(HKLSupplierSSCCDetail)
public:
    // On the line's OpenDate: 0 opened, 1 not opened, any other value no condition.
    enum SelectionOpenType : int { OPENED_ONLY = 0, NOT_OPENED_ONLY = 1, OPEN_ANY = 2 };
    // On the label's ClosedDate: 0 closed, 1 not closed, any other value no condition.
    enum SelectionClosedType : int { CLOSED_ONLY = 0, NOT_CLOSED_ONLY = 1, CLOSED_ANY = 2 };

    HKLSupplierSSCCDetail();
    ~HKLSupplierSSCCDetail() override;

    // An empty item lists the lines without an item.
    void SetItem(const DataStr& item) { m_Item = item; }
    void SetLot(const DataStr& lot) { m_Lot = lot; }
    void SetSupplier(const DataStr& supplier) { m_Supplier = supplier; }
    void SetSelectionOpenType(SelectionOpenType type) { m_SelectionOpenType = type; }
    SelectionOpenType GetSelectionOpenType() const { return m_SelectionOpenType; }
    void SetSelectionClosedType(SelectionClosedType type) { m_SelectionClosedType = type; }
    SelectionClosedType GetSelectionClosedType() const { return m_SelectionClosedType; }

    TSupplierSSCCDetail* GetRecord() const;
    std::string FormatComboItem(SqlRecord* record) override;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;

private:
    std::unique_ptr<TSupplierSSCC> m_pLabel;
    DataStr m_Item;
    DataStr m_Lot;
    DataStr m_Supplier;
    SelectionOpenType m_SelectionOpenType = OPEN_ANY;
    SelectionClosedType m_SelectionClosedType = CLOSED_ANY;
};

}  // namespace hubtables
