#pragma once
// A caller that saves a document again for its own module's sake (a rebuild) leaves the other
// modules' operations out of that one save. A skipped operation is unticked and disabled
// whatever its object and the user chose, and its object says it was skipped until the save
// after: a module that reads an unticked operation on an edit as "take my postings away" does
// nothing then, and what the operation stored before stays as it is.
#include <string>

class CUpdateManager;

// Marks, for the next save only, the operation of every object whose tag is `tag` (compared
// without regard to case).
void SkipOperationForNextSave(CUpdateManager& manager, const std::string& tag);
// An object of that tag was left out of the save being made (or the last one).
bool IsOperationSkipped(const CUpdateManager& manager, const std::string& tag);
