#include "cli/terminal_password.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

using lumo::cli::askPasswordOnTerminal;

namespace {

// A pseudo-terminal whose other end is standard input of a child that asks
// for the password; the test types on this end and reads what the
// terminal shows.
class AskingChild {
public:
    AskingChild()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        EXPECT_GE(m_master, 0);
        EXPECT_EQ(grantpt(m_master), 0);
        EXPECT_EQ(unlockpt(m_master), 0);
        m_slavePath = ptsname(m_master);
        int answer[2];
        EXPECT_EQ(pipe(answer), 0);
        m_child = fork();
        if (m_child == 0) {
            // The terminal becomes the child's own, so Ctrl+C reaches it;
            // only the test holds its other end, so it hangs up with the test.
            close(m_master);
            setsid();
            const int slave = open(m_slavePath.c_str(), O_RDWR);
            ioctl(slave, TIOCSCTTY, 0);
            dup2(slave, STDIN_FILENO);
            close(answer[0]);
            const std::optional<std::string> password = askPasswordOnTerminal("Mật khẩu: ");
            const std::string reply = password ? "got:" + *password : "none";
            if (write(answer[1], reply.data(), reply.size()) < 0)
                _exit(2);
            _exit(0);
        }
        close(answer[1]);
        m_answer = answer[0];
        m_slave = open(m_slavePath.c_str(), O_RDWR | O_NOCTTY);
    }
    ~AskingChild()
    {
        close(m_master);
        close(m_slave);
        close(m_answer);
        if (m_child > 0) {
            kill(m_child, SIGKILL); // a child still asking after a failed check
            waitpid(m_child, nullptr, 0);
        }
    }

    // Waits, at most ten seconds, until the terminal's echo is as asked.
    bool echoBecomes(bool on) const
    {
        for (int i = 0; i < 1000; ++i) {
            if (echoOn() == on)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    bool echoOn() const
    {
        termios t{};
        tcgetattr(m_slave, &t);
        return (t.c_lflag & ECHO) != 0;
    }
    void type(const std::string& keys) const
    {
        ASSERT_EQ(write(m_master, keys.data(), keys.size()), ssize_t(keys.size()));
    }
    // What the terminal showed so far.
    std::string shown() const
    {
        std::string text;
        char buffer[256];
        while (poll(std::array<pollfd, 1>{pollfd{m_master, POLLIN, 0}}.data(), 1, 100) > 0) {
            const ssize_t n = read(m_master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }
    std::string answer() const
    {
        std::string text;
        char buffer[256];
        for (ssize_t n; (n = read(m_answer, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }
    int waitStatus()
    {
        int status = 0;
        waitpid(m_child, &status, 0);
        m_child = -1;
        return status;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    int m_answer = -1;
    std::string m_slavePath;
    pid_t m_child = -1;
};

} // namespace

// The password is read with the echo off, and the echo is back on after,
// also when the user gives up with Ctrl+C.
TEST(TerminalPassword, ReadsWithoutEchoAndPutsTheEchoBack)
{
    {
        AskingChild child;
        ASSERT_TRUE(child.echoBecomes(false));
        child.type("bí mật 123\n");
        EXPECT_EQ(child.answer(), "got:bí mật 123");
        EXPECT_EQ(child.shown().find("bí mật"), std::string::npos);
        EXPECT_TRUE(WIFEXITED(child.waitStatus()));
        EXPECT_TRUE(child.echoOn());
    }
    {
        AskingChild child;
        ASSERT_TRUE(child.echoBecomes(false));
        child.type("\x03");
        const int status = child.waitStatus();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
        EXPECT_TRUE(child.echoOn());
    }
}

TEST(TerminalPassword, NothingWithoutATerminal)
{
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const int savedStdin = dup(STDIN_FILENO);
    dup2(pipeEnds[0], STDIN_FILENO);
    ASSERT_EQ(write(pipeEnds[1], "typed\n", 6), 6);
    const std::optional<std::string> password = askPasswordOnTerminal("Mật khẩu: ");
    dup2(savedStdin, STDIN_FILENO);
    close(savedStdin);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    EXPECT_FALSE(password);
}
