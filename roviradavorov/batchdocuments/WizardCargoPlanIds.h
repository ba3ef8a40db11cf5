/*
 * Gives each part of the wizard a fixed number by which code can address it. Dialogs, posted
 * commands and legend bitmaps share one run, 28250 to 28259, while the controls lie between 42001
 * and 42157, grouped by page with gaps between the groups. A grid column has one id for its whole
 * column, so a cell is reached by that id together with a row index, as the loading tests do when
 * they type into a row. A new id has to be checked against both runs, because the numbers do not
 * strictly follow the order of the lines.
 */
#pragma once
// Resource ids of the cargo-plan wizard: its view, pages, grids, controls and commands.
#include "tbgenlib/WinDefs.h"

namespace haulbatches {

// As inline constexpr these can be included in many source files without duplicate definitions,
// and used where the language wants a constant, such as case labels.
inline constexpr UINT IDD_WIZARD_CARGO_PLAN = 28250;
inline constexpr UINT IDD_CP_ORDERS_PAGE = 28251;
inline constexpr UINT IDD_CP_SELECTION_PAGE = 28252;
inline constexpr UINT IDD_CP_ITEMS_PAGE = 28253;
inline constexpr UINT IDD_CP_VEHICLES_PAGE = 28254;
// This page comes after 28254 in the list but not in number: 28255 and 28256 are taken by the two
// commands below.
inline constexpr UINT IDD_CP_VEHICLE_SELECTION_PAGE = 28257;
// Commands posted to the frame: shown once the current notification is over.
inline constexpr UINT ID_CP_CAPACITY_MESSAGE = 28255;
// Both command numbers sit inside the dialogs' run, so a page added later cannot simply take the
// number after 28254.
inline constexpr UINT ID_CP_NO_VEHICLE_MESSAGE = 28256;

// Page 1.
inline constexpr UINT IDC_CP_START_DATE = 42001;
inline constexpr UINT IDC_CP_END_DATE = 42002;
inline constexpr UINT IDC_CP_CUST_ALL = 42003;
inline constexpr UINT IDC_CP_CUST_SEL = 42004;
inline constexpr UINT IDC_CP_TURN_SEL = 42005;
inline constexpr UINT IDC_CP_CUST_FROM = 42006;
inline constexpr UINT IDC_CP_CUST_FROM_NAME = 42007;
inline constexpr UINT IDC_CP_CUST_TO = 42008;
inline constexpr UINT IDC_CP_CUST_TO_NAME = 42009;
inline constexpr UINT IDC_CP_TURN = 42010;
inline constexpr UINT IDC_CP_TURN_DESCRI = 42011;
inline constexpr UINT IDC_CP_ORDNO_ALL = 42012;
inline constexpr UINT IDC_CP_ORDNO_SEL = 42013;
inline constexpr UINT IDC_CP_ORDNO_FROM = 42014;
inline constexpr UINT IDC_CP_ORDNO_TO = 42015;
inline constexpr UINT IDC_CP_CITY_ALL = 42016;
inline constexpr UINT IDC_CP_CITY_SEL = 42017;
inline constexpr UINT IDC_CP_CITY_FROM = 42018;
inline constexpr UINT IDC_CP_CITY_TO = 42019;
inline constexpr UINT IDC_CP_AREA_ALL = 42020;
inline constexpr UINT IDC_CP_AREA_SEL = 42021;
inline constexpr UINT IDC_CP_AREA_FROM = 42022;
inline constexpr UINT IDC_CP_AREA_FROM_DESCRI = 42023;
inline constexpr UINT IDC_CP_AREA_TO = 42024;
inline constexpr UINT IDC_CP_AREA_TO_DESCRI = 42025;
// Page 2.
inline constexpr UINT IDC_CP_VEHICLE = 42030;
inline constexpr UINT IDC_CP_VEHICLE_DESCRI = 42031;
inline constexpr UINT IDC_CP_VEHICLE_DRIVER = 42032;
inline constexpr UINT IDC_CP_VEHICLE_WEIGHT = 42033;
inline constexpr UINT IDC_CP_VEHICLE_VOLUME = 42034;
inline constexpr UINT IDC_CP_DELIVERY_DATE = 42035;
inline constexpr UINT IDC_CP_PART_OF_DAY = 42036;
// Page 3.
inline constexpr UINT IDC_CP_ORDERS_GRID = 42092;
inline constexpr UINT IDC_CP_SEL = 42100;
// Out of sequence among the row columns: 42157 lies beyond the page 5 ids, not between 42100 and
// 42101. Code that treats the row columns as the range 42100 to 42114 would miss this one.
inline constexpr UINT IDC_CP_ROW_VEHICLE = 42157;
inline constexpr UINT IDC_CP_ROW_LINE = 42101;
inline constexpr UINT IDC_CP_ROW_CUSTOMER = 42102;
inline constexpr UINT IDC_CP_ROW_COMPNAME = 42103;
inline constexpr UINT IDC_CP_ROW_BRANCH = 42104;
inline constexpr UINT IDC_CP_ROW_DESCRI_BRANCH = 42105;
inline constexpr UINT IDC_CP_ROW_TURN = 42106;
inline constexpr UINT IDC_CP_ROW_TIMETABLE = 42107;
inline constexpr UINT IDC_CP_ROW_CITY = 42108;
inline constexpr UINT IDC_CP_ROW_ORDNO = 42109;
inline constexpr UINT IDC_CP_ROW_ORDDATE = 42110;
inline constexpr UINT IDC_CP_ROW_WEIGHT = 42111;
inline constexpr UINT IDC_CP_ROW_VOLUME = 42112;
inline constexpr UINT IDC_CP_ROW_AREA = 42113;
inline constexpr UINT IDC_CP_ROW_DISTANCE = 42114;
// The load fields start a new group at 42120, which leaves 42115 to 42119 free for further order
// columns.
inline constexpr UINT IDC_CP_LOAD_VEHICLE = 42120;
inline constexpr UINT IDC_CP_LOAD_CAPACITY = 42121;
inline constexpr UINT IDC_CP_LOAD_VOLUME_CAPACITY = 42122;
inline constexpr UINT IDC_CP_LOAD_WEIGHT = 42123;
inline constexpr UINT IDC_CP_LOAD_VOLUME = 42124;
// The legend pictures under the order grid, and the bitmaps they show.
inline constexpr UINT IDC_CP_LEGEND_DELIVERY_DAY = 42125;
inline constexpr UINT IDC_CP_LEGEND_CLOSED = 42126;
// The bitmaps are numbered in the dialogs' run and the picture controls in the controls' run, so
// 42125 and 28258 are different things and cannot be swapped.
inline constexpr UINT IDB_CP_LEGEND_DELIVERY_DAY = 28258;
inline constexpr UINT IDB_CP_LEGEND_CLOSED = 28259;
// Page 4.
inline constexpr UINT IDC_CP_ITEMS_GRID = 42130;
inline constexpr UINT IDC_CP_IT_ORDNO = 42131;
inline constexpr UINT IDC_CP_IT_ITEM = 42132;
inline constexpr UINT IDC_CP_IT_DESCRI = 42133;
inline constexpr UINT IDC_CP_IT_UOM = 42134;
inline constexpr UINT IDC_CP_IT_QTY = 42135;
inline constexpr UINT IDC_CP_IT_PACKS_UOM = 42136;
inline constexpr UINT IDC_CP_IT_PACKS = 42137;
inline constexpr UINT IDC_CP_IT_WEIGHT = 42138;
inline constexpr UINT IDC_CP_IT_VOLUME = 42139;
inline constexpr UINT IDC_CP_IT_LOCATION = 42140;
inline constexpr UINT IDC_CP_IT_ROW = 42141;
inline constexpr UINT IDC_CP_IT_BENCH = 42142;
inline constexpr UINT IDC_CP_IT_PLAN = 42143;
// Page 5.
inline constexpr UINT IDC_CP_VEHICLES_GRID = 42150;
// The columns of this grid end at 42155. Only 42156 is free after them, as 42157 belongs to the
// order grid's vehicle column.
inline constexpr UINT IDC_CP_VL_VEHICLE = 42151;
inline constexpr UINT IDC_CP_VL_CAPACITY = 42152;
inline constexpr UINT IDC_CP_VL_VOLUME = 42153;
inline constexpr UINT IDC_CP_VL_CARGO_WEIGHT = 42154;
inline constexpr UINT IDC_CP_VL_CARGO_VOLUME = 42155;

}  // namespace haulbatches
