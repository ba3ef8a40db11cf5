/*
 * Supplies the units table to the general code master: the record, its title and the test whether
 * a code is stored.
 */
#include "erp/items/DBTUnitsOfMeasure.h"

#include "erp/items/HKLUnitsOfMeasure.h"
#include "tbgeneric/ReleaseAssert.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTUnitsOfMeasure, DBTCodeMaster)

DBTUnitsOfMeasure::DBTUnitsOfMeasure(CAbstractFormDoc* document)
    : DBTCodeMaster(RUNTIME_CLASS(TUnitsOfMeasure), document, "UnitsOfMeasure", "unit of measure") {
}

TUnitsOfMeasure* DBTUnitsOfMeasure::GetUnitOfMeasure() const {
    TB_ASSERT(GetRecord() && GetRecord()->IsKindOf(RUNTIME_CLASS(TUnitsOfMeasure)),
              "DBTUnitsOfMeasure::GetUnitOfMeasure");
    return dynamic_cast<TUnitsOfMeasure*>(GetRecord());
}

bool DBTUnitsOfMeasure::IsCodeStored(const DataStr& code) {
    HKLUnitsOfMeasure lookup;
    // The lookup is given the address of a copy, so the caller's constant code stays out of its
    // reach.
    DataStr value(code);
    return lookup.FindRecord(&value) == TableReader::FOUND;
}

}  // namespace erp
