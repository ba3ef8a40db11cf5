#include "qvteleaccise/dbl/TCausaliAccise.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(TCausaliAccise, SqlRecord)

TCausaliAccise::TCausaliAccise(bool init) : SqlRecord(GetStaticName()) {
    Reason.SetUpperCase();
    RegisterType.SetUpperCase();
    MovementReason.SetUpperCase();
    StripReason.SetUpperCase();
    VerbalDoc.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TCausaliAccise::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Reason", Reason);
    BindDataObj(i++, "UseRegister", UseRegister);
    BindDataObj(i++, "RegisterInventory", RegisterInventory);
    BindDataObj(i++, "RegisterCharge", RegisterCharge);
    BindDataObj(i++, "RegisterDischarge", RegisterDischarge);
    BindDataObj(i++, "CreateDebt", CreateDebt);
    BindDataObj(i++, "RegisterType", RegisterType);
    BindDataObj(i++, "MovementReason", MovementReason);
    BindDataObj(i++, "StripReason", StripReason);
    BindDataObj(i++, "VerbalDoc", VerbalDoc);
    BindDataObj(i++, "DischargeDoc", DischargeDoc);
    BindDataObj(i++, "DischargeReason", DischargeReason);
    EndBindData(i);
}

}  // namespace excisetables
