#pragma once
// The objects that functions called by name keep between the calls of one report run or
// web-service session (open queries, caches). A create function adds its object to the
// list, which owns it and answers its handle; later calls pass the handle as their
// context; a dispose function removes it. A handle removed is stale everywhere.
//
// Objects must be removed before the library that defines their class is unloaded; the
// list is never destroyed, so whatever is left at exit is not deleted.
#include "tbges/ContextHandle.h"

// Takes ownership; 0 for null.
TbHandle AfxAddWebServiceStateObject(CObject* object);
bool AfxExistWebServiceStateObject(TbHandle handle);
// False, with nothing done, when the handle is not in the list. With `deleteObject` false the
// object is no longer owned by the list: the caller took it beforehand (AfxResolveContext).
bool AfxRemoveWebServiceStateObject(TbHandle handle, bool deleteObject = true);
// Removes and deletes every object (the end of a session); answers how many there were.
int AfxRemoveAllWebServiceStateObjects();
