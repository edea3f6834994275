// pelmora-admin for the tests of a run cut short: it stops itself (SIGSTOP) right after
// its first session file is written, so that the test can kill it there, or send it a
// signal and let it go on. The program itself defines no such stop.
#include <csignal>

extern "C" void PelmoraAdminSessionMadeForTest() {
    static bool stopped = false;
    if (!stopped) {
        stopped = true;
        std::raise(SIGSTOP);
    }
}
