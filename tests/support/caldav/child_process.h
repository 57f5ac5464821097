#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace lumo::test {

// A helper script run as a child in a process group of its own, so that
// whatever it starts (radicale) ends with it. The destructor sends the group
// SIGTERM, then SIGKILL if it is still there after a few seconds.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv)
    {
        int pipeEnds[2];
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        const int error = ::posix_spawn(&m_pid, args[0], &actions, &attributes, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(pipeEnds[1]);
        m_output = pipeEnds[0];
        if (error != 0) {
            ::close(m_output);
            throw std::runtime_error("cannot run " + argv[0]);
        }
    }

    ~ChildProcess()
    {
        ::kill(-m_pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (::waitpid(m_pid, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(-m_pid, SIGKILL);
                ::waitpid(m_pid, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::close(m_output);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The child's first line on standard output, without its end; throws
    // when none came within the time limit or the child ended first.
    std::string firstLine(std::chrono::seconds limit)
    {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{m_output, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                throw std::runtime_error("no answer in time");
            }
            char c = 0;
            if (::read(m_output, &c, 1) != 1) {
                throw std::runtime_error("ended without an answer");
            }
            if (c == '\n') {
                return line;
            }
            line += c;
        }
    }

private:
    pid_t m_pid = 0;
    int m_output = -1;
};

// The string value of `key` in a one-line JSON object of plain strings, as
// the helper scripts print; empty when absent.
inline std::string jsonField(const std::string& line, const std::string& key)
{
    const std::string start = "\"" + key + "\": \"";
    auto at = line.find(start);
    if (at == std::string::npos) {
        return {};
    }
    std::string value;
    for (at += start.size(); at < line.size() && line[at] != '"'; ++at) {
        if (line[at] == '\\' && at + 1 < line.size()) {
            ++at;
        }
        value += line[at];
    }
    return value;
}

// The helper scripts' folder, given to the test binary by CMake
// (lichlumo_use_caldav_servers).
inline std::string caldavScript(const std::string& name)
{
    return std::string(LICHLUMO_CALDAV_SERVERS) + "/" + name;
}

} // namespace lumo::test
