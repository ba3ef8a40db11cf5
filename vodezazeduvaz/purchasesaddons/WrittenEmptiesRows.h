#pragma once
// What the empties grid's rows were when a rebuild last wrote them, and from what: the ledger's
// rows under one key of master data and parameters. A rebuild after one line's edit that would
// write the same rows from the same rows again (the line brought nothing new, the user changed
// no row since) has nothing to do; a line typed costs no rows thrown away and made anew.
#include <string>
#include <vector>

#include "qvserver/components/EmptiesLedger.h"
#include "tbgeneric/DbValue.h"

class DBTSlaveBuffered;

namespace cratespurchaseshooks {

class WrittenEmptiesRows {
public:
    using Built = std::vector<hubparts::EmptiesLedger::Row>;

    // Whether `rows` now hold what the last rebuild left, built from the same ledger rows
    // under the same key.
    bool Same(const std::string& key, const Built& built, const DBTSlaveBuffered& rows) const;
    void Remember(const std::string& key, const Built& built, const DBTSlaveBuffered& rows);
    void Forget();

private:
    static std::vector<DbValue> ValuesOf(const Built& built);
    static std::vector<DbValue> ValuesOf(const DBTSlaveBuffered& rows);

    bool m_bKnown = false;
    std::string m_Key;
    unsigned long long m_nRowsVersion = 0;
    std::vector<DbValue> m_Built;
    std::vector<DbValue> m_Rows;
};

}  // namespace cratespurchaseshooks
