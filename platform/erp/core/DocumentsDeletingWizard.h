#pragma once
// A documents deletion wizard, a batch without a window: every stored document of each kind
// selected deleted, as StoredDocumentDeletion deletes, and what it could not counted.
#include <span>

#include "erp/core/DeletableDocumentKind.h"
#include "erp/core/StoredDocumentDeletion.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/NothingDone.h"

namespace erp {

template <class Batch>
class DocumentsDeletingWizard : public CAbstractFormDoc {
public:
    // What the last run deleted, and what it could not.
    int GetDeleted() const { return m_nDeleted; }
    int GetNotDeleted() const { return m_nNotDeleted; }

protected:
    DocumentsDeletingWizard() { SetBatch(); }

    // `header` is a record of the documents' header table, `id` and `type` its key columns.
    void DeleteSelected(std::span<const DeletableDocumentKind<Batch>> kinds, SqlRecord& header,
                        DataLng& id, DataEnum& type) {
        const Batch& batch = static_cast<const Batch&>(*this);
        StoredDocumentDeletion deletion(*this);
        for (const DeletableDocumentKind<Batch>& kind : kinds) {
            if (IsBatchStopped()) break;
            if (batch.*kind.selected && kind.documentNamespace)
                deletion.DeleteOfType(header, id, type, kind.documentType, kind.documentNamespace);
        }
        m_nDeleted = deletion.GetDeleted();
        m_nNotDeleted = deletion.GetNotDeleted();
        if (!IsBatchStopped())
            NothingDone(*GetMessages(), m_nDeleted + m_nNotDeleted,
                        "Nessun documento da cancellare per le selezioni effettuate");
    }

private:
    int m_nDeleted = 0;
    int m_nNotDeleted = 0;
};

}  // namespace erp
