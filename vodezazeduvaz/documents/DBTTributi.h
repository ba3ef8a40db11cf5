/*
 * Tells the shared code-table block which columns to work on: Tribute is the code and Description
 * the text, returned by reference so that base-class writes reach the record.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/dbl/TTributi.h"
#include "vodezazeduvaz/documents/DBTCodeTable.h"

namespace cratesforms {

class TB_EXPORT DBTTributi : public DBTCodeTable {
    DECLARE_DYNAMIC(DBTTributi)
public:
    explicit DBTTributi(CAbstractFormDoc* document);
    cratestables::TTributi* GetTributi() const;

protected:
    DataStr& GetCode() const override { return GetTributi()->Tribute; }
    DataStr& GetDescription() const override { return GetTributi()->Description; }
};

}  // namespace cratesforms
