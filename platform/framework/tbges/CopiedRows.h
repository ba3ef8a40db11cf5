#pragma once
// Stored rows of other documents whose figures a document copied (the document a loading form
// loaded from), kept as they were read, document by document: the document's save refuses,
// under its write lock, when another user changed, added or took away one since, for what it
// copied is no longer that document's.
#include <string>

#include "tbgeneric/DbValue.h"

class CAbstractFormDoc;

class CopiedRows {
public:
    // Keeps, for `document`, the rows of `table` whose `idColumn` holds `id`, as stored now;
    // `what` names them in a refusal ("Documento 7").
    static void Keep(CAbstractFormDoc& document, const std::string& what, const std::string& table,
                     const std::string& idColumn, const DbValue& id);
    // Inside the save's transaction: why one of what `document` keeps is no longer stored as
    // read; empty when all are.
    static std::string Changed(CAbstractFormDoc& document);
    // Once a save commits, a record is started or edited afresh, or the document goes.
    static void Forget(const CAbstractFormDoc& document);
};
