#pragma once
// The window of the discount pop-up (one discount string of a line edited as a list of rows),
// registered by each plan hook library for the documents it extends.
#include "tbgeneric/Export.h"
#include "tbges/HookLibraryInterface.h"

class AddOnInterfaceObj;
class CTBNamespace;
struct CRuntimeClass;

namespace tradeparts {

// Registers `viewClass` as a further view of `documentClass` documents, shown in the
// auxiliary-data window and taking its dialogs from the library that `module` lies in. When the
// host takes no template, a release assertion is reported and false returned.
TB_EXPORT bool RegisterDiscountPopup(unsigned resourceId, const CTBNamespace& library,
                                     const CRuntimeClass* documentClass,
                                     const CRuntimeClass* viewClass, AddOnInterfaceObj* addOn,
                                     const void* module);

}  // namespace tradeparts

// A plan hook library's add-on interface on its attach table, registering the discount pop-up
// `viewClass` of `documentClass` documents; declared in the library's namespace, as
// TB_HOOK_LIBRARY_INTERFACE.
#define TRADE_PLAN_HOOK_INTERFACE(attachTable, documentClass, viewClass)                          \
    namespace {                                                                                   \
    /* An address inside this library, which the host takes the pop-up's dialogs from. */         \
    const char kPlanHookLibrary = 0;                                                              \
    }                                                                                             \
    class AddOnInterface : public HookLibraryInterface {                                          \
        DECLARE_DYNCREATE(AddOnInterface)                                                         \
    public:                                                                                       \
        AddOnInterface() : HookLibraryInterface(attachTable) {}                                   \
        void AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) override {         \
            tradeparts::RegisterDiscountPopup(                                                    \
                resourceId, library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE),              \
                RUNTIME_CLASS(documentClass), RUNTIME_CLASS(viewClass), this, &kPlanHookLibrary); \
        }                                                                                         \
    };                                                                                            \
    IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)
