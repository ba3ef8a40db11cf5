#pragma once
// A click on a bar of a chart in "calicore run": the chart found among the window's
// controls, the bar of the row and column given (from 1) clicked with the button given, and
// the item of the pop-up menu the click opens taken as a user takes it.
#include <string>

#include "host/DocumentDescription.h"

class FormControls;

class ChartClickCommand {
public:
    // The reason when the click cannot be made (no such chart, row or column, no menu or no
    // such item in it); empty when it was.
    static std::string Click(FormControls& controls, const DocumentDescription::ChartClick& click);
};
