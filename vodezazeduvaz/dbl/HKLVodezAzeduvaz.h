#pragma once
#include "tbgeneric/DataStr.h"
#include "tbges/HotKeyLink.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"

namespace cratestables {

// Purchase containers of one kind, of one supplier while a supplier is set; opens the host's
// item document.
class TB_EXPORT HKLVodezAzeduvaz : public HotKeyLink {
    DECLARE_DYNCREATE(HKLVodezAzeduvaz)
public:
    // Any other value lists containers of every kind.
    enum SelectionVuotoType : int {
        VUOTI_NO_BOM = 0,      // IsBOM false
        VUOTI_BOM = 1,         // IsBOM true
        VUOTI_PALLET = 2,      // IsPallet true
        VUOTI_DEPOSIT = 3,     // IsDeposit true
        VUOTI_RETURNABLE = 4,  // IsOneWay false
    };

    HKLVodezAzeduvaz();
    // An empty code lifts the filter.
    void SetSupplier(const DataStr& supplier) { m_Supplier = supplier; }
    void SetSelectionVuotoType(SelectionVuotoType kind) { m_SelectionVuotoType = kind; }
    SelectionVuotoType GetSelectionVuotoType() const { return m_SelectionVuotoType; }
    TAnagraficaVuotiAcq* GetRecord() const;
    void OnCallLink() override;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;

private:
    void DefineItemsVuotoType();
    void PrepareItemsVuotoType();
    // The flag the kind filters on, null when it filters on none.
    DataBool* KindColumn() const;

    DataStr m_Supplier;
    SelectionVuotoType m_SelectionVuotoType = VUOTI_NO_BOM;
};

}  // namespace cratestables
