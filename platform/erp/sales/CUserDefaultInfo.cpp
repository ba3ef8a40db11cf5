#include "erp/sales/CUserDefaultInfo.h"

#include "erp/sales/TUserDefaultSales.h"
#include "tbgeneric/LoginInfo.h"
#include "tboledb/SqlTable.h"

namespace erp {

CUserDefaultInfo::CUserDefaultInfo() = default;
CUserDefaultInfo::~CUserDefaultInfo() = default;

const TUserDefaultSales* CUserDefaultInfo::GetUserDefaultSales() {
    auto defaults = std::make_unique<TUserDefaultSales>();
    SqlTable table(defaults.get());
    table.Open();
    table.SelectAll();
    table.AddFilterColumn(defaults->User);
    table.AddParam("P1", defaults->User);
    table.SetParamValue("P1", DataStr(AfxGetLoginInfo()->GetUserName()));
    table.Query();
    const bool found = !table.IsEOF();
    table.Close();
    m_pSales = found ? std::move(defaults) : nullptr;
    return m_pSales.get();
}

CUserDefaultInfo* AfxGetUserDefaultInfo() {
    thread_local CUserDefaultInfo info;
    return &info;
}

}  // namespace erp
