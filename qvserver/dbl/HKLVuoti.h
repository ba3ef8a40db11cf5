/*
 * Declares a container lookup whose kind is state set by the caller and read by the query and link
 * overrides.
 */
#pragma once
#include "qvserver/dbl/ContainerKind.h"
#include "qvserver/dbl/TVuoti.h"
#include "tbges/HotKeyLink.h"

namespace hubtables {

// Containers of one kind; opens the host's item document.
class TB_EXPORT HKLVuoti : public HotKeyLink {
    DECLARE_DYNCREATE(HKLVuoti)
public:
    using SelectionVuotoType = ContainerKind;
    using enum ContainerKind;

    HKLVuoti();
    // Choose the kind before the query is defined: changing it between define and prepare could
    // leave P3 without a matching filter.
    void SetSelectionVuotoType(SelectionVuotoType kind) { m_SelectionVuotoType = kind; }
    SelectionVuotoType GetSelectionVuotoType() const { return m_SelectionVuotoType; }
    TVuoti* GetRecord() const;
    DataObj* GetDataObj() const override;
    void OnCallLink() override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;

private:
    // Applies until the caller picks another kind.
    SelectionVuotoType m_SelectionVuotoType = VUOTI_NO_BOM;
};

}  // namespace hubtables
