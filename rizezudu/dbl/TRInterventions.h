/*
 * Declares a keyed reader: callers pass the code to FindRecord and then take the row from
 * GetRecord.
 */
#pragma once
#include "rizezudu/dbl/TInterventions.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace lendtables {

// Reads an intervention type by its code.
class TB_EXPORT TRInterventions : public TableReader {
    DECLARE_DYNAMIC(TRInterventions)
public:
    explicit TRInterventions(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& intervention);
    TInterventions* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    // Set by FindRecord before the base search, because the query hooks take no arguments.
    DataStr m_Intervention;
};

}  // namespace lendtables
