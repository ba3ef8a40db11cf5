#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"

namespace erp {
class TItemSuppliers;
}

namespace cratesitemshooks {

// The empties that come with the item from the supplier, one per unit of measure: a row
// needs its empty, and a unit is associated once.
class TB_EXPORT DBTAssociazioneVuotiAcq : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTAssociazioneVuotiAcq)
public:
    explicit DBTAssociazioneVuotiAcq(CAbstractFormDoc* document);
    cratestables::TAssociazioneVuotiAcq* GetAssociazioneVuoti() const;
    cratestables::TAssociazioneVuotiAcq* GetAssociazioneVuoti(int row) const;
    erp::TItemSuppliers* GetItemSuppliers() const;

protected:
    void OnDisableControlsForEdit() override {}
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnDisableControlsForAddNew() override {}
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    void OnPrepareRow(int row, SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
};

}  // namespace cratesitemshooks
