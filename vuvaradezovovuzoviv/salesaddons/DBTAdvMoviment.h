#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"
#include "vuvaradezovovuzoviv/dbl/TAdvDocument.h"

namespace erp {
class TSaleDoc;
}

namespace pactsaleshooks {

// A sales document's link to its advertising movement ("PubblicitaClient"): written with
// every save of the document, also before any movement exists.
class TB_EXPORT DBTAdvMoviment : public DBTSlave {
    DECLARE_DYNAMIC(DBTAdvMoviment)
public:
    explicit DBTAdvMoviment(CAbstractFormDoc* document);
    pacttables::TAdvDocument* GetLink() const;
    erp::TSaleDoc* GetHeader() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override { return true; }
    bool IsEmptyData() override { return false; }
};

}  // namespace pactsaleshooks
