#pragma once
// The customs files whose register numbers are committed and that still wait aside to be put
// in place ("QV_CustomsFileDue"). The export notes each file in its own transaction, puts the
// files in place once it committed, and then forgets them; a program killed between the two,
// or a file that could not be moved, is finished when a program next opens the company, and
// an aside file of an export that never committed is removed then.
#include <filesystem>
#include <string>
#include <vector>

#include "tbges/DueWork.h"

class SqlConnection;

namespace excisebatches {

class FileDoganaDovuti {
public:
    // Inside the export's transaction.
    static void Annota(SqlConnection& connection, const std::filesystem::path& aside,
                       const std::filesystem::path& path);
    // In a transaction of its own, once the files are in place; empty or the reason.
    static std::string Dimentica(SqlConnection& connection,
                                 const std::vector<std::filesystem::path>& asides);
    // What earlier exports left due, then the aside files of exports that did not commit in
    // `folder`; a line for each file still due.
    static DueWork::Outcome Completa();
};

}  // namespace excisebatches
