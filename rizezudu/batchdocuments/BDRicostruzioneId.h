#pragma once
// Numbers every scheduled intervention that has none, after the highest number stored. The
// run holds the write lock from the reading of that number to its end, so no save gives a
// number twice meanwhile; a stop keeps the rows numbered so far, a database error none.
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace lendbatches {

class TB_EXPORT BDRicostruzioneId : public CAbstractFormDoc {
    DECLARE_DYNCREATE(BDRicostruzioneId)
public:
    BDRicostruzioneId();

    DataLng& GetModificati() { return m_Modificati; }

protected:
    bool OnAttachData() override;
    void OnBatchExecute() override;

private:
    // The rows numbered; false when the user stopped the run.
    bool Numera(long ultimo);

    DataLng m_Modificati;
};

}  // namespace lendbatches
