/*
 * Tells the shared code-table block which columns to work on: Doc is the code and Description the
 * text. Both are returned by reference, so what the base class writes through them lands in the
 * record.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/dbl/TDocumentiVerbali.h"
#include "vodezazeduvaz/documents/DBTCodeTable.h"

namespace cratesforms {

class TB_EXPORT DBTDocumentiVerbali : public DBTCodeTable {
    DECLARE_DYNAMIC(DBTDocumentiVerbali)
public:
    explicit DBTDocumentiVerbali(CAbstractFormDoc* document);
    cratestables::TDocumentiVerbali* GetDocumentiVerbali() const;

protected:
    DataStr& GetCode() const override { return GetDocumentiVerbali()->Doc; }
    DataStr& GetDescription() const override { return GetDocumentiVerbali()->Description; }
};

}  // namespace cratesforms
