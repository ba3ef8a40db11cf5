#pragma once
// What the empties grid's rows were when a rebuild last wrote them: under which key of master
// data and parameters, and which rows. A rebuild after one line's edit whose lines bring what
// they brought, on rows the user left as they were written, has nothing to write; and a row
// left as written, given what it was written from again, stays as it is.
#include <string>
#include <vector>

class DBTSlaveBuffered;
class SqlRecord;

namespace cratespurchaseshooks {

class WrittenEmptiesRows {
public:
    // Whether `rows` hold what the last rebuild left under `key`: no row added, removed,
    // stored, or changed by anyone since (each column's change is marked on it).
    bool IsAsWritten(const std::string& key, const DBTSlaveBuffered& rows) const;
    // The rows as they stand are what this rebuild wrote: their columns' marks cleared.
    void Remember(const std::string& key, const DBTSlaveBuffered& rows);
    void Forget();

private:
    struct Row {
        const SqlRecord* record = nullptr;
        long long rowId = 0;
        bool storable = false;
    };

    bool m_bKnown = false;
    std::string m_Key;
    unsigned long long m_nRowsVersion = 0;
    std::vector<Row> m_Rows;
};

}  // namespace cratespurchaseshooks
