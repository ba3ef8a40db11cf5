#pragma once
// The technicians ("TecniciRizezudu") with their address data and hourly costs.
#include "rizezudu/documents/DBTTechnicianCosts.h"
#include "rizezudu/documents/DBTTechnicians.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace lendforms {

class TB_EXPORT DTecniciRizezudu : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DTecniciRizezudu)
public:
    lendtables::TTechnicians* GetTechnician() const;
    lendtables::TTechnicianCosts* GetTechnicianCosts() const;
    DBTTechnicianCosts* GetDBTTechnicianCosts() const;

protected:
    bool OnAttachData() override;
};

}  // namespace lendforms
