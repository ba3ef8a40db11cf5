#pragma once
// The window of the discount pop-up (one discount string of a line edited as a list of rows),
// registered by each plan hook library for the documents it extends.
#include "tbgeneric/Export.h"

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
