/*
 * Defines the run-time class data that IsKindOf checks on follow-up operations.
 */
#include "tbges/CUpdateMngObject.h"

IMPLEMENT_DYNAMIC(CUpdateMngObject, CObject)
