#include "tbgeneric/LoginInfo.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

LoginInfo& LoginInfo::Get() {
    static LoginInfo* info = new LoginInfo;
    return *info;
}

std::string LoginInfo::GetUserName() const {
    {
        std::lock_guard lock(m_Mutex);
        if (m_bUserSet) return m_User;
    }
    return ProcessLoginName();
}

void LoginInfo::SetUserName(const std::string& user) {
    std::lock_guard lock(m_Mutex);
    m_User = user;
    m_bUserSet = true;
}

std::string LoginInfo::ProcessLoginName() {
    // The account the process runs under names the user even without a terminal (a service,
    // a test run), where getlogin() knows nobody.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name && *found->pw_name)
        return found->pw_name;
    for (const char* variable : {"USER", "LOGNAME"})
        if (const char* name = std::getenv(variable); name && *name) return name;
    return {};
}

LoginInfo* AfxGetLoginInfo() {
    return &LoginInfo::Get();
}
