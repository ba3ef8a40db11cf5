/*
 * Builds a wizard row on top of a plan header: the base constructor binds the plan's columns, then
 * this class binds its own 18 as local columns, from a table of names, members and lengths.
 */
#include "roviradavorov/dbl/TSalesOrderList.h"

#include "roviradavorov/dbl/LocalColumn.h"

namespace haultables {

IMPLEMENT_DYNCREATE(TSalesOrderList, TCargoPlan)

// The plan's columns are bound without initialising, so that Init runs once, on every column.
TSalesOrderList::TSalesOrderList(bool init) : TCargoPlan(false) {
    // While the base constructor runs, its virtual call reaches only TCargoPlan::BindRecord, so
    // this class must bind its own columns here.
    BindRecord();
    if (init) Init();
}

void TSalesOrderList::BindRecord() {
    struct Local {
        const char* name;
        DataObj& obj;
        // Above 0 for text columns and 0 for the others, as BindLocalColumn asserts.
        int length;
    };
    const Local locals[] = {
        {"Line", Line, 0},
        {"Sel", Sel, 0},
        {"Coloured", Coloured, 0},
        {"Closed", Closed, 0},
        {"SaleOrd_Id", SaleOrd_Id, 0},
        {"SaleOrdNo", SaleOrdNo, 10},
        {"SaleOrdDate", SaleOrdDate, 0},
        {"Customer", Customer, 12},
        {"CompName", CompName, 32},
        {"Branch", Branch, 8},
        {"DescriBranch", DescriBranch, 32},
        {"City", City, 32},
        {"Area", Area, 8},
        {"TimeTableBranch", TimeTableBranch, 16},
        {"VehicleTurn", VehicleTurn, 21},
        {"GrossWeight", GrossWeight, 0},
        {"GrossVolume", GrossVolume, 0},
        {"Distance", Distance, 0},
    };
    int i = GetBindPosition();
    for (const Local& l : locals)
        BindLocalColumn(*this, i++, l.name, l.obj, l.length, "TSalesOrderList::BindRecord");
    EndBindData(i);
}

}  // namespace haultables
