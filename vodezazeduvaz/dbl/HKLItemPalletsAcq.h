#pragma once
#include <vector>

#include "tbgeneric/DataStr.h"
#include "tbges/HotKeyLink.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"

namespace cratestables {

// The pallet units of measure of an item bought from a supplier; of every item and supplier
// while they are not set. Each unit is listed once.
class TB_EXPORT HKLItemPalletsAcq : public HotKeyLink {
    DECLARE_DYNCREATE(HKLItemPalletsAcq)
public:
    HKLItemPalletsAcq();
    // Takes one DataInt, of which nothing is kept.
    bool Customize(const DataObjArray& params) override;
    // An empty code lifts the filter.
    void SetItem(const DataStr& item) { m_Item = item; }
    void SetSupplier(const DataStr& supplier) { m_Supplier = supplier; }
    TAssociazioneVuotiAcq* GetRecord() const;
    std::string FormatComboItem(SqlRecord* record) override;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;

private:
    DataStr m_Item;
    DataStr m_Supplier;
};

}  // namespace cratestables
