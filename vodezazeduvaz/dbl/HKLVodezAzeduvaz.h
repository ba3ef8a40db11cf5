#pragma once
#include "qvserver/dbl/ContainerKind.h"
#include "tbgeneric/DataStr.h"
#include "tbges/HotKeyLink.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"

namespace cratestables {

// Purchase containers of one kind, of one supplier while a supplier is set; opens the host's
// item document.
class TB_EXPORT HKLVodezAzeduvaz : public HotKeyLink {
    DECLARE_DYNCREATE(HKLVodezAzeduvaz)
public:
    using SelectionVuotoType = hubtables::ContainerKind;
    using enum hubtables::ContainerKind;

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

    DataStr m_Supplier;
    SelectionVuotoType m_SelectionVuotoType = VUOTI_NO_BOM;
};

}  // namespace cratestables
