// Benchmark of the optimising passes: generates REXX programs of 100, 1,000 and 5,000 lines and
// reports how long quillfen takes to compile each, without and with -o.
//
//   flow_bench QUILLFEN [WORK_DIRECTORY]
//
// Every round of ten lines holds constants and copies to propagate, a compound variable, an
// IF/ELSE, a controlled loop and a running sum, so -o runs about one pass per propagated use.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string program(int lines) {
    std::string text = "n = 0\n";
    int written = 1;
    for (int i = 0; written + 10 <= lines - 1; ++i, written += 10) {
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
        text += "n = n + " + b + "\n";
    }
    while (written++ < lines - 1) text += "say n\n";
    text += "say n\n";
    return text;
}

double compileSeconds(const std::string &quillfen, const fs::path &directory, const std::string &options) {
    std::string command = "cd '" + directory.string() + "' && '" + quillfen + "' " + options + " bench.rex > /dev/null";
    auto start = std::chrono::steady_clock::now();
    int status = std::system(command.c_str());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status != 0) std::fprintf(stderr, "quillfen %s failed with status %d\n", options.c_str(), status);
    return seconds;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: flow_bench QUILLFEN [WORK_DIRECTORY]\n");
        return 2;
    }
    std::string quillfen = fs::absolute(argv[1]).string();
    fs::path work = argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path() / "quillfen-flow-bench";
    fs::create_directories(work);
    std::printf("%8s %12s %12s\n", "lines", "without -o", "with -o");
    for (int lines : {100, 1000, 5000}) {
        std::ofstream(work / "bench.rex") << program(lines);
        double plain = compileSeconds(quillfen, work, "");
        double optimised = compileSeconds(quillfen, work, "-o");
        std::printf("%8d %11.3fs %11.3fs\n", lines, plain, optimised);
    }
    return 0;
}
