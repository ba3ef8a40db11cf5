#pragma once
// The find mode of a host document: the columns a user finds its records by (a number, the
// customer or supplier, a code's description), among the records of the document's own kind
// only (the delivery notes of the sales documents' table, the customers of the customers'
// and suppliers' table).
#include <string>
#include <utility>
#include <vector>

#include "tbgeneric/DbValue.h"
#include "tbges/CClientDoc.h"

namespace erp {

class CDHostFind : public CClientDoc {
public:
    // Each column of `kind` holds its stored value in every record of the document.
    using Kind = std::vector<std::pair<std::string, DbValue>>;

    CDHostFind(std::vector<std::string> findable, Kind kind = {})
        : m_Findable(std::move(findable)), m_Kind(std::move(kind)) {}

    // Attached to the document, which owns it.
    static void AttachTo(CAbstractFormDoc& document, std::vector<std::string> findable,
                         Kind kind = {});

    void OnEnableControlsForFind() override;
    void OnPrepareFindQuery(SqlTable* table) override;

private:
    std::vector<std::string> m_Findable;
    Kind m_Kind;
};

}  // namespace erp
