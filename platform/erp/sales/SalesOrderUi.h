#pragma once
// The windows of the sale order: the view, the tab manager 14645 with the lines tab, and the lines
// grid 14950. Libraries add tabs to the manager by its class name "CSaleOrdTabManager" and
// columns to the grid by its name "CSalesOrderBodyEditRows".
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbgenlib/CTabManager.h"

namespace erp {

class CSalesOrderView : public CMasterFormView {
    DECLARE_DYNCREATE(CSalesOrderView)
public:
    CSalesOrderView() : CMasterFormView("CSalesOrderView") {}
    void BuildDataControlLinks() override;
};

class CSaleOrdTabManager : public CTabManager {
    DECLARE_DYNCREATE(CSaleOrdTabManager)
public:
    void Customize() override;
};

class CSalesOrderBodyEditRows : public CBodyEdit {
    DECLARE_DYNCREATE(CSalesOrderBodyEditRows)
public:
    CSalesOrderBodyEditRows() : CBodyEdit("CSalesOrderBodyEditRows") {}
    void Customize() override;
};

}  // namespace erp
