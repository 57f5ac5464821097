/*
 * Implements FileSystem with POSIX calls. fail turns errno into a FileError, retried repeats calls
 * that a signal interrupted, and Descriptor closes any descriptor still held when a call throws.
 * Each writer opens with flags that fit its contract. writeSynced creates the file exclusively
 * without following links and fsyncs it. writePlain truncates a file that is already there. lock
 * keeps its descriptor open until unlock.
 */
#include "platform/posix_file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/file_error.h"

namespace lumo {
namespace {

[[noreturn]] void fail(const char* operation, const std::string& path)
{
    // errno must still hold the failed call's value, so nothing may run between that call and
    // fail.
    throw FileError(operation, path, errno);
}

// Retries a call that a signal interrupted.
template <typename Call>
auto retried(Call call)
{
    decltype(call()) result;
    do
        result = call();
    while (result == -1 && errno == EINTR);
    return result;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Hands the descriptor out, so the destructor no longer closes it.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

} // namespace

void PosixFileSystem::makeFolders(const std::string& path)
{
    // The search starts at index 1 so that a leading slash does not yield an empty part; "/a/b"
    // makes "/a", then "/a/b". A part that already exists is accepted.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            fail("mkdir", part);
        if (slash == std::string::npos)
            break;
    }
}

int PosixFileSystem::lock(const std::string& path)
{
    Descriptor fd(retried([&] { return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); }));
    if (fd.get() < 0)
        fail("open", path);
    if (retried([&] { return ::flock(fd.get(), LOCK_EX); }) != 0)
        fail("flock", path);
    // Released, so the descriptor and its lock outlive this call until unlock closes it.
    return fd.release();
}

void PosixFileSystem::unlock(int handle)
{
    ::close(handle); // closing the only descriptor drops the lock
}

std::optional<std::string> PosixFileSystem::readFile(const std::string& path)
{
    Descriptor fd(retried([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }));
    if (fd.get() < 0) {
        // A missing file is the only open failure that is not an error.
        if (errno == ENOENT)
            return std::nullopt;
        fail("open", path);
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = retried([&] { return ::read(fd.get(), buffer, sizeof buffer); });
        if (n < 0)
            fail("read", path);
        if (n == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

namespace {

void writeAll(int fd, const std::string& path, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = retried([&] { return ::write(fd, bytes.data(), bytes.size()); });
        if (n < 0)
            fail("write", path);
        // write may take only part of the bytes, so the loop goes on from where it stopped; an
        // empty input writes nothing.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace

void PosixFileSystem::writeSynced(const std::string& path, std::string_view bytes)
{
    // O_EXCL and O_NOFOLLOW refuse an existing file or a link at the path, and the umask can only
    // clear bits from 0600.
    Descriptor fd(
        retried([&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600); }));
    if (fd.get() < 0)
        fail("open", path);
    writeAll(fd.get(), path, bytes);
    // The data reaches the disk before the caller renames the file over the old one.
    if (retried([&] { return ::fsync(fd.get()); }) != 0)
        fail("fsync", path);
    // Released first, so the destructor does not close the descriptor a second time; EINTR from
    // close is not counted as a failure.
    if (::close(fd.release()) != 0 && errno != EINTR)
        fail("close", path);
}

void PosixFileSystem::writePlain(const std::string& path, std::string_view bytes)
{
    Descriptor fd(retried([&] { return ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC); }));
    if (fd.get() < 0)
        fail("open", path);
    writeAll(fd.get(), path, bytes);
    if (::close(fd.release()) != 0 && errno != EINTR)
        fail("close", path);
}

bool PosixFileSystem::isSpecial(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return false; // not there (or not reachable): the save will say why
    // stat follows links, so a link to a pipe counts as special.
    return !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

unsigned PosixFileSystem::permissions(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        fail("stat", path);
    return st.st_mode & 07777;
}

std::string PosixFileSystem::linkTarget(const std::string& path)
{
    std::string current = path;
    // As the kernel, give up on a loop after 40 links.
    for (int links = 0; links < 40; ++links) {
        char buffer[4096];
        const ssize_t n = ::readlink(current.c_str(), buffer, sizeof buffer);
        if (n < 0) {
            // EINVAL means the path is not a link, and ENOENT that it is not there; either way the
            // chain ends here.
            if (errno == EINVAL || errno == ENOENT)
                return current;
            fail("readlink", current);
        }
        const std::string link(buffer, static_cast<std::size_t>(n));
        const std::size_t slash = current.rfind('/');
        // A relative link is read from the link's folder: "/a/b" leading to "c" becomes "/a/c". An
        // absolute link replaces the whole path.
        current = link.starts_with('/') || slash == std::string::npos ? link : current.substr(0, slash + 1) + link;
    }
    errno = ELOOP;
    fail("readlink", path);
}

void PosixFileSystem::remove(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        fail("unlink", path);
}

bool PosixFileSystem::exists(const std::string& path)
{
    struct stat st;
    // lstat does not follow links, so a link whose target is gone still counts as there.
    if (::lstat(path.c_str(), &st) == 0)
        return true;
    if (errno != ENOENT)
        fail("stat", path);
    return false;
}

void PosixFileSystem::rename(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        fail("rename", from);
}

void PosixFileSystem::syncFolder(const std::string& path)
{
    // O_DIRECTORY makes open fail on anything but a folder, and fsync on the folder's descriptor
    // flushes its entries.
    Descriptor fd(retried([&] { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    if (fd.get() < 0)
        fail("open", path);
    if (retried([&] { return ::fsync(fd.get()); }) != 0)
        fail("fsync", path);
}

} // namespace lumo
