/*
 * Registers the parsed control classes for creation by runtime class and implements those with
 * behaviour of their own: combos that check a value against a list, and buttons. The lists are
 * asked for anew at each call, so a check uses the items and the filter as they stand at that
 * moment.
 */
#include "tbgenlib/ParsedControls.h"

#include "tbgeneric/DataBool.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/DataFileItems.h"
#include "tbgenlib/EnumItems.h"

IMPLEMENT_DYNCREATE(CStrEdit, CParsedCtrl)
IMPLEMENT_DYNCREATE(CStrStatic, CParsedCtrl)
IMPLEMENT_DYNCREATE(CStrCombo, CParsedCtrl)
IMPLEMENT_DYNCREATE(CIntEdit, CParsedCtrl)
IMPLEMENT_DYNCREATE(CIntStatic, CParsedCtrl)
IMPLEMENT_DYNCREATE(CLongEdit, CParsedCtrl)
IMPLEMENT_DYNCREATE(CLongStatic, CParsedCtrl)
IMPLEMENT_DYNCREATE(CDoubleEdit, CParsedCtrl)
IMPLEMENT_DYNCREATE(CDoubleStatic, CParsedCtrl)
IMPLEMENT_DYNCREATE(CQuantityEdit, CParsedCtrl)
IMPLEMENT_DYNCREATE(CQuantityStatic, CParsedCtrl)
IMPLEMENT_DYNCREATE(CMoneyEdit, CParsedCtrl)
IMPLEMENT_DYNCREATE(CMoneyStatic, CParsedCtrl)
IMPLEMENT_DYNCREATE(CPercEdit, CParsedCtrl)
IMPLEMENT_DYNCREATE(CPercStatic, CParsedCtrl)
IMPLEMENT_DYNCREATE(CDateEdit, CParsedCtrl)
IMPLEMENT_DYNCREATE(CDateStatic, CParsedCtrl)
IMPLEMENT_DYNCREATE(CEnumCombo, CParsedCtrl)
IMPLEMENT_DYNCREATE(CXmlCombo, CParsedCtrl)
IMPLEMENT_DYNCREATE(CEnumStatic, CParsedCtrl)
IMPLEMENT_DYNCREATE(CBoolButton, CParsedCtrl)
IMPLEMENT_DYNCREATE(CPushButton, CParsedCtrl)

std::vector<DataEnum> CEnumCombo::GetListItems() {
    std::vector<DataEnum> items;
    const auto* data = dynamic_cast<const DataEnum*>(GetCtrlData());
    if (!data) return items;
    for (const DataEnum& item : EnumItems::Items(data->GetTagValue()))
        if (IsValidItemListBox(item)) items.push_back(item);
    return items;
}

bool CEnumCombo::IsValidValue(const DataObj& value) {
    const auto* typed = dynamic_cast<const DataEnum*>(&value);
    const auto* data = dynamic_cast<const DataEnum*>(GetCtrlData());
    if (!typed || !data) return false;
    // An enumeration without registered items has nothing to check against and takes the value; a
    // registered one whose items are all filtered out refuses it.
    if (!EnumItems::IsRegistered(data->GetTagValue())) return true;
    for (const DataEnum& item : GetListItems())
        if (item.GetValue() == typed->GetValue()) return true;
    return false;
}

std::vector<std::string> CXmlCombo::GetListItems() const {
    std::vector<std::string> codes;
    for (const auto& [code, description] : DataFileItems::Items(m_DataFile)) codes.push_back(code);
    return codes;
}

bool CXmlCombo::IsValidValue(const DataObj& value) {
    if (value.IsEmpty() || !DataFileItems::IsRegistered(m_DataFile)) return true;
    const std::string typed = value.FormatData();
    // Case is ignored: "ab1" passes for the code "AB1", and the value is not rewritten to the
    // file's spelling.
    for (const std::string& code : GetListItems())
        if (EqualNoCase(code, typed)) return true;
    return false;
}

bool CBoolButton::Click() {
    if (!IsEditable()) return false;
    // Outside a group the flag is inverted: an empty (false) one gives true, a ticked one gives
    // false.
    if (m_RadioGroup.empty()) return TypeValue(DataBool(GetCtrlData()->IsEmpty()));
    if (!GetCtrlData()->IsEmpty()) return true;
    // The others are cleared by a plain Assign before the new tick goes through TypeValue, so
    // whoever hears of the change finds no second radio ticked.
    for (DataObj* other : m_RadioGroup)
        if (other != GetCtrlData()) other->Assign(DataBool(false));
    return TypeValue(DataBool(true));
}

bool CPushButton::IsEditable() const {
    const CParsedForm* form = GetParentForm();
    return IsWindowVisible() && IsWindowEnabled() && form && form->CanEditControls();
}

bool CPushButton::Click() {
    // The form's state is not asked here, only in IsEditable.
    if (!IsWindowVisible() || !IsWindowEnabled()) return false;
    Notify(BN_CLICKED);
    return true;
}
