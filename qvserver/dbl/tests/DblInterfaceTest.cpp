#include <gtest/gtest.h>

TEST(HubTablesInterface, Placeholder) {}
