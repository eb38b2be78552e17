// A generated program of 20,000 lines compiles: every table grows with it and no walk over its
// long statement lists runs out of stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/process.h"

namespace {

// Ten lines per round, using assignments, folds, IF/ELSE, a controlled DO, SELECT, CALL with
// arguments, compound variables and a constant condition; 20 routines at the end.
std::string largeProgram(int lines) {
    std::ostringstream out;
    int written = 0;
    for (int i = 0; written + 10 <= lines - 40; ++i, written += 10) {
        std::string v = "v" + std::to_string(i);
        out << v << " = " << i % 100 << " + w" << i % 50 << " * 2\n"
            << "if " << v << " > 10 then say 'big' " << v << "\n"
            << "else say 'small' || " << v << "\n"
            << "do j = 1 to 3\n"
            << "  t.j = " << v << " + j\n"
            << "end\n"
            << "select\n"
            << "  when " << v << " = 1 then say 'one' 1 + 2;\n"
            << "  otherwise say " << v << " - 1\n"
            << "end\n";
        if (i % 7 == 0) {
            out << "call sub" << i % 20 << " " << v << ", 1 + 2\n";
            written += 1;
        }
    }
    out << "exit\n";
    ++written;
    for (int r = 0; r < 20 && written + 2 <= lines; ++r, written += 2)
        out << "sub" << r << ": procedure expose t.\n"
            << "return t.1 + " << r << "\n";
    while (written++ < lines) out << "if 0 then say 'never'\n";
    return out.str();
}

TEST(LargeProgramTest, TwentyThousandLinesCompile) {
    std::string source = largeProgram(20000);
    EXPECT_EQ(std::count(source.begin(), source.end(), '\n'), 20000);
    for (const char *options : {"", "-o"}) {
        TemporaryDirectory work;
        writeFile(work.path() / "large.rex", source);
        std::vector<std::string> command{QUILLFEN_BINARY};
        if (*options) command.push_back(options);
        command.push_back("large.rex");
        ProcessOptions processOptions;
        processOptions.directory = work.path();
        processOptions.timeoutSeconds = 120;
        auto start = std::chrono::steady_clock::now();
        ProcessResult result = runProcess(command, processOptions);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(result.status, 0) << options << "\n" << result.out << result.err;
        EXPECT_EQ(result.err, "") << options;
        RecordProperty(std::string("seconds") + options, std::to_string(seconds));
        std::printf("20,000 lines with options '%s': %.2f s\n", options, seconds);
    }
}

// Compiling without -o takes time and memory in proportion to the program: eight times the lines
// may cost somewhat more than eight times (caches, a loaded machine, the process' own start) but
// nowhere near the sixty-four times of work that grows with the square of the program. Memory is
// the peak resident size, to which the forked test process itself sets a floor.
TEST(LargeProgramTest, CostGrowsInProportionToTheProgramWithoutOptimisation) {
    struct Run {
        double cpuSeconds;
        double peakMegabytes;
    };
    auto compile = [](int lines) {
        TemporaryDirectory work;
        writeFile(work.path() / "large.rex", largeProgram(lines));
        ProcessOptions processOptions;
        processOptions.directory = work.path();
        processOptions.timeoutSeconds = 120;
        ProcessResult result = runProcess({QUILLFEN_BINARY, "large.rex"}, processOptions);
        EXPECT_EQ(result.status, 0) << lines << " lines\n" << result.out << result.err;
        return Run{result.cpuSeconds, static_cast<double>(result.peakKilobytes) / 1024};
    };
    Run small = compile(5000), large = compile(40000);
    std::printf("5,000 lines: %.2f s %.0f MB; 40,000 lines: %.2f s %.0f MB\n", small.cpuSeconds, small.peakMegabytes,
                large.cpuSeconds, large.peakMegabytes);
    EXPECT_LT(large.peakMegabytes, 16 * small.peakMegabytes);
    EXPECT_LT(large.cpuSeconds, 24 * std::max(small.cpuSeconds, 0.05));
}

// Rounds of whole-number variables (kept in C integers beside their records), a loop, a PARSE
// and, every tenth round, a call of a PROCEDURE routine, before which the shadows are written
// into the records.
std::string typedCallsProgram(int rounds) {
    std::ostringstream out;
    out << "n = 0\n";
    for (int i = 0; i < rounds; ++i) {
        std::string a = "a" + std::to_string(i), c = "c" + std::to_string(i);
        out << a << " = " << i % 90 << "\n"
            << "if " << a << " > 5 then " << c << " = " << a << " + 1\n"
            << "else " << c << " = 0\n"
            << "do j = 1 to 3\n"
            << "  t.j = " << c << " + j\n"
            << "end\n"
            << "parse value " << a << " 'x' with p" << i << " q\n";
        if (i % 10 == 0) out << "call r " << a << "\n";
        else out << "n = n + " << a << "\n";
    }
    out << "say n\nexit\nr: procedure\n  arg v\n  return v + 1\n";
    return out.str();
}

// The generated C grows in proportion to the program too: each segment declares and writes
// back the shadows of the variables it uses, not those of the whole program, at every call.
TEST(LargeProgramTest, GeneratedCGrowsInProportionToTheProgram) {
    auto generatedBytes = [](int rounds) {
        TemporaryDirectory work;
        writeFile(work.path() / "typed.rex", typedCallsProgram(rounds));
        ProcessOptions processOptions;
        processOptions.directory = work.path();
        processOptions.timeoutSeconds = 120;
        ProcessResult result = runProcess({QUILLFEN_BINARY, "typed.rex"}, processOptions);
        EXPECT_EQ(result.status, 0) << rounds << " rounds\n" << result.out << result.err;
        std::error_code error;
        auto bytes = std::filesystem::file_size(work.path() / "typed.c", error);
        EXPECT_FALSE(error) << rounds << " rounds";
        return error ? 0.0 : static_cast<double>(bytes);
    };
    double small = generatedBytes(250), large = generatedBytes(2000);
    std::printf("250 rounds: %.0f bytes of C; 2,000 rounds: %.0f bytes\n", small, large);
    EXPECT_GT(small, 0);
    EXPECT_LT(large, 10 * small);
}

}  // namespace
