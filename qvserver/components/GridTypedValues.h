#pragma once
// The deposit and market-list values a person typed on the rows an empties grid keeps by hand
// are the person's acts on those rows (DerivedRow), recorded by the document's save in its
// transaction and read back into the rows' marks when the document is read: a value counts as
// the person's only by that record, and every other one follows the masters on each rebuild.
// The marks the rows store are written from the same acts, for the roads that copy rows out of
// a stored document (carry-overs) without reading it whole.
#include <string>
#include <vector>

#include "tbgeneric/Export.h"

class CAbstractFormDoc;
class DataBool;
class DataStr;
class SqlConnection;

namespace hubparts {

class TB_EXPORT GridTypedValues {
public:
    // One row of the grid: its container, whether the program made it, and its two marks.
    struct Row {
        const DataStr* empty;
        bool automatic;
        DataBool* deposit;
        DataBool* marketList;
    };

    GridTypedValues(std::string table, CAbstractFormDoc* document);

    // The marks of the rows of the document `type` `id`, just read, as the recorded acts say.
    void Read(long long type, long long id, const std::vector<Row>& rows) const;
    // The acts on the document's rows are those its rows' marks now hold: a row the person
    // took away, or gave another container, takes its acts with it.
    void Record(long long type, long long id, const std::vector<Row>& rows) const;
    // The document went, and its rows with it.
    void Forget(long long type, long long id) const;

private:
    SqlConnection* Company() const;
    static std::vector<std::string> Leading(long long type, long long id);

    std::string m_Table;
    CAbstractFormDoc* m_pDocument;
};

}  // namespace hubparts
