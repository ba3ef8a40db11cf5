/*
 * Connects the parameter tabs' controls to the document: a changed value runs a rule on it, and
 * linked check boxes write to its row.
 */
#include "vodezazeduvaz/documents/ParametersTab.h"

#include <vector>

#include "tbgenlib/CCommandMap.h"
#include "tbges/ColumnLink.h"

namespace cratesforms {

IMPLEMENT_DYNAMIC(ParametersTab, CTabDialog)

cratestables::TVodezAzeduvazDefault* ParametersTab::GetParameters() {
    DVodezAzeduvazDefault* document = GetParametersDoc();
    return document ? document->GetVodezAzeduvazDefault() : nullptr;
}

void ParametersTab::RunRuleOnChange(UINT id, Rule rule) {
    BeginMessageMap().Control(EN_VALUE_CHANGED, id, [this, rule] {
        DVodezAzeduvazDefault* document = GetParametersDoc();
        // Without a document there is no row for the rule to work on, so the change is ignored.
        if (!document) return;
        (document->*rule)();
        document->UpdateDataView();
    });
}

void ParametersTab::LinkRadioGroup(std::initializer_list<std::pair<UINT, DataBool*>> buttons) {
    std::vector<DataObj*> group;
    // The list is completed before any link is made, because each button receives the whole group,
    // itself included.
    for (const auto& button : buttons) group.push_back(button.second);
    for (const auto& button : buttons)
        if (auto* radio = dynamic_cast<CBoolButton*>(LinkColumn(
                *this, button.first, GetParameters(), *button.second, RUNTIME_CLASS(CBoolButton))))
            radio->SetRadioGroup(group);
}

}  // namespace cratesforms
