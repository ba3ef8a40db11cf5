#pragma once
// The value a test puts in an output that the call must leave as it was.
inline constexpr double kUntouched = 99;
