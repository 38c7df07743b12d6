// The signals that end the program from outside arrive as bytes to read, in
// the order they came, and the handlers before are put back afterwards.

#include "termination_signals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(TerminationSignals, ArriveOnThePipeInsteadOfEndingTheProgram)
{
    {
        lq::TerminationSignals signals;
        ASSERT_GE(signals.fd(), 0);
        EXPECT_EQ(signals.take(), 0);
        std::raise(SIGTERM);
        std::raise(SIGHUP);
        std::raise(SIGINT);
        EXPECT_EQ(signals.take(), SIGTERM);
        EXPECT_EQ(signals.take(), SIGHUP);
        EXPECT_EQ(signals.take(), SIGINT);
        EXPECT_EQ(signals.take(), 0);
    }
    // The handler that was there before is back.
    struct sigaction now { };
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

} // namespace
