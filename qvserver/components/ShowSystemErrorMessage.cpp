/*
 * Turns an error number into the system's message and shows it; errno is read first, before later
 * calls can change it.
 */
#include "qvserver/components/ShowSystemErrorMessage.h"

#include <cerrno>
#include <string>
#include <system_error>

#include "tbgenlib/CMessageBoxService.h"

namespace hubparts {

int ShowSystemErrorMessage(UINT flags, int code) {
    const int error = code == 0 ? errno : code;
    const std::string text = std::system_category().message(error);
    AfxTBMessageBox(text, flags);
    return static_cast<int>(text.size());
}

}  // namespace hubparts
