#pragma once
#include <string>

#include "tbgenlib/CTabDialog.h"

namespace lenditemshooks {

// "Rizezudu": an item lent free of charge, its amortization and its intervention plan.
class CArticoliRizezuduTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CArticoliRizezuduTabDlg)
public:
    CArticoliRizezuduTabDlg();

    // The tab's caption.
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace lenditemshooks
