#pragma once
// The empties entries take the same fields from their document as the document's own goods
// entry: one code for both, kept with the inventory entries.
#include "erp/inventory/EntryDocumentFields.h"

namespace hubparts {

using erp::CopyEntryDocumentFields;
using erp::kReasonKindNoSalesCodes;

}  // namespace hubparts
