/*
 * Reads a movement's header by Material_Id and guards that key when it is saved. The query
 * declares parameter P1 first and then fills it from the current record. For the key,
 * OnPreparePrimaryKey asks the document for an id and OnCheckPrimaryKey refuses a header left
 * without one.
 */
#include "vuvaradezovovuzoviv/documents/DBTMaterialePubblicitario.h"

#include "tbgeneric/SourceStrings.h"
#include "tboledb/SqlTable.h"
#include "vuvaradezovovuzoviv/documents/DMaterialePubblicitario.h"

namespace pactforms {

using pacttables::TAdvMaterialHead;

IMPLEMENT_DYNAMIC(DBTMaterialePubblicitario, DBTMaster)

DBTMaterialePubblicitario::DBTMaterialePubblicitario(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TAdvMaterialHead), document, "MaterialePubblicitario") {}

TAdvMaterialHead* DBTMaterialePubblicitario::GetHead() const {
    return RecordAs<TAdvMaterialHead>("DBTMaterialePubblicitario::GetHead");
}

void DBTMaterialePubblicitario::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetHead()->Material_Id, "P1");
    m_pTable->AddSortColumn(GetHead()->DocDate);
}

void DBTMaterialePubblicitario::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetHead()->Material_Id);
}

void DBTMaterialePubblicitario::OnPreparePrimaryKey() {
    // The document decides the id, because it knows whether the one shown is provisional. Under
    // another document class the header keeps the id it has.
    if (auto* document = dynamic_cast<DMaterialePubblicitario*>(GetDocument()))
        document->TakeMaterialId();
}

bool DBTMaterialePubblicitario::OnCheckPrimaryKey() {
    if (!GetHead()->Material_Id.IsEmpty()) return true;
    SetError(_TB("Il movimento non ha un identificativo"), &GetHead()->Material_Id);
    return false;
}

void DBTMaterialePubblicitario::OnEnableControlsForFind() {
    GetHead()->Customer.SetFindable();
}

void DBTMaterialePubblicitario::OnDisableControlsForEdit() {
    GetHead()->Customer.SetReadOnly();
}

}  // namespace pactforms
