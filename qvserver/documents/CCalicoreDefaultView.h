#pragma once
// The parameters form: a tab manager with the four tabs of the options. The notifications
// of the tabs' controls reach it and run the document's rules.
#include <initializer_list>

#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

class CParsedCtrl;

namespace hubforms {

class DCalicoreDefault;

class TB_EXPORT CCalicoreDefaultView : public CMasterFormView {
    DECLARE_DYNCREATE(CCalicoreDefaultView)
public:
    CCalicoreDefaultView();
    void BuildDataControlLinks() override;

private:
    using Rule = void (DCalicoreDefault::*)();

    void OnValueChanged(UINT id, int code, Rule rule);
    void OnRadioChanged(UINT id, std::initializer_list<UINT> group, Rule rule = nullptr);
    CParsedCtrl* Control(UINT id) const;
    DCalicoreDefault* GetCalicoreDefaultDoc();
};

}  // namespace hubforms
