#pragma once
// The frame of the loan hooks' work on a host document: a transaction of the document's own,
// a failure said in the document's messages, and the loan reasons compared.
#include <functional>
#include <string>

#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class CAbstractFormDoc;

namespace lendstockhooks {

inline constexpr const char* kMsgNotPosted =
    "Il movimento di rizezudu non è stato registrato correttamente";
inline constexpr const char* kMsgNotUpdated =
    "Il movimento di rizezudu non è stato aggiornato correttamente";
inline constexpr const char* kMsgNotDeleted =
    "Il movimento di rizezudu non è stato cancellato correttamente";

// Runs `work` in a transaction of the document's context. A transaction that cannot be
// started is said and answers false; a failed work is rolled back, and a separator and
// `failure` go to the document's messages.
TB_EXPORT bool InLoanTransaction(CAbstractFormDoc* document, const std::function<bool()>& work,
                                 const std::string& failure);

// A loan reason of the parameters, when it is set, is the document's reason.
inline bool IsLoanReason(const DataStr& parameter, const DataStr& reason) {
    return !parameter.IsEmpty() && parameter == reason;
}

}  // namespace lendstockhooks
