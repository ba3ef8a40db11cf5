/*
 * Reads the demo's command line and carries the demo out on one open company. Run seeds the base
 * company, then the optional loan and plan data, in a single transaction, and walks the roads in
 * the same order only after the commit. The base comes first because later seeds build on it: the
 * loan reasons name the storage SEDE, which DemoCompany enters. A standard exception from any of
 * these steps becomes one line on the error stream and a false result.
 */
#include "host/DemoCommand.h"

#include "host/CommandOptions.h"
#include "host/CompanySession.h"
#include "host/DemoCompany.h"
#include "host/DemoLoanRoad.h"
#include "host/DemoPlanRoad.h"
#include "host/DemoRoad.h"
#include "host/HostError.h"
#include "tboledb/SqlTransaction.h"

std::optional<DemoCommand::Options> DemoCommand::Parse(const std::vector<std::string>& args,
                                                       std::string* problem) {
    // Another first word gives an empty result and leaves `problem` untouched; only a faulty demo
    // line is explained.
    if (args.empty() || args[0] != "demo") return std::nullopt;
    std::string wrong;
    const auto options = CommandOptions::Parse(args, 1, {"--db", "--manifest"}, {"--seed"}, &wrong);
    if (!options) return CommandOptions::Refuse<Options>(problem, "demo: " + wrong);
    if (options->Get("--db").empty())
        return CommandOptions::Refuse<Options>(problem, "demo: --db FILE is missing");
    return Options{options->Get("--db"), options->Get("--manifest"), options->Has("--seed")};
}

bool DemoCommand::Run(const Options& options) {
    try {
        CompanySession company(options.database, options.manifest, CompanySession::Missing::Create);
        return company.Run([&] {
            m_Out << "database " << company.GetConnection().GetPath() << '\n';
            DemoCompany demo(company, m_Out);
            // Asked once the session is open, because the classes looked for come with the
            // libraries it loads. Each answer governs both the seeding and the walk, so no road is
            // walked without its data.
            const bool loans = DemoLoanRoad::IsLoaded();
            const bool plan = DemoPlanRoad::IsLoaded();
            {
                // All or nothing: a demo killed while seeding leaves no beverage without its
                // crate, and a second demo on the same file waits, then finds the rows present.
                SqlTransaction seeding(company.GetConnection());
                if (!seeding.IsOpen())
                    throw HostError(
                        "cannot seed: the company is busy (no transaction could start)");
                demo.Seed();
                if (loans) DemoLoanRoad(company, demo, m_Out).Seed();
                if (plan) DemoPlanRoad(company, demo, m_Out).Seed();
                seeding.Commit();
            }
            // The seeding is already committed here, so a walk that fails later does not take the
            // seeded company back.
            if (options.seedOnly) return true;
            DemoRoad(company, m_Out).Walk();
            if (loans) DemoLoanRoad(company, demo, m_Out).Walk();
            if (plan) DemoPlanRoad(company, demo, m_Out).Walk();
            return true;
        });
    } catch (const std::exception& e) {
        m_Err << "calicore demo: " << HostError::Describe(e) << '\n';
        return false;
    }
}
