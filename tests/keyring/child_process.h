#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace lumo::test {

// A program started with its standard output on a pipe to the test, ended
// (SIGTERM) and reaped when the object goes.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line it writes, without its newline; nothing when none came
    // within `limit` or the program ended.
    std::optional<std::string> readLine(std::chrono::milliseconds limit);

private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_pending;
};

} // namespace lumo::test
