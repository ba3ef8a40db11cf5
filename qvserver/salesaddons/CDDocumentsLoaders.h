#pragma once
// The host's loading forms that fill a sales document from others: once a load is over, the
// document loaded into is told to carry the sources' empties over (the import
// recalculations of its empties grid).
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace hubsaleshooks {

class TB_EXPORT CDDocumentsLoaders : public CClientDoc {
    DECLARE_DYNCREATE(CDDocumentsLoaders)
public:
    CDDocumentsLoaders();

    void OnGoInBrowseMode() override;

    // The command a load by a form of class `form` into a document of class `target` sends
    // the document (the classes or ones derived from them); 0: none.
    static UINT CommandFor(const CRuntimeClass* form, const CRuntimeClass* target);
};

}  // namespace hubsaleshooks
