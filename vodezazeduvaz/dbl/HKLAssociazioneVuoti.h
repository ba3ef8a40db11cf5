#pragma once
#include <vector>

#include "tbgeneric/DataStr.h"
#include "tbges/HotKeyLink.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"

namespace cratestables {

// Items associated with a container for a supplier and a unit of measure, pallets left out;
// opens the host's item document.
class TB_EXPORT HKLAssociazioneVuoti : public HotKeyLink {
    DECLARE_DYNCREATE(HKLAssociazioneVuoti)
public:
    HKLAssociazioneVuoti();
    // Takes one DataInt, of which nothing is kept.
    bool Customize(const DataObjArray& params) override;
    // An empty code lifts the filter.
    void SetSupplier(const DataStr& supplier) { m_Supplier = supplier; }
    void SetUoM(const DataStr& uom) { m_UoM = uom; }
    TAssociazioneVuotiAcq* GetRecord() const;
    std::string FormatComboItem(SqlRecord* record) override;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;

private:
    DataStr m_Supplier;
    DataStr m_UoM;
};

}  // namespace cratestables
