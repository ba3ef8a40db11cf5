/*
 * Registers the pop-up's view and document classes with the application as a template using the
 * auxiliary-data frame, then tells that template which module its resources come from.
 */
#include "dezudareduvurodo/components/DiscountPopupTemplate.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/AuxDataFrame.h"
#include "tbges/CBaseApp.h"
#include "tbges/CDocTemplate.h"
#include "tbges/TbLibrary.h"

namespace tradeparts {

bool RegisterDiscountPopup(unsigned resourceId, const CTBNamespace& library,
                           const CRuntimeClass* documentClass, const CRuntimeClass* viewClass,
                           AddOnInterfaceObj* addOn, const void* module) {
    CDocTemplate* pBaseTemplate =
        AfxGetBaseApp()->RegisterTemplate(resourceId, documentClass, RUNTIME_CLASS(AuxDataFrame),
                                          viewClass, library, addOn, "", 0, "");
    // Without a template there is nothing to set the module on, so a null one returns before the
    // call below.
    if (!TB_ASSERT(pBaseTemplate, "AddOnInterface::AOI_RegisterTemplates")) return false;
    pBaseTemplate->SetResourceModule(TbLibraryModule::HandleOf(module));
    return true;
}

}  // namespace tradeparts
