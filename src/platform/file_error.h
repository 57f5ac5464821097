#pragma once

#include <stdexcept>
#include <string>

namespace lumo {

// A file-system call that failed: what was done, to which path, and errno.
class FileError : public std::runtime_error {
public:
    FileError(std::string operation, std::string path, int error)
        : std::runtime_error(operation + " " + path + " failed (errno " + std::to_string(error) + ")"),
          m_path(std::move(path)), m_error(error)
    {}
    const std::string& path() const { return m_path; }
    int error() const { return m_error; }

private:
    std::string m_path;
    int m_error;
};

// The reason in Vietnamese, for a message to the user: "ổ đĩa đã đầy".
std::string fileErrorReason(int error);

// The whole failure in Vietnamese, with what to do when that is sure:
// "Không đọc ghi được <path>: ổ đĩa đã đầy; hãy giải phóng chỗ trống rồi làm lại".
std::string fileErrorMessage(const FileError& error);

} // namespace lumo
