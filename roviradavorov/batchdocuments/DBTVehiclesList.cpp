/*
 * Constructs the vehicle load list as a buffered slave named "VehiclesList" with TVehiclesList as
 * its row record.
 */
#include "roviradavorov/batchdocuments/DBTVehiclesList.h"

namespace haulbatches {

IMPLEMENT_DYNAMIC(DBTVehiclesList, DBTSlaveBuffered)

DBTVehiclesList::DBTVehiclesList(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(haultables::TVehiclesList), document, "VehiclesList", true,
                       false) {}

}  // namespace haulbatches
