/*
 * Stores a run's parameters in a function description, one per name: giving a name again replaces
 * that parameter in place and keeps its position.
 */
#include "tbwoormviewer/CWoormInfo.h"

#include "tbgeneric/DataObj.h"

void CWoormInfo::AddParam(const std::string& name, const DataObj& value) {
    if (CDataObjDescription* param = m_Params.FindParam(name)) {
        *param = CDataObjDescription(name, value);
        return;
    }
    m_Params.AddParam(name, value);
}

const DataObj* CWoormInfo::GetParamValue(const std::string& name) const {
    const CDataObjDescription* param = m_Params.FindParam(name);
    return param ? &param->GetValue() : nullptr;
}
