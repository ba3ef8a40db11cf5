#pragma once
// What the purchase parameters' tabs share: the document and row they show, the value
// changes that run one of the document's rules, and the description beside a lookup field.
#include <initializer_list>
#include <string>
#include <utility>

#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/ParsedControls.h"
#include "vodezazeduvaz/documents/DVodezAzeduvazDefault.h"

namespace cratesforms {

class ParametersTab : public CTabDialog {
    DECLARE_DYNAMIC(ParametersTab)
public:
    using Rule = void (DVodezAzeduvazDefault::*)();

    // The caption of the tab.
    std::string GetTitle() const override { return m_Title; }

protected:
    ParametersTab(const std::string& name, UINT dialogId, std::string title)
        : CTabDialog(name, dialogId), m_Title(std::move(title)) {}

    DVodezAzeduvazDefault* GetParametersDoc() { return GetDocumentAs<DVodezAzeduvazDefault>(); }
    cratestables::TVodezAzeduvazDefault* GetParameters();
    // A value change of `id` runs `rule`, then refreshes the view.
    void RunRuleOnChange(UINT id, Rule rule);
    // The static beside a lookup field: the description of the record the lookup found.
    template <class Lookup>
    void LinkDescription(UINT id, const std::string& name, Lookup* lookup) {
        AddLink(id, name, lookup->GetRecord(), &lookup->GetRecord()->Description,
                RUNTIME_CLASS(CStrStatic));
    }
    // Check boxes that act as automatic radio buttons of one group.
    void LinkRadioGroup(std::initializer_list<std::pair<UINT, DataBool*>> buttons);

private:
    std::string m_Title;
};

}  // namespace cratesforms
