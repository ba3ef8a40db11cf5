/*
 * Maps one technician's month to a row with a separate column for each of 31 days. The constructor
 * marks the day fields as times and then binds them, while GetDayHours turns a day number into the
 * matching field. A day therefore appears in three lists here, the time marking, the binding and
 * the pointer table, and these have to stay in step.
 */
#include "rizezudu/dbl/TSimHoursTechnicians.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(TSimHoursTechnicians, SqlRecord)

TSimHoursTechnicians::TSimHoursTechnicians(bool init) : SqlRecord(GetStaticName()) {
    // The day fields are plain DataLng numbers, so each needs this call to be treated as a time; a
    // value of 3600 then stands for one hour.
    Day1Hours.SetAsTime();
    Day2Hours.SetAsTime();
    Day3Hours.SetAsTime();
    Day4Hours.SetAsTime();
    Day5Hours.SetAsTime();
    Day6Hours.SetAsTime();
    Day7Hours.SetAsTime();
    Day8Hours.SetAsTime();
    Day9Hours.SetAsTime();
    Day10Hours.SetAsTime();
    Day11Hours.SetAsTime();
    Day12Hours.SetAsTime();
    Day13Hours.SetAsTime();
    Day14Hours.SetAsTime();
    Day15Hours.SetAsTime();
    Day16Hours.SetAsTime();
    Day17Hours.SetAsTime();
    Day18Hours.SetAsTime();
    Day19Hours.SetAsTime();
    Day20Hours.SetAsTime();
    Day21Hours.SetAsTime();
    Day22Hours.SetAsTime();
    Day23Hours.SetAsTime();
    Day24Hours.SetAsTime();
    Day25Hours.SetAsTime();
    Day26Hours.SetAsTime();
    Day27Hours.SetAsTime();
    Day28Hours.SetAsTime();
    Day29Hours.SetAsTime();
    Day30Hours.SetAsTime();
    Day31Hours.SetAsTime();
    // Called from the constructor, this runs the BindRecord of this class, even when the object
    // being built is of a derived class.
    BindRecord();
    if (init) Init();
}

void TSimHoursTechnicians::BindRecord() {
    // Positions start where the base record says, not at zero, and grow by one per column. With a
    // start of p, Technician takes p, Day1Hours p + 3 and Day31Hours p + 33.
    int i = GetBindPosition();
    BindDataObj(i++, "Technician", Technician);
    BindDataObj(i++, "Month", Month);
    BindDataObj(i++, "Year", Year);
    BindDataObj(i++, "Day1Hours", Day1Hours);
    BindDataObj(i++, "Day2Hours", Day2Hours);
    BindDataObj(i++, "Day3Hours", Day3Hours);
    BindDataObj(i++, "Day4Hours", Day4Hours);
    BindDataObj(i++, "Day5Hours", Day5Hours);
    BindDataObj(i++, "Day6Hours", Day6Hours);
    BindDataObj(i++, "Day7Hours", Day7Hours);
    BindDataObj(i++, "Day8Hours", Day8Hours);
    BindDataObj(i++, "Day9Hours", Day9Hours);
    BindDataObj(i++, "Day10Hours", Day10Hours);
    BindDataObj(i++, "Day11Hours", Day11Hours);
    BindDataObj(i++, "Day12Hours", Day12Hours);
    BindDataObj(i++, "Day13Hours", Day13Hours);
    BindDataObj(i++, "Day14Hours", Day14Hours);
    BindDataObj(i++, "Day15Hours", Day15Hours);
    BindDataObj(i++, "Day16Hours", Day16Hours);
    BindDataObj(i++, "Day17Hours", Day17Hours);
    BindDataObj(i++, "Day18Hours", Day18Hours);
    BindDataObj(i++, "Day19Hours", Day19Hours);
    BindDataObj(i++, "Day20Hours", Day20Hours);
    BindDataObj(i++, "Day21Hours", Day21Hours);
    BindDataObj(i++, "Day22Hours", Day22Hours);
    BindDataObj(i++, "Day23Hours", Day23Hours);
    BindDataObj(i++, "Day24Hours", Day24Hours);
    BindDataObj(i++, "Day25Hours", Day25Hours);
    BindDataObj(i++, "Day26Hours", Day26Hours);
    BindDataObj(i++, "Day27Hours", Day27Hours);
    BindDataObj(i++, "Day28Hours", Day28Hours);
    BindDataObj(i++, "Day29Hours", Day29Hours);
    BindDataObj(i++, "Day30Hours", Day30Hours);
    BindDataObj(i++, "Day31Hours", Day31Hours);
    // Receives the position after the last column, p + 34 for the 34 columns bound above.
    EndBindData(i);
}

DataLng* TSimHoursTechnicians::GetDayHours(int day) {
    // Holds pointers to members, not addresses, so a single static table serves every record. The
    // order carries the meaning: entry 0 must be day 1 and entry 30 day 31.
    static constexpr DataLng TSimHoursTechnicians::*kDays[] = {
        &TSimHoursTechnicians::Day1Hours,  &TSimHoursTechnicians::Day2Hours,
        &TSimHoursTechnicians::Day3Hours,  &TSimHoursTechnicians::Day4Hours,
        &TSimHoursTechnicians::Day5Hours,  &TSimHoursTechnicians::Day6Hours,
        &TSimHoursTechnicians::Day7Hours,  &TSimHoursTechnicians::Day8Hours,
        &TSimHoursTechnicians::Day9Hours,  &TSimHoursTechnicians::Day10Hours,
        &TSimHoursTechnicians::Day11Hours, &TSimHoursTechnicians::Day12Hours,
        &TSimHoursTechnicians::Day13Hours, &TSimHoursTechnicians::Day14Hours,
        &TSimHoursTechnicians::Day15Hours, &TSimHoursTechnicians::Day16Hours,
        &TSimHoursTechnicians::Day17Hours, &TSimHoursTechnicians::Day18Hours,
        &TSimHoursTechnicians::Day19Hours, &TSimHoursTechnicians::Day20Hours,
        &TSimHoursTechnicians::Day21Hours, &TSimHoursTechnicians::Day22Hours,
        &TSimHoursTechnicians::Day23Hours, &TSimHoursTechnicians::Day24Hours,
        &TSimHoursTechnicians::Day25Hours, &TSimHoursTechnicians::Day26Hours,
        &TSimHoursTechnicians::Day27Hours, &TSimHoursTechnicians::Day28Hours,
        &TSimHoursTechnicians::Day29Hours, &TSimHoursTechnicians::Day30Hours,
        &TSimHoursTechnicians::Day31Hours};
    // Checked before the table is indexed, since day 0 would read entry -1. The length of the
    // month isn't considered: day 31 gives a field in February too.
    if (day < 1 || day > 31) return nullptr;
    return &(this->*kDays[day - 1]);
}

}  // namespace lendtables
