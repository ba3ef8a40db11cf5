#pragma once
// Which extra column sets belong to a host record class. The host installs a provider that
// asks the loaded libraries; answers are kept per class.
#include <functional>

#include "tboledb/CRTAddOnNewFieldsArray.h"

class AddOnFieldsCatalog {
public:
    using Provider = std::function<void(const CRuntimeClass*, CRTAddOnNewFieldsArray&)>;

    static void SetProvider(Provider provider);
    static const CRTAddOnNewFieldsArray& For(const CRuntimeClass* recordClass);
};
