#pragma once
#include <string>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/HotKeyLink.h"

namespace hubtables {

// The label lookups of both families: labels by code, oldest first, of one customer when asked,
// with selections on their open and closed dates.
class TB_EXPORT SSCCLabelLookup : public HotKeyLink {
    DECLARE_DYNAMIC(SSCCLabelLookup)
public:
    // On OpenDate: 0 opened, 1 not opened, any other value no condition.
    enum SelectionOpenType : int { OPENED_ONLY = 0, NOT_OPENED_ONLY = 1, OPEN_ANY = 2 };
    // On ClosedDate: 0 closed, 1 not closed, any other value no condition.
    enum SelectionClosedType : int { CLOSED_ONLY = 0, NOT_CLOSED_ONLY = 1, CLOSED_ANY = 2 };

    void SetCustomer(const DataStr& customer) { m_Customer = customer; }
    // Restricts the list to the customer set with SetCustomer.
    void SetAllDelivered(const DataBool& restrict) { m_AllDelivered = restrict; }
    void SetSelectionOpenType(SelectionOpenType type) { m_SelectionOpenType = type; }
    SelectionOpenType GetSelectionOpenType() const { return m_SelectionOpenType; }
    void SetSelectionClosedType(SelectionClosedType type) { m_SelectionClosedType = type; }
    SelectionClosedType GetSelectionClosedType() const { return m_SelectionClosedType; }

protected:
    // The columns of the family's label record.
    struct Columns {
        DataStr& code;
        DataStr& customer;
        DataDate& creationDate;
        DataDate& openDate;
        DataDate& closedDate;
        DataStr* supplier;  // the supplier family only
    };

    SSCCLabelLookup(const CRuntimeClass* recordClass, const std::string& documentNamespace);
    virtual Columns GetColumns() const = 0;
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
    static std::string FormatLabel(const DataStr& code, const DataDate& creationDate);

    // Filters on the supplier column while not empty; the supplier family sets it.
    DataStr m_Supplier;

private:
    DataStr m_Customer;
    DataBool m_AllDelivered;
    SelectionOpenType m_SelectionOpenType = OPEN_ANY;
    SelectionClosedType m_SelectionClosedType = CLOSED_ANY;
};

}  // namespace hubtables
