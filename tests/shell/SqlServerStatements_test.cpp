#include <gtest/gtest.h>

#include "shell/StartupSequence.h"
#include "support/SqlServerStandIn.h"

namespace {

// The services row read at start-up, letter for letter.
TEST(SqlServerStatements, ServicesRow)
{
    EXPECT_EQ(traced(servicesQuery("ORVELLA", "QRM'SVR")),
              "SELECT * FROM vcServices\r\n WHERE Suite = 'ORVELLA'\r\n AND SvrName = 'QRM''SVR'");
}

}  // namespace
