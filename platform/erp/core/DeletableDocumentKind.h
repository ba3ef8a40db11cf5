#pragma once
// A kind of document a deletion wizard offers on its selection page, and the wizard's run:
// every stored document of each kind selected deleted, as StoredDocumentDeletion deletes.
#include "erp/core/StoredDocumentDeletion.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/Types.h"

#include <span>

namespace erp {

template <class Batch>
struct DeletableDocumentKind {
    DataBool Batch::*selected;
    const char* name;
    DWORD documentType;
    // Null when no such document exists here: the kind is offered but deletes nothing.
    const char* documentNamespace;
};

// `header` is a record of the documents' header table, `id` and `type` its key columns.
template <class Batch>
StoredDocumentDeletion DeleteSelectedKinds(Batch& batch,
                                           std::span<const DeletableDocumentKind<Batch>> kinds,
                                           SqlRecord& header, DataLng& id, DataEnum& type) {
    StoredDocumentDeletion deletion(batch);
    for (const DeletableDocumentKind<Batch>& kind : kinds) {
        if (batch.IsBatchStopped()) break;
        if (batch.*kind.selected && kind.documentNamespace)
            deletion.DeleteOfType(header, id, type, kind.documentType, kind.documentNamespace);
    }
    return deletion;
}

}  // namespace erp
