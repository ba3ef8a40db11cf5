#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTMaster.h"
#include "vuvaradezovovuzoviv/dbl/TAdvDocument.h"

namespace pactsaleshooks {

// The link rows of the sales documents as a master of their own ("DocumentiPubblicita"),
// keyed by document id and type; for documents that list the links.
class TB_EXPORT DBTDocumentiPubblicita : public DBTMaster {
    DECLARE_DYNAMIC(DBTDocumentiPubblicita)
public:
    explicit DBTDocumentiPubblicita(CAbstractFormDoc* document);
    pacttables::TAdvDocument* GetLink() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool OnCheckPrimaryKey() override;
    void OnEnableControlsForFind() override;
    void OnDisableControlsForEdit() override;
    void OnDisableControlsForAddNew() override;
};

}  // namespace pactsaleshooks
