#pragma once
#include "qvteleaccise/dbl/TProtocolliRegistro.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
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
    bool IsEmptyQuery() override { return m_RegisterType.IsEmpty() || m_FiscalYear.IsEmpty(); }

private:
    DataStr m_RegisterType;
    DataInt m_FiscalYear;
};

}  // namespace excisetables
