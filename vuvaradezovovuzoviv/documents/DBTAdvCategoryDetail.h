/*
 * Declares the buffered bands of a category, whose key comes from the master's record and whose
 * numbers follow their position in the buffer.
 */
#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"
#include "vuvaradezovovuzoviv/dbl/TAdvCategoryDetail.h"

namespace pactforms {

// The bands of a category, numbered by their position and read in that order.
class TB_EXPORT DBTAdvCategoryDetail : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTAdvCategoryDetail)
public:
    explicit DBTAdvCategoryDetail(CAbstractFormDoc* document);
    pacttables::TAdvCategoryDetail* GetBand(int row) const;
    // The record on whose fields the query and the grid columns are defined; it stands for the
    // layout of a band, while GetBand gives an actual row.
    pacttables::TAdvCategoryDetail* GetPrototype() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    // Also called by OnPrepareRow, so a new band has its category before it is saved.
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    void OnPrepareRow(int row, SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
};

}  // namespace pactforms
