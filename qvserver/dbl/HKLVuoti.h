#pragma once
#include "qvserver/dbl/TVuoti.h"
#include "tbges/HotKeyLink.h"

namespace hubtables {

// Containers of one kind; opens the host's item document.
class TB_EXPORT HKLVuoti : public HotKeyLink {
    DECLARE_DYNCREATE(HKLVuoti)
public:
    // Any other value lists every container, like VUOTI_ALL.
    enum SelectionVuotoType : int {
        VUOTI_NO_BOM = 0,      // IsBOM false
        VUOTI_BOM = 1,         // IsBOM true
        VUOTI_PALLET = 2,      // IsPallet true
        VUOTI_DEPOSIT = 3,     // IsDeposit true
        VUOTI_RETURNABLE = 4,  // IsOneWay false
        VUOTI_ALL = 5,
    };

    HKLVuoti();
    void SetSelectionVuotoType(SelectionVuotoType kind) { m_SelectionVuotoType = kind; }
    SelectionVuotoType GetSelectionVuotoType() const { return m_SelectionVuotoType; }
    TVuoti* GetRecord() const;
    DataObj* GetDataObj() const override;
    void OnCallLink() override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;

private:
    // The flag the kind filters on, null when it filters on none.
    DataBool* KindColumn() const;

    SelectionVuotoType m_SelectionVuotoType = VUOTI_NO_BOM;
};

}  // namespace hubtables
