#pragma once
// The empties grid's rows of a document: "QV_SaleEmptyMovDetail" keyed by the document's id
// and type as the grid gives them, numbered 1, 2, 3... without gaps, in Line order.
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {
class TSaleDoc;
}
namespace hubtables {
class TGrigliaVuotiDetail;
}

namespace hubparts {

class CDGrigliaVuoti;

class TB_EXPORT DBTRigheVuoti : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTRigheVuoti)
public:
    DBTRigheVuoti(const CRuntimeClass* recordClass, CAbstractFormDoc* document);

    // The block's record: the prototype the grid's columns are bound to. Rows are
    // GetDetailVuoti(nRow); the row the user is on is GetCurrentRow().
    hubtables::TGrigliaVuotiDetail* GetDetailVuoti() const;
    // Null when there is no such row.
    hubtables::TGrigliaVuotiDetail* GetDetailVuoti(int nRow) const;
    // Null when the master is not a sales document's header (orders, quotations).
    erp::TSaleDoc* GetHeaderDocVendita() const;

    void EnumerateLines(int nFrom);
    // The generated columns of automatic rows read-only, those of manual rows editable.
    void SetAutomaticReadOnly();

    // A row that counts containers names its container: one without could never be posted.
    bool PrepareData(bool newRecord) override;

protected:
    void OnDisableControlsForEdit() override;
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnDisableControlsForAddNew() override;
    void OnDisableControlsAlways() override;
    DataObj* OnCheckPrimaryKey(int nRow, SqlRecord* record) override;
    void OnPreparePrimaryKey(int nRow, SqlRecord* record) override;
    void OnPrepareAuxColumns(SqlRecord*) override {}
    void OnAfterInsertRow(int nRow, SqlRecord* record) override;
    void OnAfterDeleteRow(int nRow) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;

private:
    // The document's empties grid; null when it has none (nothing is then read or keyed).
    CDGrigliaVuoti* GetGrid() const;
};

}  // namespace hubparts
