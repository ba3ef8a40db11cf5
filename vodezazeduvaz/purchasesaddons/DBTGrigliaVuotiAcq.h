#pragma once
// The purchase empties grid's header of a document: one row of "QV_PurchaseEmptyMov" keyed by
// the document's id and type as its grid gives them, saved with every document.
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"

namespace cratestables {
class TGrigliaVuotiAcq;
}

namespace cratespurchaseshooks {

class CDGrigliaVuotiAcq;

class TB_EXPORT DBTGrigliaVuotiAcq : public DBTSlave {
    DECLARE_DYNAMIC(DBTGrigliaVuotiAcq)
public:
    explicit DBTGrigliaVuotiAcq(CAbstractFormDoc* document);
    cratestables::TGrigliaVuotiAcq* GetGrigliaVuotiAcq() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool IsEmptyData() override { return false; }

private:
    CDGrigliaVuotiAcq* GetGrid() const;
};

}  // namespace cratespurchaseshooks
