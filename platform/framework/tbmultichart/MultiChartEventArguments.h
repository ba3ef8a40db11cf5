#pragma once
// What a chart notification carries: the row, column and bar under the click (-1 where the
// click fell on no row, column or bar).

struct MultiChartEventArguments {
    short row = -1;
    short col = -1;
    short bar = -1;
};

// The chart's notifications to its form, with the arguments of the click.
constexpr int MCN_LBUTTONDOWN = 2025;
constexpr int MCN_RBUTTONDOWN = 2026;
constexpr int MCN_ROWHEADERCLICK = 2027;
constexpr int MCN_COLHEADERCLICK = 2028;
constexpr int MCN_CORNERHEADERCLICK = 2029;
