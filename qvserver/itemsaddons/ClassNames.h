#pragma once

class CObject;

namespace hubitemshooks {

// Whether the object's class is the host class of that name, compared without regard to case.
bool IsClassNamed(const CObject* object, const char* className);

}  // namespace hubitemshooks
