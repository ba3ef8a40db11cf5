#pragma once
// The periods of the excise declarations ("QV_Period"): a code and its description.
#include "qvteleaccise/documents/DBTExciseCodeMaster.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbges/CAbstractFormDoc.h"

namespace excisetables {
class TPeriodi;
}  // namespace excisetables

namespace exciseforms {

class TB_EXPORT DBTPeriodi : public DBTExciseCodeMaster {
    DECLARE_DYNAMIC(DBTPeriodi)
public:
    explicit DBTPeriodi(CAbstractFormDoc* document);
};

class TB_EXPORT DPeriodi : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DPeriodi)
public:
    excisetables::TPeriodi* GetPeriodi() const;

protected:
    bool OnAttachData() override;
};

class TB_EXPORT CPeriodiView : public CMasterFormView {
    DECLARE_DYNCREATE(CPeriodiView)
public:
    CPeriodiView();
    void BuildDataControlLinks() override;
};

}  // namespace exciseforms
