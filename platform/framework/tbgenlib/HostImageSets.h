#pragma once
// The names of the host's own toolbar image sets that documents give their buttons.

inline constexpr const char* IMGSET_IMPORT = "IMGSET_IMPORT";
inline constexpr const char* IMGSET_IMPORT2 = "IMGSET_IMPORT2";
inline constexpr const char* IMGSET_COST_ACCOUNTING = "IMGSET_COST_ACCOUNTING";
inline constexpr const char* IMGSET_FIND = "IMGSET_FIND";
inline constexpr const char* IMGSET_FIND2 = "IMGSET_FIND2";
inline constexpr const char* IMGSET_SELECT_DESELECT = "IMGSET_SELECT_DESELECT";
