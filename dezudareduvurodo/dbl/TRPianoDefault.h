#pragma once
#include "dezudareduvurodo/dbl/TPianoDefault.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace tradetables {

// Reads the commercial plan's parameters row, whatever its key; callers use the base
// FindRecord().
class TB_EXPORT TRPianoDefault : public TableReader {
    DECLARE_DYNAMIC(TRPianoDefault)
public:
    explicit TRPianoDefault(CAbstractFormDoc* document = nullptr);
    TPianoDefault* GetRecord() const;

protected:
    void OnDefineQuery() override;
    bool IsEmptyQuery() override { return false; }
};

}  // namespace tradetables
