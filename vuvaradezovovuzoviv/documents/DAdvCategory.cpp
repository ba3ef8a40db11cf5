/*
 * Assembles the category document from a master and the buffered bands attached to it, and gives
 * the validity a start date. The views reach the records through the typed getters, which return
 * null when the object is not of the expected type.
 */
#include "vuvaradezovovuzoviv/documents/DAdvCategory.h"

#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/SourceStrings.h"

namespace pactforms {

IMPLEMENT_DYNCREATE(DAdvCategory, CAbstractFormDoc)

bool DAdvCategory::OnAttachData() {
    SetFormTitle(_TB("Anagrafica Categorie"));
    auto* master = new DBTAdvCategory(this);
    // The bands hang on the master and not directly on the document, since their query and their
    // key are taken from the master's record.
    master->Attach(new DBTAdvCategoryDetail(this));
    Attach(master);
    return true;
}

bool DAdvCategory::OnPrepareAuxData() {
    DefaultStart();
    return true;
}

// A start cleared before the save takes the application date too.
bool DAdvCategory::OnOkTransaction() {
    DefaultStart();
    return true;
}

void DAdvCategory::DefaultStart() {
    pacttables::TAdvCategoryHead* head = GetHead();
    // Only an empty start is filled, so calling this both on preparation and on save is harmless:
    // a start of 1 March stays 1 March when the application date is 5 May.
    if (head && head->ValidityStartingDate.IsEmpty())
        head->ValidityStartingDate = AfxGetApplicationDate();
}

DBTAdvCategory* DAdvCategory::GetDBTAdvCategory() const {
    return dynamic_cast<DBTAdvCategory*>(GetMaster());
}

DBTAdvCategoryDetail* DAdvCategory::GetDBTAdvCategoryDetail() const {
    return dynamic_cast<DBTAdvCategoryDetail*>(GetDBTObject(RUNTIME_CLASS(DBTAdvCategoryDetail)));
}

pacttables::TAdvCategoryHead* DAdvCategory::GetHead() const {
    DBTAdvCategory* master = GetDBTAdvCategory();
    return master ? master->GetHead() : nullptr;
}

}  // namespace pactforms
