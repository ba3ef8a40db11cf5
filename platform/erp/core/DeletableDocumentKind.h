#pragma once
// A kind of document a deletion wizard offers on its selection page.
#include "tbgeneric/DataBool.h"
#include "tbgeneric/Types.h"

namespace erp {

template <class Batch>
struct DeletableDocumentKind {
    DataBool Batch::*selected;
    const char* name;
    DWORD documentType;
    // Null when no such document exists here: the kind is offered but deletes nothing.
    const char* documentNamespace;
};

}  // namespace erp
