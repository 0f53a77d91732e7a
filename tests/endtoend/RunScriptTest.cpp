/*
 * Runs prepare_compilation in bash for each case, in a fresh disc directory shaped by the case's
 * commands, and checks output and exit status. Here bin/Quillon is a short shell script that
 * announces itself and sets the size of ALBUMS.INF, so the output shows whether and when it ran.
 */
#include "tests/support/Process.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

// What ./run makes of a directory before it starts the player.
namespace {

namespace fs = std::filesystem;
using namespace support;
using testing::ContainsRegex;

TEST(RunScript, SpeaksUpWhenAlbumsWouldBeMissing)
{
    // The patterns are matched against the whole output: ^Copying means that nothing was printed
    // before it, so Quillon did not run, and a final $ means that nothing follows.
    const struct {
        const char* SetUp;
        const char* Says;
        int ExitStatus;
    } cases[] = {
        {"mkdir a .b; chmod a-w .b", "has no index[^\n]*\nPick.*Quillon ran\nCopying", 0},
        {"mkdir a; truncate -s 520 albums.inf", "^Copying", 0},
        {"mkdir a; truncate -s 260 ALBUMS.INF", "holds no album.*Quillon ran\nCopying", 0},
        {"mkdir -p a/cd1 b; chmod a-w a/cd1", "a/cd1\n.*chmod -R u\\+w.*Quillon ran", 0},
        {"mkdir a; chmod a-w a; truncate -s 260 ALBUMS.INF", "left.*chmod -R u\\+w [^\n]*\n$", 1},
        {"mkdir ../a; chmod a-w ../a; ln -s ../a", "left.*cp -RLT --no-preserve=mode [^\n]*\n$", 1},
        {"true", "Quillon ran\nThe index holds no album", 1},
    };
    for (const auto& [setUp, says, exitStatus] : cases) {
        SCOPED_TRACE(setUp);
        const TScratchDirectory scratch;
        WriteFile("bin/MPEGDLL.DLL");
        // A record takes 260 bytes: 520 is the title and one album, 260 the title alone.
        WriteFile("bin/Quillon",
                  "#!/bin/sh\necho Quillon ran\n"
                  "truncate -s $(test -d a && echo 520 || echo 260) ALBUMS.INF\n");
        fs::permissions("bin/Quillon", fs::perms::owner_all);

        // Standard error joins standard output to keep the messages in order. After -c,
        // SCRIPTS_DIR arrives as $0 and setUp as $1.
        const QString script = "exec 2>&1; source \"$0/common.sh\"; source \"$0/compilation.sh\"; "
                               "mkdir disc; cd disc; eval \"$1\"; prepare_compilation ../bin";
        TProcess shell("bash", {"-euo", "pipefail", "-c", script, SCRIPTS_DIR, setUp});
        EXPECT_EQ(shell.ExitStatus(), exitStatus);
        EXPECT_THAT(shell.readAllStandardOutput().toStdString(), ContainsRegex(says));
    }
}

} // namespace
