#pragma once
// The context object of the excise figures called by name: the stock of an excise register
// and the tax stamps moved, both from the first day of the fiscal year that holds the date
// up to the date. It keeps nothing between calls; each figure runs its own queries.
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbgeneric/RuntimeClass.h"

class SqlTable;

namespace cratestables {
class TAccisaDocumenti;
}
namespace excisetables {
class TCausaliAccise;
}

namespace exciseparts {

class TB_EXPORT CTeleAcciseFunctions : public CObject {
    DECLARE_DYNAMIC(CTeleAcciseFunctions)
public:
    // The register "X" books the tax stamps.
    static constexpr const char* kStampRegister = "X";

    // What the excise lines of documents charged into and discharged from the register, in
    // `unitOfMeasure`. A reason that both charges and discharges adds nothing.
    DataQty OnRitornaGiacenzaAllaData(const DataDate& date, const DataStr& registerType,
                                      const DataStr& unitOfMeasure) const;
    // The quantities of stamped goods of the stamp type and cut that inventory entries moved
    // through the register of tax stamps, as stored (no unit conversion).
    DataQty OnRitornaContrassegniAllaData(const DataDate& date, const DataStr& stripType,
                                          const DataStr& stripCut) const;
    // `quantity` of the item converted between two of its units; 0 when no conversion exists
    // (an unknown item, a unit without a factor), so that no quantity is counted in the wrong
    // unit.
    static DataQty ConvertiQta(const DataQty& quantity, const DataStr& item,
                               const DataStr& fromUnit, const DataStr& toUnit);
    // The same conversion into `converted`; false (and `converted` 0) when none exists.
    static bool ConvertiQta(const DataQty& quantity, const DataStr& item, const DataStr& fromUnit,
                            const DataStr& toUnit, DataQty& converted);
    // The first day of the fiscal year that holds the date (the empty date for an empty one).
    static DataDate FiscalYearStart(const DataDate& date);
    // The filters of the excise lines (`table` on `line`, joined with `reason`) that the
    // register `registerType` books from the start of the date's fiscal year to the date.
    static void FilterRegisterLines(SqlTable& table, cratestables::TAccisaDocumenti& line,
                                    excisetables::TCausaliAccise& reason,
                                    const DataStr& registerType, const DataDate& date);
};

}  // namespace exciseparts
