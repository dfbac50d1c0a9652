#pragma once
// What the hardening tests share: the names in a folder, whole files as bytes, the shipped
// examples, and starting a program as a child process.
#include "tests/support/file_bytes.h"
#include "tests/support/program_folder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace hardening {

namespace fs = std::filesystem;

inline std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

using testing_support::Bytes;

inline void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline const fs::path kBeispielanlage = testing_support::ShippedExample("Beispielanlage.xml");
inline const fs::path kKleinanlage = testing_support::ShippedExample("Kleinanlage.xml");

// How a child is started. Its arguments are passed as the bytes they are (a name need not be
// UTF-8, which a QString would not keep), and SIGINT and SIGTERM are at their defaults: a test
// runner in the background may ignore them, the program under test must not.
struct Child {
    std::vector<std::string> arguments{};
    fs::path errors = "/dev/null";          // standard error goes to this file
    std::vector<std::string> environment{}; // "NAME=value", in place of the inherited ones of those names
    std::uint64_t addressSpace = 0;         // a bound of its address space in bytes (ulimit -v); 0: none
    fs::path output = "/dev/null";          // standard output goes to this file (a FIFO: once read)
    bool appendOutput = false;              // ... opened for appending (>>) instead of made anew (>)
    fs::path folder{};                      // its current folder; empty: the test's
    std::uint64_t fileSize = 0;             // a bound of the files it writes (ulimit -f); 0: none
};

// The child's process id, -1 when no process could be made; a program that cannot be run ends
// with exit code 127.
inline pid_t StartProgram(const fs::path& program, const Child& child) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : child.arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> variables = child.environment;
    const auto replaced = [&](const char* inherited) {
        return std::any_of(child.environment.begin(), child.environment.end(), [&](const std::string& v) {
            return std::strncmp(inherited, v.c_str(), v.find('=') + 1) == 0;
        });
    };
    for (char** e = environ; *e; ++e)
        if (!replaced(*e)) variables.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    const pid_t pid = fork();
    if (pid != 0) return pid;
    // The child, between fork and exec: system calls only.
    const int errors = open(child.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errors < 0 || dup2(errors, 2) < 0) _exit(126);
    close(errors);
    const int output =
        open(child.output.c_str(), O_WRONLY | O_CREAT | (child.appendOutput ? O_APPEND : O_TRUNC), 0644);
    if (output < 0 || dup2(output, 1) < 0) _exit(126);
    close(output);
    if (!child.folder.empty() && chdir(child.folder.c_str()) != 0) _exit(126);
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigaction(SIGINT, &defaults, nullptr);
    sigaction(SIGTERM, &defaults, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (child.fileSize != 0) {
        // As a shell's ulimit -f leaves it: a write past the bound raises SIGXFSZ, which ends a
        // program that does not ignore it.
        sigaction(SIGXFSZ, &defaults, nullptr);
        const rlimit limit{rlim_t(child.fileSize), rlim_t(child.fileSize)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    }
    if (child.addressSpace != 0) {
        const rlimit limit{rlim_t(child.addressSpace), rlim_t(child.addressSpace)};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    }
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
}

// The wait status of a child that has ended, -1 for one never started. One still running after
// `limit` is killed (its status then names SIGKILL).
inline int WaitFor(pid_t pid, std::chrono::milliseconds limit = std::chrono::milliseconds::max()) {
    if (pid <= 0) return -1;
    int status = 0;
    if (limit == std::chrono::milliseconds::max()) {
        waitpid(pid, &status, 0);
        return status;
    }
    const auto end = std::chrono::steady_clock::now() + limit;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
}

// The wait status of the program run to its end.
inline int RunProgram(const fs::path& program, const Child& child) {
    return WaitFor(StartProgram(program, child));
}

// The exit code in a wait status; -1 when a signal ended the child or it never started.
inline int ExitCode(int status) {
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace hardening
