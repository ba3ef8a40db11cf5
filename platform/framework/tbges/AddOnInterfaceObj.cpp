/*
 * Keeps the function declarations a library hands over, ignoring null ones.
 */
#include "tbges/AddOnInterfaceObj.h"

IMPLEMENT_DYNAMIC(AddOnInterfaceObj, CObject)

void AddOnInterfaceObj::DeclareFunction(FunctionDataInterface* declaration) {
    if (declaration) m_Functions.emplace_back(declaration);
}
