#pragma once
// Numbers and ids of the sales documents, orders and quotations.
//
// Documents are numbered per kind (the document type) and fiscal year of their date, from 1.
// A new document shows the next number as provisional; the number is taken when the document
// is saved, inside the save's transaction, so that two users never get the same one and a
// save that fails gives its number back. Ids are taken the same way, per kind of document,
// from the rows of fiscal year 0.
#include <cstdint>

#include "tbgeneric/Types.h"

class CBaseDocument;
class DataDate;
class DataObj;
class SqlRecord;

namespace erp {

class SalesNumbering {
public:
    // The kind whose row of year 0 holds the last id of the sales documents, all types
    // together. Orders and quotations keep their ids under their own kinds.
    static constexpr DWORD SaleDocIds = DWORD(52) * 65536u;

    // The number that a document of `kind` dated `date` would take now; 0 when the numbering
    // has reached the highest number it can give.
    static std::int32_t Peek(DWORD kind, const DataDate& date, CBaseDocument* document);
    // Takes that number; the caller's transaction keeps it or gives it back. Throws
    // std::runtime_error, refusing the save, past the highest number, and for a date that
    // none of the company's fiscal years holds (when it keeps any).
    static std::int32_t Take(DWORD kind, const DataDate& date, CBaseDocument* document);
    // A stored document whose date moved into another fiscal year takes the next number of that
    // year, as entering it there would give it (its old year keeps the hole, as a deletion
    // leaves one); within its year it keeps its number. `number` is set when it moves.
    static void TakeOnMove(DWORD kind, const DataDate& stored, const DataDate& date,
                           DataObj& number, CBaseDocument* document);
    // Takes the next id of `kind`: above both the last one taken and the highest `idColumn`
    // of `header`'s table (rows written by other means keep their ids).
    static std::int32_t TakeId(DWORD kind, const SqlRecord& header, const DataObj& idColumn,
                               CBaseDocument* document);
    // Whether another row of `header`'s table (its id differs) of the same type (when given)
    // has the number in the fiscal year of the date. Throws std::runtime_error for a date
    // that none of the company's fiscal years holds, as Take does.
    static bool IsNumberUsed(const SqlRecord& header, const DataObj& id, const DataObj* type,
                             const DataObj& number, const DataDate& date, CBaseDocument* document);
    // The fiscal year a document dated `date` is numbered in (0 for the empty date).
    static int FiscalYearOf(const DataDate& date);
};

}  // namespace erp
