/*
 * Tells the shared code-table block which columns to work on: CutCode is the code and Description
 * the text. Both are returned by reference, so what the base class writes through them lands in
 * the record.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/dbl/TTagliContrassegni.h"
#include "vodezazeduvaz/documents/DBTCodeTable.h"

namespace cratesforms {

class TB_EXPORT DBTTagliContrassegni : public DBTCodeTable {
    DECLARE_DYNAMIC(DBTTagliContrassegni)
public:
    explicit DBTTagliContrassegni(CAbstractFormDoc* document);
    cratestables::TTagliContrassegni* GetTagliContrassegni() const;

protected:
    DataStr& GetCode() const override { return GetTagliContrassegni()->CutCode; }
    DataStr& GetDescription() const override { return GetTagliContrassegni()->Description; }
};

}  // namespace cratesforms
