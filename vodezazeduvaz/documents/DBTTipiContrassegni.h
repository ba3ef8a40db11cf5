/*
 * Tells the shared code-table block which columns to work on: TypeCode is the code and Description
 * the text. Both are returned by reference, so what the base class writes through them lands in
 * the record.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/dbl/TTipiContrassegni.h"
#include "vodezazeduvaz/documents/DBTCodeTable.h"

namespace cratesforms {

class TB_EXPORT DBTTipiContrassegni : public DBTCodeTable {
    DECLARE_DYNAMIC(DBTTipiContrassegni)
public:
    explicit DBTTipiContrassegni(CAbstractFormDoc* document);
    cratestables::TTipiContrassegni* GetTipiContrassegni() const;

protected:
    DataStr& GetCode() const override { return GetTipiContrassegni()->TypeCode; }
    DataStr& GetDescription() const override { return GetTipiContrassegni()->Description; }
};

}  // namespace cratesforms
