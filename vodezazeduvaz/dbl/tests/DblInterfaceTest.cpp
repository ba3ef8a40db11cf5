#include <gtest/gtest.h>

TEST(CratesTablesInterface, Placeholder) {}
