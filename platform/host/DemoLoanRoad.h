#pragma once
// The loan road of "calicore demo", when the loan hooks are loaded: the loan parameters
// entered through their document (four loan reasons of the demo's own and the loan storage),
// a lent good with a two-row intervention plan, its intervention type and technician; then a
// delivery note of the delivery reason to a customer branch, lending the good under a serial
// number no movement names yet, and the branch's movements and interventions printed.
#include <ostream>

class CompanySession;
class DemoCompany;

class DemoLoanRoad {
public:
    DemoLoanRoad(CompanySession& company, DemoCompany& seeder, std::ostream& out)
        : m_Company(company), m_Seeder(seeder), m_Out(out) {}

    static bool IsLoaded();
    // Throws HostError naming the step that failed.
    void Seed();
    void Walk();

private:
    CompanySession& m_Company;
    DemoCompany& m_Seeder;
    std::ostream& m_Out;
};
