/*
 * Turns an errno value into Vietnamese words for the user. Each code gets a reason, falling back
 * to its number. Some codes also get advice, which fileErrorMessage appends after "; ".
 */
#include "platform/file_error.h"

#include <cerrno>
#include <string_view>

namespace lumo {

std::string fileErrorReason(int error)
{
    switch (error) {
    case ENOSPC: return "ổ đĩa đã đầy";
    case EDQUOT: return "đã hết hạn mức dung lượng";
    case EACCES:
    case EPERM: return "không có quyền";
    case EROFS: return "ổ đĩa chỉ cho đọc";
    case ENOENT: return "không có thư mục hay tệp đó";
    case ENOTDIR: return "một phần của đường dẫn không phải thư mục";
    case EISDIR: return "đó là một thư mục";
    case EIO: return "lỗi đọc ghi trên đĩa";
    case ENAMETOOLONG: return "đường dẫn quá dài";
    case EMFILE:
    case ENFILE: return "mở quá nhiều tệp";
    // An unlisted code shows its number, so the message still tells which error it was.
    default: return "lỗi hệ thống số " + std::to_string(error);
    }
}

namespace {

// What the user can do about it, after "; ": empty when nothing sure.
std::string_view adviceFor(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "hãy giải phóng chỗ trống rồi làm lại";
    case EACCES:
    case EPERM:
    case EROFS: return "hãy cho phép ghi vào đó hoặc chọn nơi khác";
    case ENOENT:
    case ENOTDIR: return "hãy xem lại đường dẫn";
    case EIO: return "hãy kiểm tra ổ đĩa";
    // EISDIR, ENAMETOOLONG, EMFILE, ENFILE and unlisted codes get no advice.
    default: return {};
    }
}

} // namespace

std::string fileErrorMessage(const FileError& error)
{
    const std::string_view advice = adviceFor(error.error());
    // Without advice the message ends at the reason, with no trailing separator.
    return "Không đọc ghi được " + error.path() + ": " + fileErrorReason(error.error()) +
           (advice.empty() ? std::string() : "; " + std::string(advice));
}

} // namespace lumo
