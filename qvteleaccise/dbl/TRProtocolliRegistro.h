#pragma once
#include "qvteleaccise/dbl/ProtocolKeyQuery.h"
#include "qvteleaccise/dbl/TProtocolliRegistro.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace excisetables {

// The protocol row of a register and fiscal year; an empty register or year reads nothing.
class TB_EXPORT TRProtocolliRegistro : public TableReader {
    DECLARE_DYNAMIC(TRProtocolliRegistro)
public:
    explicit TRProtocolliRegistro(CAbstractFormDoc* document = nullptr);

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
