#pragma once
// Integer widths the framework's interfaces speak in.
#include <cstdint>

using WORD = std::uint16_t;
using DWORD = std::uint32_t;
