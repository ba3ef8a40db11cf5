#pragma once
// The purchase empties grid's lines of a document: "QV_PurchaseEmptyMovDetail" keyed by the
// document's id and type as its grid gives them, numbered 1, 2, 3... without gaps.
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace cratestables {
class TGrigliaVuotiAcqDetail;
}

namespace cratespurchaseshooks {

class CDGrigliaVuotiAcq;

class TB_EXPORT DBTGrigliaVuotiAcqDetail : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTGrigliaVuotiAcqDetail)
public:
    explicit DBTGrigliaVuotiAcqDetail(CAbstractFormDoc* document);

    // The block's record: the prototype the grid's columns are bound to.
    cratestables::TGrigliaVuotiAcqDetail* GetGrigliaVuotiAcqDetail() const;
    // Null when there is no such row.
    cratestables::TGrigliaVuotiAcqDetail* GetGrigliaVuotiAcqDetail(int row) const;

    void EnumerateLines(int from);
    // The generated columns of automatic rows read-only, those of manual rows editable.
    void SetAutomaticReadOnly();

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;
    void OnDisableControlsForEdit() override;
    void OnDisableControlsForAddNew() override;

private:
    CDGrigliaVuotiAcq* GetGrid() const;
};

}  // namespace cratespurchaseshooks
