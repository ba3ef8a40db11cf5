#pragma once
// The excise lines of a purchase document: "QV_InlandDutyDoc" keyed by the document's id and
// type, in line order.
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace cratestables {
class TAccisaDocumenti;
}

namespace cratespurchaseshooks {

class TB_EXPORT DBTAccisaDocumenti : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTAccisaDocumenti)
public:
    explicit DBTAccisaDocumenti(CAbstractFormDoc* document);
    // Null when there is no such row.
    cratestables::TAccisaDocumenti* GetAccisa(int row) const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    DataObj* OnCheckPrimaryKey(int, SqlRecord*) override { return nullptr; }
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
    void OnDisableControlsForEdit() override {}
    void OnDisableControlsForAddNew() override {}
};

}  // namespace cratespurchaseshooks
