#pragma once
// Libraries are built with hidden symbols; the classes other libraries link against are
// marked with TB_EXPORT.
#define TB_EXPORT __attribute__((visibility("default")))
