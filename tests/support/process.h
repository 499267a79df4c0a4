#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace holdout {

/// The path of one of the programs that are built beside the tests.
std::string BuiltProgram(const std::string& name);

/// Asks again and again, in real time, until the condition holds or a generous deadline passes.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// Gives up what root may do beyond other users, when the test runs as root, for this process and whatever it
/// starts: the permissions of files then hold for it as for a player. False when it cannot. Meant for a child
/// process, since there is no way back.
bool DropPrivileges();

/// One of the figures that the system keeps of a process's memory, in bytes: "VmRSS" for what it holds, "VmHWM" for
/// the most that it has held. 0 when there is no such figure.
std::size_t MemoryFigure(pid_t process, std::string_view figure);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
/// The sanitizers hold freed memory back for a while, to catch whatever still uses it, so a process's figures then
/// say little of what it keeps.
inline constexpr bool kFreedMemoryIsKept = true;
#else
inline constexpr bool kFreedMemoryIsKept = false;
#endif

/// The most that the process has held starts again from what it holds now.
void ForgetPeak(pid_t process);

/// A real program, with its standard streams in the test's hands. It is killed with this object, or with
/// the test. Whatever waits for it throws a `Failure` after a generous deadline instead of hanging.
class Process {
public:
    enum class Privileges { Kept, Dropped };

    /// `environment` holds "NAME=value" to set and "NAME" to remove. Privileges are dropped by `DropPrivileges`.
    explicit Process(std::vector<std::string> command, const std::vector<std::string>& environment = {},
                     Privileges privileges = Privileges::Kept);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void WriteLine(const std::string& line) const;
    std::string ReadLine();
    /// One command of holdout-playtest, and its answer.
    std::string Ask(const std::string& line);

    pid_t Id() const { return id_; }
    void Signal(int signal) const;
    /// Ends its input and waits for it to end: its exit code, or 128 and the signal that ended it.
    int Finish();

    /// What it has written to standard output that `ReadLine` has not taken; complete after `Finish`.
    const std::string& Output() const { return output_; }
    /// All that it has written to standard error so far.
    std::string Errors() const { return folder_.Read("errors"); }

private:
    /// False once its output has ended.
    bool ReadMore();

    TemporaryFolder folder_;
    std::string name_;
    pid_t id_ = 0;
    int channel_ = -1;
    std::string output_;
};

}  // namespace holdout
