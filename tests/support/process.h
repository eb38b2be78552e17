// Test support: running a program, or a piece of this one, in a child and capturing what it printed.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct ProcessResult {
    std::string out;  // standard output
    std::string err;  // error stream
    int status = -1;  // exit status, or 128 + signal number when a signal ended it
    long peakKilobytes = 0;  // the child's largest resident size, what it ran before exec included
    double cpuSeconds = 0;   // the child's processor time, user and system
};

struct ProcessOptions {
    std::filesystem::path directory = ".";        // working directory of the child
    std::vector<std::string> setEnvironment;      // NAME=VALUE entries added to the environment
    std::vector<std::string> unsetEnvironment;    // names removed from the environment
    std::string input;                            // standard input
    int timeoutSeconds = 60;                      // a child running longer is killed
};

// Runs argv[0] (a path) with the arguments and returns what it printed and how it ended.
ProcessResult runProcess(const std::vector<std::string> &argv, const ProcessOptions &options = {});

// Runs body in a child copy of this process and returns what it printed and how it ended (status
// 0 when body returns). For code that ends the process, such as fatal reports.
ProcessResult runInChild(const std::function<void()> &body);

// Reads a whole file; an absent file reads as empty with found = false.
std::string readFile(const std::filesystem::path &path, bool *found = nullptr);
void writeFile(const std::filesystem::path &path, const std::string &text);

// A fresh empty directory under the system's temporary directory, removed on destruction.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory &) = delete;
    TemporaryDirectory &operator=(const TemporaryDirectory &) = delete;
    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
};
