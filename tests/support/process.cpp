// Test support: running a program, or a piece of this one, in a child and capturing what it printed.
#include "tests/support/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

// Bytes come back unchanged, since the stream is binary. Only a failed open counts as not found;
// an empty file gives an empty string with found = true.
std::string readFile(const fs::path &path, bool *found) {
    std::ifstream in(path, std::ios::binary);
    if (found) *found = static_cast<bool>(in);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what the file held before. A path that cannot be opened also leaves the stream failed,
// so it throws too.
void writeFile(const fs::path &path, const std::string &text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (fs::temp_directory_path() / "quillfen-test-XXXXXX").string();
    // mkdtemp writes the final name over the six X's, so it needs the string's own writable
    // buffer; path_ takes the name only once the directory exists.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, as a destructor must not
    // throw.
    fs::remove_all(path_, ignored);
}

namespace {

// Forks; the child sends its three standard streams to files, runs body and never returns. The
// parent waits (killing a child that outlives the timeout) and collects what it printed.
template <typename Body>
ProcessResult runForked(const std::string &input, int timeoutSeconds, Body body) {
    TemporaryDirectory capture;
    fs::path outPath = capture.path() / "stdout", errPath = capture.path() / "stderr",
             inPath = capture.path() / "stdin";
    writeFile(inPath, input);

    // Text still buffered at the fork would be copied into the child, and the child's later flush
    // would put it into the captured output.
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        int in = open(inPath.c_str(), O_RDONLY);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // 126 means the child could not be set up; 127 below means that body came back, which for
        // runProcess means that execv failed.
        if (in < 0 || out < 0 || err < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        body();
        _exit(127);
    }

    int rawStatus = 0;
    struct rusage usage {};
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    // With WNOHANG, wait4 gives 0 while the child still runs. Once it has ended, the call reaps it
    // and fills in the usage of this child alone.
    while (wait4(child, &rawStatus, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // This wait blocks, so the killed child is reaped too; SIGKILL is signal 9, giving
            // status 128 + 9 = 137.
            wait4(child, &rawStatus, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ProcessResult result;
    result.peakKilobytes = usage.ru_maxrss;
    auto seconds = [](const timeval &t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    result.status = WIFEXITED(rawStatus) ? WEXITSTATUS(rawStatus) : 128 + WTERMSIG(rawStatus);
    return result;
}

}  // namespace

ProcessResult runProcess(const std::vector<std::string> &argv, const ProcessOptions &options) {
    return runForked(options.input, options.timeoutSeconds, [&] {
        if (chdir(options.directory.c_str()) != 0) _exit(126);
        // Removal comes first, so a name in both lists ends up set.
        for (const std::string &name : options.unsetEnvironment) unsetenv(name.c_str());
        for (const std::string &entry : options.setEnvironment) {
            // Splits at the first equals sign only: "A=b=c" sets A to "b=c".
            size_t equals = entry.find('=');
            setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
        }
        std::vector<char *> args;
        for (const std::string &arg : argv) args.push_back(const_cast<char *>(arg.c_str()));
        args.push_back(nullptr);
        // There is no PATH search, and a relative argv[0] is looked up from the directory entered
        // above.
        execv(args[0], args.data());
    });
}

ProcessResult runInChild(const std::function<void()> &body) {
    return runForked("", 60, [&] {
        body();
        // _exit does not flush the stdio buffers, so without these calls what body printed could
        // be lost.
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(0);
    });
}
