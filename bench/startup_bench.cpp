// Start-up of the program beside an empty Qt window of the same size, the same Qt and
// the same build (bench/empty_window): both are started by turns under an Xvfb of the
// benchmark's own, and each start is timed from the exec to the moment the X server
// maps the process's first window and to the first drawing into that window (the first
// frame the user sees); its resident memory (VmRSS) is read at both moments. The
// figures are medians; the empty window is the floor the program is measured against.
//
//   startup_bench [--runs N] [--program PATH] [--floor PATH]
//
// Every start runs in a throw-away home (HOME and the XDG folders in a temporary
// folder, a working folder with an empty Sessions folder): the user's settings and
// sessions are never read or written. Neither program is offered a session bus.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "startup_bench: %s\n", why.c_str());
    std::exit(1);
}

// The argument and environment vectors that posix_spawn takes.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts `arguments` with standard output dropped, standard error appended to `log`,
// and `keep` (when not negative) passed on as descriptor 3.
pid_t Spawn(std::vector<std::string> arguments, std::vector<std::string> environment,
            const fs::path& log, int keep = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (keep >= 0)
        posix_spawn_file_actions_adddup2(&actions, keep, 3);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        Fail("cannot start " + arguments[0] + ": " + std::strerror(error));
    return pid;
}

// A temporary folder holding a home, the XDG folders and the working folder.
class Sandbox {
public:
    Sandbox() {
        std::string pattern = (fs::temp_directory_path() / "pelmora-startup-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            Fail("cannot make a temporary folder");
        root = pattern;
        for (const char* sub : {"home", "config", "data", "cache", "state", "work/Sessions"})
            fs::create_directories(root / sub);
        fs::create_directory(root / "runtime");
        fs::permissions(root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    }
    ~Sandbox() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    std::vector<std::string> Environment(const std::string& display) const {
        const char* path = std::getenv("PATH");
        const std::string r = root.string();
        return {"HOME=" + r + "/home",
                "XDG_CONFIG_HOME=" + r + "/config",
                "XDG_DATA_HOME=" + r + "/data",
                "XDG_CACHE_HOME=" + r + "/cache",
                "XDG_STATE_HOME=" + r + "/state",
                "XDG_RUNTIME_DIR=" + r + "/runtime",
                "DBUS_SESSION_BUS_ADDRESS=unix:path=" + r + "/no-bus",
                "PATH=" + std::string(path != nullptr ? path : "/usr/bin:/bin"),
                "LANG=C.UTF-8",
                "QT_QPA_PLATFORM=xcb",
                "DISPLAY=" + display};
    }

    fs::path root;
};

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// An Xvfb on the first free display number, and a connection to it that hears of every
// top-level window being created, mapped and drawn into.
class PrivateDisplay {
public:
    explicit PrivateDisplay(const Sandbox& sandbox) {
        int pipeEnds[2];
        if (pipe2(pipeEnds, O_CLOEXEC) != 0)
            Fail("cannot make a pipe");
        // Xvfb writes the display number it chose to descriptor 3 once it takes clients.
        server = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten",
                        "tcp", "-noreset"},
                       sandbox.Environment(""), sandbox.root / "xvfb.log", pipeEnds[1]);
        close(pipeEnds[1]);
        std::string number;
        char c = 0;
        pollfd ready{pipeEnds[0], POLLIN, 0};
        while (poll(&ready, 1, 10000) > 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipeEnds[0]);
        if (number.empty())
            Fail("Xvfb did not start (is the package xvfb installed?)");
        name = ":" + number;
        connection = xcb_connect(name.c_str(), nullptr);
        if (xcb_connection_has_error(connection) != 0)
            Fail("cannot connect to Xvfb on " + name);
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0)
            Fail("Xvfb offers no DAMAGE extension");
        damageEvent = damage->first_event;
        std::free(xcb_damage_query_version_reply(
            connection, xcb_damage_query_version(connection, 1, 1), nullptr));
        Sync();
    }
    ~PrivateDisplay() {
        xcb_disconnect(connection);
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // What the X server showed of one start: when the process's first top-level window
    // was mapped and when something was first drawn into it, and the process's resident
    // memory at each of these moments.
    struct Sighting {
        Clock::time_point mapped;
        Clock::time_point drawn;
        long residentAtMap = -1;
        long residentAtFrame = -1;
    };

    // Follows `pid` until its first window has been mapped and drawn into; false when
    // the process ends first or that does not happen within 30 s.
    bool Watch(pid_t pid, Sighting& seen) {
        bool mapped = false;
        xcb_window_t window = 0;
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(30);
        while (Clock::now() < giveUp) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                const Clock::time_point now = Clock::now();
                const int type = event->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                    // Watched from birth, so that no drawing is missed.
                    if (!created->override_redirect)
                        xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(connection);
                } else if (type == XCB_MAP_NOTIFY && !mapped &&
                           !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect) {
                    mapped = true;
                    window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
                    seen.mapped = now;
                    seen.residentAtMap = ResidentKilobytes(pid);
                } else if (type == damageEvent + XCB_DAMAGE_NOTIFY && mapped &&
                           reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable ==
                               window) {
                    seen.drawn = now;
                    seen.residentAtFrame = ResidentKilobytes(pid);
                    std::free(event);
                    return true;
                }
                std::free(event);
            }
            if (xcb_connection_has_error(connection) != 0)
                Fail("lost the connection to Xvfb");
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return false;
            pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&events, 1, 50);
        }
        return false;
    }

    // Lets the server finish with the last client and drops what it reported of it.
    void Settle() {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        Sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
    }

    std::string name;

private:
    void Sync() {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    pid_t server = 0;
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    int damageEvent = 0;
};

struct Start {
    double mappedMilliseconds;
    double drawnMilliseconds;
    double residentAtMapMiB;
    double residentAtFrameMiB;
};

// One start of `program`, followed until its first window is mapped and drawn, then
// killed.
Start StartOnce(PrivateDisplay& display, const Sandbox& sandbox, const std::string& program) {
    const fs::path log = sandbox.root / "programs.log";
    const Clock::time_point began = Clock::now();
    const pid_t pid = Spawn({program}, sandbox.Environment(display.name), log);
    PrivateDisplay::Sighting seen;
    const bool shown = display.Watch(pid, seen);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!shown || seen.residentAtMap < 0 || seen.residentAtFrame < 0) {
        std::ifstream messages(log);
        std::fprintf(stderr, "%s",
                     std::string(std::istreambuf_iterator<char>(messages), {}).c_str());
        Fail(program + " showed no window");
    }
    display.Settle();
    const auto since = [began](Clock::time_point t) {
        return std::chrono::duration<double, std::milli>(t - began).count();
    };
    return {since(seen.mapped), since(seen.drawn), seen.residentAtMap / 1024.0,
            seen.residentAtFrame / 1024.0};
}

// The value below which `fraction` of `values` lie, interpolated.
double Quantile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const double at = fraction * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - static_cast<double>(below)) * (values[above] - values[below]);
}

struct Figures {
    std::vector<double> mapped;
    std::vector<double> drawn;
    std::vector<double> residentAtMap;
    std::vector<double> residentAtFrame;
    void Add(const Start& start) {
        mapped.push_back(start.mappedMilliseconds);
        drawn.push_back(start.drawnMilliseconds);
        residentAtMap.push_back(start.residentAtMapMiB);
        residentAtFrame.push_back(start.residentAtFrameMiB);
    }
};

void PrintRow(const char* name, const Figures& f) {
    std::printf("%-13s", name);
    for (const std::vector<double>* values :
         {&f.mapped, &f.drawn, &f.residentAtMap, &f.residentAtFrame})
        std::printf("  %6.1f (%5.1f..%-5.1f)", Quantile(*values, 0.5), Quantile(*values, 0.25),
                    Quantile(*values, 0.75));
    std::printf("\n");
}

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one;
    file >> one;
    return one;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 21;
    std::string program = STARTUP_PROGRAM;
    std::string floor = STARTUP_FLOOR;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            Fail("usage: startup_bench [--runs N] [--program PATH] [--floor PATH]");
        } else if (option == "--runs") {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (option == "--program") {
            program = fs::absolute(argv[++i]).string();
        } else if (option == "--floor") {
            floor = fs::absolute(argv[++i]).string();
        } else {
            Fail("unknown option " + option);
        }
    }

    const Sandbox sandbox;
    PrivateDisplay display(sandbox);
    fs::current_path(sandbox.root / "work");
    const std::string loadBefore = LoadAverage();

    // A first start of each fills the page cache and the fonts' cache; it is not counted.
    StartOnce(display, sandbox, floor);
    StartOnce(display, sandbox, program);
    Figures empty;
    Figures pelmora;
    for (int i = 0; i < runs; ++i) {
        // Taken by turns, and each program first every other time, so that a change of
        // load on the machine falls on both alike.
        if (i % 2 == 0) {
            empty.Add(StartOnce(display, sandbox, floor));
            pelmora.Add(StartOnce(display, sandbox, program));
        } else {
            pelmora.Add(StartOnce(display, sandbox, program));
            empty.Add(StartOnce(display, sandbox, floor));
        }
    }

    std::printf(
        "%d starts of each by turns under Xvfb %s; load average %s before, %s after, %u "
        "processors\n\n",
        runs, display.name.c_str(), loadBefore.c_str(), LoadAverage().c_str(),
        std::thread::hardware_concurrency());
    std::printf("%-13s  %-21s  %-21s  %-21s  %-21s\n", "median (IQR)", "window mapped, ms",
                "first frame, ms", "resident at map, MiB", "at first frame, MiB");
    PrintRow("empty window", empty);
    PrintRow("pelmora", pelmora);
    std::printf("%-13s", "ratio");
    for (auto values :
         {&Figures::mapped, &Figures::drawn, &Figures::residentAtMap, &Figures::residentAtFrame})
        std::printf("  %6.2f%15s", Quantile(pelmora.*values, 0.5) / Quantile(empty.*values, 0.5),
                    "");
    std::printf("\n");
    return 0;
}
