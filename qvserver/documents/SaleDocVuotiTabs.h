#pragma once
#include "tbgenlib/CParsedForm.h"

namespace hubforms {

// Narrows a sales form to the empties grid: shows the grid's tab and leaves out the host's
// tabs of lines, shipping, totals and the rest.
void ShowOnlyEmptiesTab(CParsedForm& form, bool activateFirst);

}  // namespace hubforms
