#pragma once
// "Report.Calicore.VuvaradEzovovuzoviv.BudgetFineAnno": the print of a budget credit note when
// the company has no default report of its own for credit notes. It shows the customer, the fiscal
// year, the credit note's line and its amount, from the descriptor's parameters.
#include <string>

class CWoormInfo;

namespace pactbatches {

inline constexpr const char* kBudgetFineAnnoReport =
    "Report.Calicore.VuvaradEzovovuzoviv.BudgetFineAnno";

// The descriptor of one budget credit note's print: the default report of credit notes, else
// the module's; `later` tells the credit notes after the first of a run.
void DescribeBudgetCreditNote(CWoormInfo& info, const std::string& customer, int year,
                              const std::string& line, double amount, bool later);

}  // namespace pactbatches
