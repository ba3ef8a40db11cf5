/*
 * Compares the name of the object's own runtime class, not of its base classes, with the given
 * one; a null object gives false.
 */
#include "qvserver/itemsaddons/ClassNames.h"

#include "tbgeneric/RuntimeClass.h"
#include "tbgeneric/StrUtil.h"

namespace hubitemshooks {

bool IsClassNamed(const CObject* object, const char* className) {
    return object && CompareNoCase(object->GetRuntimeClass()->m_lpszClassName, className) == 0;
}

}  // namespace hubitemshooks
