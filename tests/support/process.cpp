/*
 * Starts a program as a child, talks with it line by line over a socket pair that is both its
 * input and its output, and collects its exit code. Its standard error goes to a file in a
 * temporary folder, which failure messages quote. ReadMore fills one buffer of output, from which
 * ReadLine takes whole lines, and Finish reads the rest. The free functions look up a process's
 * memory, wait for a condition and drop root's privileges.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/failure.h"

namespace holdout {
namespace {

using namespace std::chrono_literals;

// Holds for each single wait, not for a whole conversation.
constexpr std::chrono::milliseconds kDeadline = 120s;
constexpr int kCannotRun = 127;
// As in a shell, the signal's number is added: SIGKILL, 9, gives 137.
constexpr int kSignalled = 128;

// The null-ended array that exec expects. It points into the texts themselves, which must neither
// change nor go while it is in use.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) variables.emplace_back(*variable);
    for (const std::string& change : changes) {
        // "LANG=C" and "LANG" both give the prefix "LANG=", which removes the inherited variable
        // but spares LANGUAGE; only the first form is then added again.
        const std::string prefix = change.substr(0, change.find('=')) + "=";
        std::erase_if(variables, [&prefix](const std::string& variable) { return variable.starts_with(prefix); });
        if (change.starts_with(prefix)) variables.push_back(change);
    }
    return variables;
}

/// Runs in the child, where nothing may allocate.
[[noreturn]] void Become(char* const* arguments, char* const* variables, int channel, const char* errors,
                         Process::Privileges privileges) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Copies made by dup2 stay open across exec, while the originals are closed by their
    // close-on-exec flag.
    dup2(channel, STDIN_FILENO);
    dup2(channel, STDOUT_FILENO);
    dup2(open(errors, O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), STDERR_FILENO);
    if (privileges == Process::Privileges::Dropped && !DropPrivileges()) _exit(kCannotRun);
    execvpe(arguments[0], arguments, variables);
    // Reached only when exec fails. Unlike exit, _exit runs none of the exit handlers and flushes
    // none of the buffers copied from the test.
    _exit(kCannotRun);
}

}  // namespace

std::string BuiltProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

std::size_t MemoryFigure(pid_t process, std::string_view figure) {
    constexpr std::size_t kKilobyte = 1024;
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // The colon rules out longer names that begin alike. The system counts in kB, so "VmRSS:
        // 1200 kB" gives 1228800.
        if (line.starts_with(figure) && line.substr(figure.size()).starts_with(':'))
            return std::stoul(line.substr(figure.size() + 1)) * kKilobyte;
    }
    return 0;
}

// A 5 written to this file asks the system to reset VmHWM.
void ForgetPeak(pid_t process) { std::ofstream(fmt::format("/proc/{}/clear_refs", process)) << "5"; }

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    // The condition is asked at least once, and the clock is read only between two askings.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

bool DropPrivileges() {
    if (geteuid() != 0) return true;
    // Root without capabilities still owns the test's files, wherever they are, but may do with them only
    // what their permissions allow. Out of the bounding set, no capability comes back with a new program.
    for (int capability = 0; capability <= CAP_LAST_CAP; ++capability) {
        // EINVAL means a capability that the running kernel does not know, which needs no
        // dropping.
        if (prctl(PR_CAPBSET_DROP, capability) != 0 && errno != EINVAL) return false;
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // This version spreads each set of capabilities over two 32-bit halves; all zero clears the
    // effective, permitted and inheritable sets.
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> none{};
    return syscall(SYS_capset, &header, none.data()) == 0;
}

Process::Process(std::vector<std::string> command, const std::vector<std::string>& environment, Privileges privileges)
    : name_(command.at(0)) {
    // Strings and pointer arrays are made before the fork, so the child can use them without
    // allocating.
    std::vector<std::string> variables = EnvironmentWith(environment);
    const std::vector<char*> argument_pointers = Pointers(command);
    const std::vector<char*> variable_pointers = Pointers(variables);
    const std::string errors = folder_.PathOf("errors");
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) Fail("cannot connect to " + name_);
    id_ = fork();
    if (id_ == 0) Become(argument_pointers.data(), variable_pointers.data(), ends[1], errors.c_str(), privileges);
    channel_ = ends[0];
    // If the test kept the child's end open, reading would never come to an end after the child
    // has gone.
    close(ends[1]);
    if (id_ < 0) Fail("cannot start " + name_);
}

Process::~Process() {
    Signal(SIGKILL);
    // Collects the killed child, which would otherwise stay in the process table; after Finish
    // there is none left to wait for.
    if (id_ > 0) waitpid(id_, nullptr, 0);
    close(channel_);
}

void Process::WriteLine(const std::string& line) const {
    const std::string text = line + '\n';
    if (send(channel_, text.data(), text.size(), MSG_NOSIGNAL) < 0) Fail(name_ + " has ended:\n" + Errors());
}

std::string Process::ReadLine() {
    // One read may bring part of a line or several; what follows the first newline stays for the
    // next call.
    while (output_.find('\n') == std::string::npos) {
        if (!ReadMore()) Fail(name_ + " has ended:\n" + Errors());
    }
    std::string line = output_.substr(0, output_.find('\n'));
    output_.erase(0, line.size() + 1);
    return line;
}

std::string Process::Ask(const std::string& line) {
    WriteLine(line);
    return ReadLine();
}

void Process::Signal(int signal) const {
    if (id_ > 0) kill(id_, signal);
}

int Process::Finish() {
    // Closes only the direction to the child, which then sees the end of its input while its
    // output can still be read.
    shutdown(channel_, SHUT_WR);
    // Read to the end before waiting: a child with more output than the socket holds would block
    // and never exit.
    while (ReadMore()) {
    }
    int status = 0;
    if (id_ <= 0 || !Eventually([&] { return waitpid(id_, &status, WNOHANG) != 0; })) Fail(name_ + " does not end");
    // The system may give the number to another process now, so neither Signal nor the destructor
    // may use it again.
    id_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
}

bool Process::ReadMore() {
    pollfd readable{channel_, POLLIN, 0};
    if (poll(&readable, 1, static_cast<int>(kDeadline.count())) <= 0) Fail(name_ + " does not answer:\n" + Errors());
    std::array<char, 4096> bytes{};
    const ssize_t count = read(channel_, bytes.data(), bytes.size());
    if (count > 0) output_.append(bytes.data(), static_cast<std::size_t>(count));
    return count > 0;
}

}  // namespace holdout
