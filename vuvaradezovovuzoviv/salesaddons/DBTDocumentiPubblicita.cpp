/*
 * Makes the link row between a document and its movement the master record of a form. With no
 * document header above it, the row is selected by its own id and type, and both must be filled
 * for the key to be valid. The remaining methods decide which columns can be searched or changed
 * in each mode.
 */
#include "vuvaradezovovuzoviv/salesaddons/DBTDocumentiPubblicita.h"

#include "tboledb/SqlTable.h"

namespace pactsaleshooks {

using pacttables::TAdvDocument;

IMPLEMENT_DYNAMIC(DBTDocumentiPubblicita, DBTMaster)

DBTDocumentiPubblicita::DBTDocumentiPubblicita(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TAdvDocument), document, "DocumentiPubblicita") {}

TAdvDocument* DBTDocumentiPubblicita::GetLink() const {
    return RecordAs<TAdvDocument>("DBTDocumentiPubblicita::GetLink");
}

void DBTDocumentiPubblicita::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetLink()->Document_Id, "P1");
    m_pTable->AddFilterParam(GetLink()->DocType, "P2");
    m_pTable->AddSortColumn(GetLink()->Document_Id);
    m_pTable->AddSortColumn(GetLink()->DocType);
}

// P1 and P2 must match the names and the order of meaning given in OnDefineQuery: id first, then
// type.
void DBTDocumentiPubblicita::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetLink()->Document_Id);
    m_pTable->SetParamValue("P2", GetLink()->DocType);
}

bool DBTDocumentiPubblicita::OnCheckPrimaryKey() {
    return !GetLink()->Document_Id.IsEmpty() && !GetLink()->DocType.IsEmpty();
}

void DBTDocumentiPubblicita::OnEnableControlsForFind() {
    TAdvDocument* link = GetLink();
    // The columns are of different classes, so each pointer is cast to the common base for the
    // list to have one element type.
    for (DataObj* column :
         {static_cast<DataObj*>(&link->DocType), static_cast<DataObj*>(&link->DocDate),
          static_cast<DataObj*>(&link->IsExecuted), static_cast<DataObj*>(&link->DocNo)})
        column->SetFindable();
}

// An existing row keeps the identity of its document: id, type, date and number are locked, while
// IsExecuted is not.
void DBTDocumentiPubblicita::OnDisableControlsForEdit() {
    TAdvDocument* link = GetLink();
    for (DataObj* column :
         {static_cast<DataObj*>(&link->Document_Id), static_cast<DataObj*>(&link->DocType),
          static_cast<DataObj*>(&link->DocDate), static_cast<DataObj*>(&link->DocNo)})
        column->SetReadOnly();
}

void DBTDocumentiPubblicita::OnDisableControlsForAddNew() {
    GetLink()->IsExecuted.SetReadOnly();
}

}  // namespace pactsaleshooks
