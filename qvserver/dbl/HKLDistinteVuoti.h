/*
 * Declares the typed lookup on TDistinteVuoti; combo items keep the inherited formatting, as
 * FormatComboItem is not overridden.
 */
#pragma once
#include "qvserver/dbl/TDistinteVuoti.h"
#include "tbges/HotKeyLink.h"

namespace hubtables {

// Container bills; opens the bills document.
class TB_EXPORT HKLDistinteVuoti : public HotKeyLink {
    DECLARE_DYNCREATE(HKLDistinteVuoti)
public:
    HKLDistinteVuoti();
    TDistinteVuoti* GetRecord() const;
    // Gives the address of the record's EmptyBOM, or null without a record.
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
};

}  // namespace hubtables
