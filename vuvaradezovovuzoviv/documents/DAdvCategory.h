#pragma once
// The advertising categories ("AdvCategory", "Anagrafica Categorie"): a category's validity,
// whether its credit is cumulative, and its bands.
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"
#include "vuvaradezovovuzoviv/documents/DBTAdvCategory.h"
#include "vuvaradezovovuzoviv/documents/DBTAdvCategoryDetail.h"

namespace pactforms {

class TB_EXPORT DAdvCategory : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DAdvCategory)
public:
    DBTAdvCategory* GetDBTAdvCategory() const;
    DBTAdvCategoryDetail* GetDBTAdvCategoryDetail() const;
    pacttables::TAdvCategoryHead* GetHead() const;

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnOkTransaction() override;

private:
    void DefaultStart();
};

}  // namespace pactforms
