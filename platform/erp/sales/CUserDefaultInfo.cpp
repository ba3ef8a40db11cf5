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
    // Initial-exec: the library is opened with the others at start-up, and this one small
    // object fits the static thread storage the loader keeps spare for them. There the leak
    // checker reads it as the thread's own; a dynamically allocated block of an opened library
    // it misreads, and crashed scanning one at the end of a run.
    [[gnu::tls_model("initial-exec")]] thread_local CUserDefaultInfo info;
    return &info;
}

}  // namespace erp
