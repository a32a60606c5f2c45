// Start-up probe: runs a command under the X server of $DISPLAY and measures, from the moment
// of exec, when its first top-level window is mapped and when that window is first drawn
// into, then its resident memory once shown and settled; then ends it.
//
// Usage: startup_probe [-s SETTLE_MS] [-t TIMEOUT_MS] [-v] COMMAND [ARGUMENT...]
// Prints one line: map_ms=... paint_ms=... rss_kib=... cpu_ms=... (processor time used by the
// first paint).
// With -v, the exec time on CLOCK_MONOTONIC and every damage report go to standard error.
//
// Windows are watched from their creation (CreateNotify on the root), so a paint that follows
// the mapping at once is not missed. Override-redirect windows (menus, tooltips) are not
// top-level windows and are ignored.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

[[noreturn]] static void die(const char* what) {
    fprintf(stderr, "startup_probe: %s\n", what);
    exit(1);
}

// Windows the probe has asked damage reports for: one per window created on the root.
enum { MaxWatched = 256 };
static struct {
    Window window;
    Damage damage;
} watched[MaxWatched];
static int watched_count;

static int ignore_x_errors(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error; // A window may be gone before the probe asks about it.
    return 0;
}

static long resident_kib(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
    FILE* file = fopen(path, "r");
    if (!file)
        return -1;
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, file)) {
        if (sscanf(line, "VmRSS: %ld kB", &kib) == 1)
            break;
    }
    fclose(file);
    return kib;
}

// Processor time the process has had so far, all its threads together, in milliseconds:
// less disturbed by other load on the machine than the wall-clock times.
static double cpu_ms(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", static_cast<int>(pid));
    DIR* tasks = opendir(path);
    if (!tasks)
        return -1;
    double total_ns = 0;
    while (const dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        char stat_path[sizeof path + 256 + 16];
        snprintf(stat_path, sizeof stat_path, "%s/%s/schedstat", path, task->d_name);
        FILE* file = fopen(stat_path, "r");
        if (!file)
            continue;
        unsigned long long on_cpu_ns = 0;
        if (fscanf(file, "%llu", &on_cpu_ns) == 1)
            total_ns += static_cast<double>(on_cpu_ns);
        fclose(file);
    }
    closedir(tasks);
    return total_ns / 1e6;
}

// Waits for the next X event until the deadline; returns 0 on time-out.
static int next_event(Display* display, XEvent* event, double deadline) {
    while (!XPending(display)) {
        const double left = deadline - now_ms();
        if (left <= 0)
            return 0;
        pollfd fd = {.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
        poll(&fd, 1, left < 1 ? 1 : static_cast<int>(left));
    }
    XNextEvent(display, event);
    return 1;
}

static void end_child(pid_t child) {
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, NULL, WNOHANG) == child)
            return;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
}

int main(int argc, char** argv) {
    int settle_ms = 300;
    int timeout_ms = 20000;
    int verbose = 0;
    int option;
    while ((option = getopt(argc, argv, "+s:t:v")) != -1) {
        switch (option) {
        case 's':
            settle_ms = atoi(optarg);
            break;
        case 't':
            timeout_ms = atoi(optarg);
            break;
        case 'v':
            verbose = 1;
            break;
        default:
            return 2;
        }
    }
    if (optind >= argc) {
        fprintf(stderr, "usage: %s [-s SETTLE_MS] [-t TIMEOUT_MS] [-v] COMMAND [ARGUMENT...]\n",
                argv[0]);
        return 2;
    }

    Display* display = XOpenDisplay(NULL);
    if (!display)
        die("cannot open the display");
    int damage_event, damage_error;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error))
        die("the X server has no DAMAGE extension");
    XSetErrorHandler(ignore_x_errors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    // The child reports its exec time through a pipe that exec closes; a failed exec sends
    // its errno instead.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        die("pipe failed");
    const pid_t child = fork();
    if (child < 0)
        die("fork failed");
    if (child == 0) {
        close(ConnectionNumber(display));
        const double start = now_ms();
        if (write(report[1], &start, sizeof start) != sizeof start)
            _exit(127);
        execvp(argv[optind], argv + optind);
        const int error = errno;
        if (write(report[1], &error, sizeof error) != sizeof error)
            _exit(127);
        _exit(127);
    }
    close(report[1]);
    double start;
    int exec_error;
    if (read(report[0], &start, sizeof start) != sizeof start)
        die("no start time from the child");
    if (read(report[0], &exec_error, sizeof exec_error) == sizeof exec_error) {
        fprintf(stderr, "startup_probe: %s: %s\n", argv[optind], strerror(exec_error));
        waitpid(child, NULL, 0);
        return 1;
    }
    close(report[0]);
    if (verbose)
        fprintf(stderr, "exec at %.3f ms on CLOCK_MONOTONIC\n", start);

    Window shown = None;
    double mapped_at = -1, painted_at = -1, cpu_at_paint = -1;
    const double deadline = now_ms() + timeout_ms;
    XEvent event;
    while (painted_at < 0 && next_event(display, &event, deadline)) {
        const double at = now_ms();
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect &&
            watched_count < MaxWatched) {
            watched[watched_count].window = event.xcreatewindow.window;
            watched[watched_count].damage =
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            ++watched_count;
            XFlush(display);
        } else if (event.type == MapNotify && shown == None && event.xmap.event == root &&
                   !event.xmap.override_redirect) {
            shown = event.xmap.window;
            mapped_at = at;
        } else if (event.type == damage_event + XDamageNotify) {
            const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
            if (verbose)
                fprintf(stderr, "damage %.2f ms window 0x%lx area %dx%d%+d%+d\n", at - start,
                        damage->drawable, damage->area.width, damage->area.height, damage->area.x,
                        damage->area.y);
            if (shown != None && damage->drawable == shown) {
                painted_at = at;
                cpu_at_paint = cpu_ms(child);
            }
            // Acknowledge, so that the next drawing is reported too.
            XDamageSubtract(display, damage->damage, None, None);
            XFlush(display);
        }
    }
    if (painted_at < 0) {
        end_child(child);
        fprintf(stderr, "startup_probe: %s: no %s within %d ms\n", argv[optind],
                shown == None ? "window mapped" : "paint", timeout_ms);
        return 1;
    }

    // Let the program settle before reading its memory; further drawing is only logged.
    const double settled = now_ms() + settle_ms;
    while (next_event(display, &event, settled)) {
        if (verbose && event.type == damage_event + XDamageNotify) {
            const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
            fprintf(stderr, "damage %.2f ms window 0x%lx area %dx%d%+d%+d (settling)\n",
                    now_ms() - start, damage->drawable, damage->area.width, damage->area.height,
                    damage->area.x, damage->area.y);
            XDamageSubtract(display, damage->damage, None, None);
            XFlush(display);
        }
    }
    const long rss = resident_kib(child);
    end_child(child);
    for (int i = 0; i < watched_count; ++i)
        XDamageDestroy(display, watched[i].damage);
    XCloseDisplay(display);

    printf("map_ms=%.3f paint_ms=%.3f rss_kib=%ld cpu_ms=%.3f\n", mapped_at - start,
           painted_at - start, rss, cpu_at_paint);
    return rss < 0;
}
