#pragma once
#include "qvteleaccise/dbl/ProtocolKeyQuery.h"
#include "qvteleaccise/dbl/TProtocolliRegistro.h"
#include "tbges/TableUpdater.h"

class CAbstractFormDoc;
class CMessages;

namespace excisetables {

// The protocol row of a register and fiscal year for change. The search takes the
// write lock (or works inside the caller's transaction), so that the register line read
// here and written back cannot be given twice by two runs; an empty key reads nothing.
class TB_EXPORT TUProtocolliRegistro : public TableUpdater {
    DECLARE_DYNAMIC(TUProtocolliRegistro)
public:
    explicit TUProtocolliRegistro(CAbstractFormDoc* document = nullptr,
                                  CMessages* messages = nullptr);

    FindResult FindRecord(const DataStr& registerType, const DataInt& fiscalYear);
    TProtocolliRegistro* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_Key.IsEmpty(); }

private:
    ProtocolKeyQuery m_Key;
};

}  // namespace excisetables
