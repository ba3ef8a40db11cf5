/*
 * Declares the block of detail lines that DMaterialePubblicitario attaches under its header block,
 * whose record supplies the key and the copied fields.
 */
#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialDetail.h"

namespace pactforms {

// The lines of an advertising-material movement, numbered by their position, each with the
// header's customer and document.
class TB_EXPORT DBTAdvMaterialDetail : public DBTSlaveBuffered {
    // The runtime class is how DMaterialePubblicitario finds this block again.
    DECLARE_DYNAMIC(DBTAdvMaterialDetail)
public:
    explicit DBTAdvMaterialDetail(CAbstractFormDoc* document);
    pacttables::TAdvMaterialDetail* GetLine(int row) const;
    pacttables::TAdvMaterialDetail* GetPrototype() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPrepareAuxColumns(SqlRecord* record) override;
    // Returns the field to correct, or null when the row may be saved.
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    void OnPrepareRow(int row, SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    // Takes the index the deleted row had, now held by its successor.
    void OnAfterDeleteRow(int row) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
};

}  // namespace pactforms
