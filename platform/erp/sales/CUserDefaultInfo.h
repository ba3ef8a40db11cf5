#pragma once
// The current user's own defaults, as the host keeps them per login: his sales defaults
// record, read for the user the program works for (AfxGetLoginInfo) when asked.
#include <memory>

namespace erp {

class TUserDefaultSales;

class CUserDefaultInfo {
public:
    CUserDefaultInfo();
    ~CUserDefaultInfo();
    CUserDefaultInfo(const CUserDefaultInfo&) = delete;
    CUserDefaultInfo& operator=(const CUserDefaultInfo&) = delete;

    // The user's sales defaults as stored now; null when he has none.
    const TUserDefaultSales* GetUserDefaultSales();

private:
    std::unique_ptr<TUserDefaultSales> m_pSales;
};

// The host's object: one per thread, as the documents that ask for it run on the user's thread.
CUserDefaultInfo* AfxGetUserDefaultInfo();

}  // namespace erp
