#include "platform/file_error.h"

#include <cerrno>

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
    default: return "lỗi hệ thống số " + std::to_string(error);
    }
}

std::string fileErrorMessage(const FileError& error)
{
    return "Không đọc ghi được " + error.path() + ": " + fileErrorReason(error.error());
}

} // namespace lumo
