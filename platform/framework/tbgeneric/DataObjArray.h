#pragma once
// A list of data objects passed as parameters (a lookup's customisation, a function's
// arguments); the objects belong to the caller.
#include <vector>

class DataObj;

using DataObjArray = std::vector<DataObj*>;
