#pragma once
#include <memory>
#include <string>

#include "qvserver/dbl/TInternalSSCC.h"
#include "qvserver/dbl/TInternalSSCCDetail.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/HotKeyLink.h"

namespace hubtables {

// Lines of internal pallet labels of one item, with their label.
class TB_EXPORT HKLInternalSSCCDetail : public HotKeyLink {
    DECLARE_DYNCREATE(HKLInternalSSCCDetail)
public:
    // On the line's OpenDate: 0 opened, 1 not opened, any other value no condition.
    enum SelectionOpenType : int { OPENED_ONLY = 0, NOT_OPENED_ONLY = 1, OPEN_ANY = 2 };
    // On the label's ClosedDate: 0 closed, 1 not closed, any other value no condition.
    enum SelectionClosedType : int { CLOSED_ONLY = 0, NOT_CLOSED_ONLY = 1, CLOSED_ANY = 2 };

    HKLInternalSSCCDetail();
    ~HKLInternalSSCCDetail() override;

    // An empty item lists the lines without an item.
    void SetItem(const DataStr& item) { m_Item = item; }
    void SetLot(const DataStr& lot) { m_Lot = lot; }
    void SetSelectionOpenType(SelectionOpenType type) { m_SelectionOpenType = type; }
    SelectionOpenType GetSelectionOpenType() const { return m_SelectionOpenType; }
    void SetSelectionClosedType(SelectionClosedType type) { m_SelectionClosedType = type; }
    SelectionClosedType GetSelectionClosedType() const { return m_SelectionClosedType; }

    TInternalSSCCDetail* GetRecord() const;
    std::string FormatComboItem(SqlRecord* record) override;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;

private:
    std::unique_ptr<TInternalSSCC> m_pLabel;
    DataStr m_Item;
    DataStr m_Lot;
    SelectionOpenType m_SelectionOpenType = OPEN_ANY;
    SelectionClosedType m_SelectionClosedType = CLOSED_ANY;
};

}  // namespace hubtables
