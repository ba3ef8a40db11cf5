/*
 * Clicks a chart's bar and answers the menu this opens through a CMenu responder, with no user at
 * hand. The chart and the bar are checked before the responder is set; the click runs it, the
 * previous one is put back, and the result is then judged from what the responder noted.
 */
#include "host/ChartClickCommand.h"

#include "host/FormControls.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMenu.h"
#include "tbmultichart/CMultiChartCtrl.h"

std::string ChartClickCommand::Click(FormControls& controls,
                                     const DocumentDescription::ChartClick& click) {
    auto* chart = dynamic_cast<CMultiChartCtrl*>(controls.Find(click.chart));
    if (!chart || !chart->HasPicture())
        return "no chart \"" + click.chart + "\" is drawn in the window";
    // Rows and columns are given from 1 and looked up from 0: row 2, column 3 asks for (1, 2).
    const auto bar =
        chart->GetBarRect(static_cast<short>(click.row - 1), static_cast<short>(click.col - 1), 0);
    // A rectangle with no width means that there is no such bar.
    if (bar.left == bar.right)
        return "the chart \"" + click.chart + "\" has no row " + std::to_string(click.row) +
               ", column " + std::to_string(click.col) + " (it has " +
               std::to_string(chart->GetRows()) + " rows, " + std::to_string(chart->GetCols()) +
               " columns)";
    bool shown = false, taken = false;
    std::string offered;
    const auto previous = CMenu::SetResponder([&](const CMenu::Shown& menu) -> UINT {
        shown = true;
        for (const CMenu::Item& item : menu.items) {
            // Read only when no item was taken, and by then it holds the whole menu.
            offered += (offered.empty() ? "\"" : ", \"") + item.text + "\"";
            if (!click.menu.empty() && EqualNoCase(item.text, click.menu)) {
                taken = true;
                return item.id;
            }
        }
        return 0;
    });
    // The bar's foot: inside the cell and the bar's band, however low the bar.
    chart->ClickAt((bar.left + bar.right) / 2, bar.bottom - 1, click.right);
    // The responder refers to locals of this method, so it must not stay set after the return.
    CMenu::SetResponder(previous);
    if (click.menu.empty()) return {};
    if (!shown) return "the click on the chart \"" + click.chart + "\" opened no menu";
    if (!taken)
        return "the chart's menu has no item \"" + click.menu + "\" (it has " + offered + ")";
    return {};
}
