#pragma once
#include <memory>

#include "qvserver/components/DBTStorageVuoti.h"
#include "tbgeneric/Export.h"

namespace cratestables {
class TAnagraficaVuotiAcq;
}

namespace cratespurchaseshooks {

// The supplier's returnable containers that stand in the empties storage, in the fiscal period
// of the document date: the rows of the customers' list, joined with the purchase containers
// master instead. Read only.
class TB_EXPORT DBTDepositoVodezAzeduvaz : public hubparts::DBTStorageVuoti {
    DECLARE_DYNAMIC(DBTDepositoVodezAzeduvaz)
public:
    DBTDepositoVodezAzeduvaz(const CRuntimeClass* recordClass, CAbstractFormDoc* document);
    ~DBTDepositoVodezAzeduvaz() override;

    // The supplier and date of the purchase empties grid, the storage of the purchase
    // parameters; without the grid no rows are read.
    bool FindData(bool prepareOld = true) override;

protected:
    void OnDefineQuery() override;

private:
    std::unique_ptr<cratestables::TAnagraficaVuotiAcq> m_pAnagraficaVuotiAcq;
};

}  // namespace cratespurchaseshooks
