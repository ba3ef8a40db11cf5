/*
 * Hosts the options' tab manager and reacts to changes in the controls of its tabs. The
 * constructor maps each watched control to a handler: OnRadioChanged makes a group of check boxes
 * exclusive, and OnValueChanged runs a rule of the document. The tabs link those controls to the
 * fields of one record, so clearing a box here means writing to its linked DataBool.
 */
#include "qvserver/documents/CCalicoreDefaultView.h"

#include "qvserver/documents/CCalicoreDefaultTabber.h"
#include "qvserver/documents/CalicoreDefaultIds.h"
#include "qvserver/documents/DCalicoreDefault.h"
#include "tbgeneric/DataBool.h"
#include "tbgenlib/CParsedCtrl.h"

namespace hubforms {

using namespace calicoredefault_ids;

IMPLEMENT_DYNCREATE(CCalicoreDefaultView, CMasterFormView)

namespace {
// Each list names the boxes of which one at a time may be ticked.
constexpr std::initializer_list<UINT> kMovementUnit = {IDC_BASE_UOM_MOVIMENT,
                                                       IDC_PACKS_UOM_MOVIMENT};
constexpr std::initializer_list<UINT> kStockValue = {IDC_BASE_PRICE_DELIVERY, IDC_DEPOSIT_DELIVERY,
                                                     IDC_MARKET_LIST_DELIVERY};
constexpr std::initializer_list<UINT> kProfitFormat = {IDC_IS_PERCENT_PROFIT,
                                                       IDC_IS_ABSOLUT_PROFIT};
constexpr std::initializer_list<UINT> kProfitBase = {
    IDC_IS_BASE_PRICE_PROFIT, IDC_IS_STANDARD_COST_PROFIT, IDC_IS_LAST_COST_PROFIT};
}  // namespace

CCalicoreDefaultView::CCalicoreDefaultView()
    : CMasterFormView("VuotiVenditeDefault", IDD_CALICORE_DEFAULT) {
    CCommandMap& map = BeginMessageMap();
    const auto changed = [&map, this](UINT id, Rule rule) {
        map.Control(EN_VALUE_CHANGED, id, [this, id, rule] { OnValueChanged(id, 0, rule); });
    };
    // Copying an initializer_list does not copy its elements. The handlers outlive this
    // constructor, so the group passed must be one of the constants above, whose elements last as
    // long as the program.
    const auto radio = [&map, this](UINT id, std::initializer_list<UINT> group, Rule rule) {
        map.Control(EN_VALUE_CHANGED, id,
                    [this, id, group, rule] { OnRadioChanged(id, group, rule); });
    };
    for (const UINT id : kMovementUnit)
        radio(id, kMovementUnit, &DCalicoreDefault::DoScaricaUnMisColliChanged);
    // A null rule means that the group is only kept exclusive and the document is not called.
    for (const UINT id : kStockValue) radio(id, kStockValue, nullptr);
    for (const UINT id : kProfitFormat) radio(id, kProfitFormat, nullptr);
    for (const UINT id : kProfitBase) radio(id, kProfitBase, nullptr);
    changed(IDC_INDIPENDENT_EMPTY, &DCalicoreDefault::DoMantieniIndipendenteChanged);
    changed(IDC_DISABLE_DEPOSIT, &DCalicoreDefault::DoDisattivaCauzioni);
    changed(IDC_CALC_DEPOSIT_STAMPS, &DCalicoreDefault::DoAttivaSpeseBollo);
    map.Command(IDC_SEARCH_PDF_FOLDER, [this] {
        if (DCalicoreDefault* document = GetCalicoreDefaultDoc()) document->DoFolderPDF();
    });
}

void CCalicoreDefaultView::BuildDataControlLinks() {
    AddTabManager(IDC_CALICORE_DEFAULT_TABBER, RUNTIME_CLASS(CCalicoreDefaultTabber),
                  "VuotiVenditeDefault");
}

DCalicoreDefault* CCalicoreDefaultView::GetCalicoreDefaultDoc() {
    return dynamic_cast<DCalicoreDefault*>(GetUiDocument());
}

// Gives null when the control is not found or is not a parsed control, and callers must check for
// it.
CParsedCtrl* CCalicoreDefaultView::Control(UINT id) const {
    return dynamic_cast<CParsedCtrl*>(FindControl(id));
}

void CCalicoreDefaultView::OnValueChanged(UINT, int, Rule rule) {
    DCalicoreDefault* document = GetCalicoreDefaultDoc();
    if (document && rule) (document->*rule)();
}

// Works on the data behind the controls, which already holds the new value. Ticking
// IDC_DEPOSIT_DELIVERY, for example, sets the values of IDC_BASE_PRICE_DELIVERY and
// IDC_MARKET_LIST_DELIVERY to false.
void CCalicoreDefaultView::OnRadioChanged(UINT id, std::initializer_list<UINT> group, Rule rule) {
    const CParsedCtrl* changed = Control(id);
    auto* ticked = changed ? dynamic_cast<DataBool*>(changed->GetCtrlData()) : nullptr;
    if (!ticked) return;
    // Unticking the current choice would leave the group empty, so the tick is put back and no
    // rule runs.
    if (!*ticked) {
        // A radio button is unticked only by ticking another of its group.
        *ticked = true;
        return;
    }
    for (const UINT other : group) {
        // Skipping the box just ticked keeps the loop from clearing it as well.
        if (other == id) continue;
        const CParsedCtrl* control = Control(other);
        if (auto* value = control ? dynamic_cast<DataBool*>(control->GetCtrlData()) : nullptr)
            *value = false;
    }
    // The rule comes last, so that the document sees the group with its other boxes already
    // cleared.
    OnValueChanged(id, 0, rule);
}

}  // namespace hubforms
