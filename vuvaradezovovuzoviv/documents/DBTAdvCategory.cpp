/*
 * Reads a category by code and type together and guards that key. OnDefineQuery declares the two
 * parameters, and OnPrepareQuery fills them from the head record.
 */
#include "vuvaradezovovuzoviv/documents/DBTAdvCategory.h"

#include "tbgeneric/SourceStrings.h"
#include "tboledb/SqlTable.h"

namespace pactforms {

using pacttables::TAdvCategoryHead;

IMPLEMENT_DYNAMIC(DBTAdvCategory, DBTMaster)

DBTAdvCategory::DBTAdvCategory(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TAdvCategoryHead), document, "CategoriaPubblicitaQta") {}

TAdvCategoryHead* DBTAdvCategory::GetHead() const {
    return RecordAs<TAdvCategoryHead>("DBTAdvCategory::GetHead");
}

void DBTAdvCategory::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetHead()->Category, "P1");
    m_pTable->AddFilterParam(GetHead()->CatType, "P2");
    m_pTable->AddSortColumn(GetHead()->Category);
}

void DBTAdvCategory::OnPrepareQuery() {
    // The parameter names must be the ones declared in OnDefineQuery, with P1 for the code and P2
    // for the type.
    m_pTable->SetParamValue("P1", GetHead()->Category);
    m_pTable->SetParamValue("P2", GetHead()->CatType);
}

bool DBTAdvCategory::OnCheckPrimaryKey() {
    if (!GetHead()->Category.IsEmpty()) return true;
    // The error is tied to the field as well as to the text, so that it points at the code to be
    // filled in.
    SetError(_TB("Il Campo Categoria è obbligatorio"), &GetHead()->Category);
    return false;
}

void DBTAdvCategory::OnEnableControlsForFind() {
    GetHead()->Category.SetFindable();
    GetHead()->Description.SetFindable();
}

void DBTAdvCategory::OnDisableControlsForEdit() {
    // Code and type are also copied into the bands as their key, so they are locked while an
    // existing category is edited.
    GetHead()->Category.SetReadOnly();
    GetHead()->CatType.SetReadOnly();
}

}  // namespace pactforms
