// Benchmark of compilation: generates REXX programs of 1,000 to 50,000 lines and reports how long
// quillfen takes to compile each and how much memory it needs at most, without and with -o, how
// long the C compiler takes on the result and how much memory it needs, and how each grows per
// doubling of the program.
//
//   flow_bench QUILLFEN [WORK_DIRECTORY] [--cc COMPILER] [--include DIR]... [--build QUILLFEN_BUILD]
//              [--limit SECONDS] [--sizes N,N,...] [--only mixed|ordinary|optional]
//   flow_bench --print mixed|ordinary|optional LINES   (writes that program to standard output)
//
// Every round of eleven lines of the mixed program holds constants and copies to propagate, a
// compound variable, an IF/ELSE, a controlled loop, a running sum and a call of a PROCEDURE
// routine, so -o has a use to propagate in nearly every line. The ordinary program is one long
// main program over 150 variables with loops, ITERATE, SELECTs and calls with three arguments,
// whose definitions reach far and meet in many joins. The optional-paths program sets its 20
// variables only on a branch of an IF, in a loop or in a shared routine called from every round,
// so that many definitions of each reach its uses. Two more programs stress single
// shapes: a chain of 8,000 assignments a = a + 1, and 10,000 routines each called once. A run
// longer than the limit (default 120 s) is stopped and shown as ">LIMIT"; the C compiler runs only
// with --cc (at -O2 on the C file that the compilation without -o wrote), and with --build
// QUILLFEN_BUILD the whole one-step build of each program (translation, C compiler at -O2, link)
// is measured as well.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string mixedProgram(int lines) {
    std::string text = "n = 0\n";
    int written = 1;
    int routines = 0;
    for (int i = 0; written + 11 <= lines - 3; ++i, written += 11) {
        std::string a = "a" + std::to_string(i), b = "b" + std::to_string(i), c = "c" + std::to_string(i);
        text += a + " = " + std::to_string(i % 90) + "\n";
        text += b + " = " + a + "\n";
        text += "say 'value' " + b + "\n";
        text += "if " + a + " > 5 then " + c + " = " + a + " + 1\n";
        text += "else " + c + " = 0\n";
        text += "do j = 1 to 3\n";
        text += "  t.j = " + c + " + j\n";
        text += "end\n";
        text += "say " + c + " t.2\n";
        text += "parse value " + b + " 'x' with p" + std::to_string(i) + " q\n";
        if (i % 10 == 0) {
            text += "call r" + std::to_string(routines++) + " " + a + "\n";
        } else {
            text += "n = n + " + b + "\n";
        }
    }
    while (written++ < lines - 3 - 3 * routines) text += "say n\n";
    text += "say n\n";
    text += "exit\n";
    for (int r = 0; r < routines; ++r) {
        text += "r" + std::to_string(r) + ": procedure\n";
        text += "  arg v\n";
        text += "  return v + 1\n";
    }
    return text;
}

// The shape of an ordinary program: one long main program over about 150 variables, made of
// assignments, IF/ELSE, DO loops with ITERATE, SELECTs, CALLs of PROCEDUREs with three arguments
// and SAYs, in rounds of 16 lines, then a handful of routines. The variables of each round are
// drawn at random (from a fixed seed), so every variable is read and written all along the
// program, its definitions reach far and the loops and branches join many of them.
std::string ordinaryProgram(int lines) {
    const int variables = 150, routines = 8;
    uint64_t seed = 12345;
    auto drawn = [&] {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<long>((seed >> 33) % variables);
    };
    auto v = [&](long k) { return "v" + std::to_string(k % variables); };
    std::string text;
    for (int k = 0; k < variables; ++k) text += v(k) + " = " + std::to_string(k) + "\n";
    int written = variables;
    for (long i = 0; written + 16 <= lines - 2 - 3 * routines; ++i, written += 16) {
        std::string a = v(drawn()), b = v(drawn()), c = v(drawn()), d = v(drawn()), e = v(drawn());
        text += a + " = " + b + " + " + std::to_string(i % 13) + "\n";
        text += "if " + a + " > " + c + " then " + d + " = " + a + " - " + c + "\n";
        text += "else " + d + " = " + c + "\n";
        text += "do k = 1 to 3\n";
        text += "  if k = 2 then iterate\n";
        text += "  " + e + " = " + e + " + k\n";
        text += "end\n";
        text += "select\n";
        text += "  when " + d + " > 100 then " + b + " = " + d + " // 7\n";
        text += "  when " + d + " > 10 then " + b + " = " + d + " + 1\n";
        text += "  otherwise " + b + " = 1\n";
        text += "end\n";
        text += "call r" + std::to_string(i % routines) + " " + a + ", " + b + ", " + e + "\n";
        text += c + " = result // 1000\n";
        text += "say " + a + " " + d + " " + e + "\n";
        text += "say " + b + "\n";
    }
    while (written++ < lines - 2 - 3 * routines) text += "say " + v(written) + "\n";
    text += "say " + v(0) + "\n";
    text += "exit\n";
    for (int r = 0; r < routines; ++r) {
        text += "r" + std::to_string(r) + ": procedure\n";
        text += "  parse arg x, y, z\n";
        text += "  return (x + y * " + std::to_string(r + 2) + " + z) // 9973\n";
    }
    return text;
}

// Variables set on optional paths only: on one branch of an IF, inside loops whose flow may
// skip them, and in routines without PROCEDURE called from every round, so that the definitions
// of a variable reaching a use would grow with the program if nothing bounded them.
std::string optionalProgram(int lines) {
    const int variables = 20, routines = 5;
    std::string text = "c = 3\n";
    for (int k = 0; k < variables; ++k) text += "w" + std::to_string(k) + " = " + std::to_string(k) + "\n";
    int written = 1 + variables;
    for (int i = 0; written + 8 <= lines - 2 - 2 * routines; ++i, written += 8) {
        std::string a = "w" + std::to_string(i % variables), b = "w" + std::to_string((i * 7 + 3) % variables);
        text += "if c = " + std::to_string(i % 5) + " then " + a + " = " + std::to_string(i) + "\n";
        text += "do j = 1 to c // 2\n";
        text += "  " + b + " = " + b + " + j\n";
        text += "end\n";
        text += "call s" + std::to_string(i % routines) + " " + std::to_string(i) + "\n";
        text += "say " + a + " " + b + "\n";
        text += "if " + a + " > " + b + " then say 'more'\n";
        text += "else say 'less'\n";
    }
    while (written++ < lines - 2 - 2 * routines) text += "say c\n";
    text += "say w0\n";
    text += "exit\n";
    for (int r = 0; r < routines; ++r) {
        text += "s" + std::to_string(r) + ": if arg(1) // 7 = " + std::to_string(r) + " then w" + std::to_string(r) +
                " = arg(1)\n";
        text += "  return\n";
    }
    return text;
}

std::string chainProgram(int lines) {
    std::string text = "a = 0\n";
    for (int i = 1; i < lines - 1; ++i) text += "a = a + 1\n";
    text += "say a\n";
    return text;
}

std::string routinesProgram(int routines) {
    std::string text;
    for (int r = 0; r < routines; ++r) text += "call r" + std::to_string(r) + " " + std::to_string(r % 100) + "\n";
    text += "exit\n";
    for (int r = 0; r < routines; ++r) text += "r" + std::to_string(r) + ": procedure\n  arg v\n  say v\n  return\n";
    return text;
}

struct Measure {
    double seconds = 0;
    double megabytes = 0;
    bool finished = false;  // ended with status 0 within the limit
};

// Runs the command in the directory and measures its wall time and the peak resident memory of
// the process or of the largest of the processes it waited for (the C compiler's own passes),
// killing it after the limit.
Measure run(const std::vector<std::string> &command, const fs::path &directory, double limit) {
    std::fflush(stdout);  // the child must not write out what the parent has buffered
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        if (chdir(directory.c_str()) != 0) _exit(126);
        setpgid(0, 0);
        std::freopen("/dev/null", "w", stdout);
        std::vector<char *> argv;
        for (const std::string &word : command) argv.push_back(const_cast<char *>(word.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    Measure measure;
    int status = 0;
    struct rusage usage {};
    for (;;) {
        pid_t done = wait4(child, &status, WNOHANG, &usage);
        double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (done == child) {
            measure.seconds = elapsed;
            measure.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            break;
        }
        if (elapsed > limit) {
            kill(-child, SIGKILL);
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            measure.seconds = elapsed;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // ru_maxrss of the waited child: the larger of its own peak and its children's.
    measure.megabytes = static_cast<double>(std::max(usage.ru_maxrss, 0L)) / 1024.0;
    return measure;
}

std::string cell(const Measure &m, double limit) {
    char text[64];
    if (!m.finished && m.seconds >= limit) std::snprintf(text, sizeof text, ">%.0fs", limit);
    else if (!m.finished) std::snprintf(text, sizeof text, "failed");
    else std::snprintf(text, sizeof text, "%.2fs %.0fMB", m.seconds, m.megabytes);
    return text;
}

// How much a measure grows when the program doubles, from two sizes: (b / a) ^ (1 / log2(nb / na)).
std::string growth(double a, double b, int na, int nb) {
    if (a <= 0 || b <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "x%.2f", std::pow(b / a, 1.0 / std::log2(static_cast<double>(nb) / na)));
    return text;
}

// The growth of time and of memory between two runs, "-" unless both finished.
std::string growthCell(const Measure &a, const Measure &b, int na, int nb) {
    if (!a.finished || !b.finished) return "-";
    return growth(a.seconds, b.seconds, na, nb) + " " + growth(a.megabytes, b.megabytes, na, nb);
}

// One line of a table: the row's name, then a column for each compilation, and the columns of the
// C compiler and of the one-step build when they run.
void printRow(const std::string &name, const std::string &plain, const std::string &optimised,
              const std::vector<std::string> &more) {
    std::printf("%-16s %16s %16s", name.c_str(), plain.c_str(), optimised.c_str());
    for (const std::string &column : more) std::printf(" %16s", column.c_str());
    std::printf("\n");
}

struct Row {
    int lines;
    Measure plain, optimised, cc, build;
};

struct Settings {
    std::string quillfen;
    fs::path work;
    std::string cc;
    std::string build;
    std::vector<std::string> includes;
    double limit = 120;
    std::vector<int> sizes{1000, 5000, 20000, 50000};
    std::string only;  // "mixed", "ordinary" or "optional": that table alone
};

Row measureProgram(const Settings &settings, const std::string &source, int lines) {
    std::ofstream(settings.work / "bench.rex") << source;
    Row row{lines, {}, {}, {}, {}};
    row.optimised = run({settings.quillfen, "-o", "bench.rex"}, settings.work, settings.limit);
    row.plain = run({settings.quillfen, "bench.rex"}, settings.work, settings.limit);
    if (!settings.cc.empty() && row.plain.finished) {
        std::vector<std::string> command{settings.cc, "-O2", "-w", "-c", "bench.c", "-o", "bench.o"};
        for (const std::string &include : settings.includes) command.push_back("-I" + include);
        row.cc = run(command, settings.work, settings.limit);
    }
    if (!settings.build.empty()) row.build = run({settings.build, "bench.rex"}, settings.work, settings.limit);
    return row;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: flow_bench QUILLFEN [WORK_DIRECTORY] [--cc COMPILER] [--include DIR]... "
                             "[--build QUILLFEN_BUILD] [--limit SECONDS] [--sizes N,N,...] [--only mixed|ordinary|optional]\n"
                             "       flow_bench --print mixed|ordinary|optional LINES\n");
        return 2;
    }
    if (std::string(argv[1]) == "--print" && argc == 4) {
        std::string shape = argv[2];
        std::string (*program)(int) = shape == "mixed" ? mixedProgram : shape == "optional" ? optionalProgram : ordinaryProgram;
        std::fputs(program(std::atoi(argv[3])).c_str(), stdout);
        return 0;
    }
    Settings settings;
    settings.quillfen = fs::absolute(argv[1]).string();
    settings.work = fs::temp_directory_path() / "quillfen-flow-bench";
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--cc" && i + 1 < argc) settings.cc = argv[++i];
        else if (arg == "--build" && i + 1 < argc) settings.build = fs::absolute(argv[++i]).string();
        else if (arg == "--include" && i + 1 < argc) settings.includes.push_back(fs::absolute(argv[++i]).string());
        else if (arg == "--limit" && i + 1 < argc) settings.limit = std::atof(argv[++i]);
        else if (arg == "--only" && i + 1 < argc) settings.only = argv[++i];

        else if (arg == "--sizes" && i + 1 < argc) {
            settings.sizes.clear();
            std::stringstream list(argv[++i]);
            for (std::string size; std::getline(list, size, ',');) settings.sizes.push_back(std::atoi(size.c_str()));
        } else settings.work = arg;
    }
    fs::create_directories(settings.work);
    bool withCc = !settings.cc.empty(), withBuild = !settings.build.empty();
    std::vector<std::string> heads;
    if (withCc) heads.push_back("cc -O2");
    if (withBuild) heads.push_back("quillfen-build");
    // The extra columns of a row: each measure formatted by `show`.
    auto extras = [&](const Row &row, auto show) {
        std::vector<std::string> columns;
        if (withCc) columns.push_back(show(row.cc));
        if (withBuild) columns.push_back(show(row.build));
        return columns;
    };
    auto shown = [&](const Measure &m) { return cell(m, settings.limit); };

    // A table of the program of one shape at each size, and its growth per doubling.
    auto sizedTable = [&](const char *title, std::string (*program)(int)) {
        std::printf("%s: time and peak memory\n", title);
        printRow("lines", "without -o", "with -o", heads);
        std::vector<Row> rows;
        for (int lines : settings.sizes) {
            rows.push_back(measureProgram(settings, program(lines), lines));
            const Row &row = rows.back();
            printRow(std::to_string(lines), shown(row.plain), shown(row.optimised), extras(row, shown));
            std::fflush(stdout);
        }
        std::printf("growth per doubling (time, memory)\n");
        for (size_t i = 1; i < rows.size(); ++i) {
            const Row &a = rows[i - 1], &b = rows[i];
            auto both = [&](const Measure &x, const Measure &y) { return growthCell(x, y, a.lines, b.lines); };
            std::vector<std::string> columns;
            if (withCc) columns.push_back(both(a.cc, b.cc));
            if (withBuild) columns.push_back(both(a.build, b.build));
            printRow(std::to_string(a.lines) + "-" + std::to_string(b.lines), both(a.plain, b.plain),
                     both(a.optimised, b.optimised), columns);
        }
        std::printf("\n");
    };
    if (settings.only.empty() || settings.only == "mixed") sizedTable("mixed program", mixedProgram);
    if (settings.only.empty() || settings.only == "ordinary") sizedTable("ordinary program", ordinaryProgram);
    if (settings.only.empty() || settings.only == "optional") sizedTable("optional paths", optionalProgram);
    if (!settings.only.empty()) return 0;

    std::printf("single shapes: time and peak memory\n");
    printRow("shape", "without -o", "with -o", heads);
    const struct {
        const char *name;
        std::string source;
        int lines;
    } shapes[] = {{"a = a + 1", chainProgram(8000), 8000}, {"routines", routinesProgram(10000), 10000}};
    for (const auto &shape : shapes) {
        Row row = measureProgram(settings, shape.source, shape.lines);
        printRow(std::string(shape.name) + " x" + std::to_string(shape.lines), shown(row.plain), shown(row.optimised),
                 extras(row, shown));
        std::fflush(stdout);
    }
    return 0;
}
