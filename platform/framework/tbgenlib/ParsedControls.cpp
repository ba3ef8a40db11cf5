#include "tbgenlib/ParsedControls.h"

#include "tbgeneric/DataBool.h"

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
IMPLEMENT_DYNCREATE(CEnumStatic, CParsedCtrl)
IMPLEMENT_DYNCREATE(CBoolButton, CParsedCtrl)
IMPLEMENT_DYNCREATE(CPushButton, CParsedCtrl)

bool CBoolButton::Click() {
    if (!IsEditable()) return false;
    return TypeValue(DataBool(GetCtrlData()->IsEmpty()));
}

bool CPushButton::Click() {
    if (!IsWindowVisible() || !IsWindowEnabled()) return false;
    Notify(BN_CLICKED);
    return true;
}
