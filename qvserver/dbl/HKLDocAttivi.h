#pragma once
#include "qvserver/dbl/TActiveDoc.h"
#include "tbges/HotKeyLink.h"

namespace hubtables {

// Customers by their active-documents row; opens the host's customers document.
class TB_EXPORT HKLDocAttivi : public HotKeyLink {
    DECLARE_DYNCREATE(HKLDocAttivi)
public:
    HKLDocAttivi();
    TActiveDoc* GetRecord() const;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
};

}  // namespace hubtables
