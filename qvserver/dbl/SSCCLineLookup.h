#pragma once
#include <string>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/HotKeyLink.h"

namespace hubtables {

// The label-line lookups of both families: lines of one item, with their label, oldest label
// first, with selections on the label's closed date and the line's open date.
class TB_EXPORT SSCCLineLookup : public HotKeyLink {
    DECLARE_DYNAMIC(SSCCLineLookup)
public:
    // On the line's OpenDate: 0 opened, 1 not opened, any other value no condition.
    enum SelectionOpenType : int { OPENED_ONLY = 0, NOT_OPENED_ONLY = 1, OPEN_ANY = 2 };
    // On the label's ClosedDate: 0 closed, 1 not closed, any other value no condition.
    enum SelectionClosedType : int { CLOSED_ONLY = 0, NOT_CLOSED_ONLY = 1, CLOSED_ANY = 2 };

    // An empty item lists the lines without an item.
    void SetItem(const DataStr& item) { m_Item = item; }
    void SetLot(const DataStr& lot) { m_Lot = lot; }
    void SetSelectionOpenType(SelectionOpenType type) { m_SelectionOpenType = type; }
    SelectionOpenType GetSelectionOpenType() const { return m_SelectionOpenType; }
    void SetSelectionClosedType(SelectionClosedType type) { m_SelectionClosedType = type; }
    SelectionClosedType GetSelectionClosedType() const { return m_SelectionClosedType; }

protected:
    // The columns of the family's line record and of the label record joined to it.
    struct Columns {
        DataStr& code;
        DataStr& item;
        DataStr& lot;
        DataDate& openDate;
        DataBool& closed;
        SqlRecord& label;
        DataStr& labelCode;
        DataDate& labelCreationDate;
        DataDate& labelClosedDate;
        DataStr* labelSupplier;  // the supplier family only
    };

    // `openLinesOnly`: closed lines are never listed.
    SSCCLineLookup(const CRuntimeClass* recordClass, const std::string& documentNamespace,
                   bool openLinesOnly);
    virtual Columns GetColumns() const = 0;
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
    static std::string FormatLine(const DataStr& code, const DataStr& lot, const DataQty& qty,
                                  const DataQty& issueQty);

    // Filters on the label's supplier while not empty; the supplier family sets it.
    DataStr m_Supplier;

private:
    const bool m_bOpenLinesOnly;
    DataStr m_Item;
    DataStr m_Lot;
    SelectionOpenType m_SelectionOpenType = OPEN_ANY;
    SelectionClosedType m_SelectionClosedType = CLOSED_ANY;
};

}  // namespace hubtables
