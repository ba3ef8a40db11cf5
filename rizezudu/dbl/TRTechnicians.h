/*
 * Declares a keyed reader whose FindRecord takes the code and whose GetRecord gives typed access
 * to the row.
 */
#pragma once
#include "rizezudu/dbl/TTechnicians.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace lendtables {

// Reads a technician by code.
class TB_EXPORT TRTechnicians : public TableReader {
    DECLARE_DYNAMIC(TRTechnicians)
public:
    explicit TRTechnicians(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& technician);
    TTechnicians* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    // Code of the current search; each FindRecord call overwrites it before the query hooks read
    // it.
    DataStr m_Technician;
};

}  // namespace lendtables
