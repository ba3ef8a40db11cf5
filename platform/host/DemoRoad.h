#pragma once
// The main road of the empties that "calicore demo" walks on its small company, through the
// same roads as "calicore doc": a delivery note whose cases go in crates, a return from the
// customer, an invoice collecting the delivery note, the delivery note's quantities changed,
// the return deleted. After each step it prints the customer's empties balance (the
// item-storage quantities of the empties storage kept for him).
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

class CompanySession;
class DocumentDescription;
class RecordKey;

class DemoRoad {
public:
    DemoRoad(CompanySession& company, std::ostream& out) : m_Company(company), m_Out(out) {}

    // Throws HostError naming the step that failed; the steps before it stay stored.
    void Walk();

private:
    // The document stored by the step; `key` for a stored one, `remove` to delete it.
    nlohmann::ordered_json Step(const std::string& title, const std::string& documentNamespace,
                                const nlohmann::ordered_json& description,
                                const std::string& key = "", bool remove = false);
    // "CASSA12 5, CASSA6 0": the customer's balance of each container at the empties storage
    // in the application date's fiscal period.
    std::string Balance() const;

    CompanySession& m_Company;
    std::ostream& m_Out;
};
