/*
 * Runs the tests inside one application, created after the sandbox because Qt reads the
 * environment at its start.
 */
#include "platform/Application.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const support::TSandbox sandbox;
    const platform::TApplication application(argc, argv, "Application title");
    return RUN_ALL_TESTS();
}
