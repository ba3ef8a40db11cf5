#pragma once
// The commercial plan's road of "calicore demo", when the plan's purchase hooks are loaded:
// a supplier, the road's beverage bought from it, and its plan of the year (an invoice, an
// administrative and a commercial discount; the supplier settles the administrative ones by
// credit note); then a bill of lading of that beverage entered through its document, a unit
// value typed as a user types it, and its lines and administrative row printed.
#include <ostream>

class CompanySession;
class DemoCompany;

class DemoPlanRoad {
public:
    DemoPlanRoad(CompanySession& company, DemoCompany& seeder, std::ostream& out)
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
