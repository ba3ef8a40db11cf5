#pragma once
// While it lives, the host's sales documents open with the test sales grid attached.
#include "qvserver/components/tests/testgrid/CTestGridAddOn.h"

namespace hubparts::testgrid {

class TestGridRegistration {
public:
    TestGridRegistration();
    ~TestGridRegistration();
    TestGridRegistration(const TestGridRegistration&) = delete;
    TestGridRegistration& operator=(const TestGridRegistration&) = delete;

private:
    CTestGridAddOn m_AddOn;
};

}  // namespace hubparts::testgrid
