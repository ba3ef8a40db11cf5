/*
 * Registers the member add-on under a test library's namespace on construction and takes it out
 * again on destruction.
 */
#include "qvserver/components/tests/testgrid/TestGridRegistration.h"

#include "tbges/CLoadedAddOns.h"

namespace hubparts::testgrid {

TestGridRegistration::TestGridRegistration() {
    CLoadedAddOns::Get().Register(&m_AddOn, CTBNamespace("Library.Calicore.Test.HubPartsTestGrid"));
}

// Runs before m_AddOn is destroyed, so the registry does not keep its address.
TestGridRegistration::~TestGridRegistration() {
    CLoadedAddOns::Get().Unregister(&m_AddOn);
}

}  // namespace hubparts::testgrid
