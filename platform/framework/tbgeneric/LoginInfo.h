#pragma once
// The user the program works for, as the host knows him from his login: documents read his own
// defaults by this name. The host program names him; until then he is the process's login name.
#include <mutex>
#include <string>

class LoginInfo {
public:
    static LoginInfo& Get();

    std::string GetUserName() const;
    void SetUserName(const std::string& user);

    // The login name of the process's user (the system's account name, else $USER or
    // $LOGNAME); empty when none is known.
    static std::string ProcessLoginName();

private:
    LoginInfo() = default;

    mutable std::mutex m_Mutex;
    bool m_bUserSet = false;
    std::string m_User;
};

LoginInfo* AfxGetLoginInfo();
