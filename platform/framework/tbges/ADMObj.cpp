/*
 * Runs a document's record operations for an outside caller. Each operation asks GetDocument for
 * its target and passes the result through Done, which keeps it for ADMIsAborted; a null document
 * counts as a failure. New, edit and fetch first Escape from any mode other than browse.
 */
#include "tbges/ADMObj.h"

#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"

bool ADMObj::IsADMClass(const std::string& admClass) const {
    return EqualNoCase(admClass, admADMObj);
}

bool ADMObj::ADMNewDocument() {
    CAbstractFormDoc* document = GetDocument();
    if (!document) return Done(false);
    if (document->GetFormMode() != CAbstractFormDoc::BROWSE) document->Escape();
    return Done(document->NewRecord());
}

bool ADMObj::ADMEditDocument() {
    CAbstractFormDoc* document = GetDocument();
    if (!document) return Done(false);
    if (document->GetFormMode() != CAbstractFormDoc::BROWSE) document->Escape();
    // EditRecord runs only if the record was found.
    return Done(document->BrowseRecord() && document->EditRecord());
}

bool ADMObj::ADMFetchDocument() {
    CAbstractFormDoc* document = GetDocument();
    if (!document) return Done(false);
    if (document->GetFormMode() != CAbstractFormDoc::BROWSE) document->Escape();
    return Done(document->BrowseRecord());
}

bool ADMObj::ADMSaveDocument() {
    // No Escape here: it would drop the changes about to be saved.
    CAbstractFormDoc* document = GetDocument();
    return Done(document && document->SaveRecord());
}

bool ADMObj::ADMDeleteDocument() {
    CAbstractFormDoc* document = GetDocument();
    return Done(document && document->DeleteRecord());
}
