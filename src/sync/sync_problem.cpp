/*
 * Turns a DAV error kind, and for transport errors the HTTP failure, into one Vietnamese sentence
 * for the user. The error's detail is added only to the generic connection and protocol messages;
 * the other kinds have fixed texts.
 */
#include "sync/sync_problem.h"

namespace lumo {

namespace {

std::string transportText(HttpFailure failure, const std::string& detail)
{
    switch (failure) {
    case HttpFailure::Insecure:
        return "Địa chỉ http:// không mã hóa chỉ được dùng với máy này (127.0.0.1); hãy dùng https://";
    case HttpFailure::TimedOut: return "Máy chủ không trả lời kịp";
    case HttpFailure::UntrustedServer: return "Chứng chỉ của máy chủ không được tin cậy";
    case HttpFailure::None:
    case HttpFailure::Unreachable:
    case HttpFailure::Other: break;
    }
    // None, Unreachable and Other share this message; a non-empty detail follows after a colon.
    return detail.empty() ? "Không kết nối được máy chủ" : "Không kết nối được máy chủ: " + detail;
}

} // namespace

std::string syncProblemText(DavErrorKind kind, HttpFailure failure, const std::string& detail)
{
    switch (kind) {
    case DavErrorKind::Transport: return transportText(failure, detail);
    case DavErrorKind::Unauthorized: return "Máy chủ từ chối tên hoặc mật khẩu";
    case DavErrorKind::Forbidden: return "Máy chủ không cho phép ghi vào lịch này";
    case DavErrorKind::NotFound: return "Không tìm thấy lịch trên máy chủ (có thể đã bị xóa)";
    case DavErrorKind::PreconditionFailed: return "Lịch trên máy chủ vừa thay đổi; lần đồng bộ sau sẽ làm lại";
    case DavErrorKind::ServerError: return "Máy chủ gặp lỗi; sẽ thử lại sau";
    case DavErrorKind::InsufficientStorage: return "Máy chủ đã hết chỗ lưu";
    case DavErrorKind::BadResponse:
        return detail.empty() ? "Máy chủ trả lời không đúng giao thức CalDAV"
                              : "Máy chủ trả lời không đúng giao thức CalDAV: " + detail;
    }
    // Reached only for a kind value outside the cases above.
    return "Đồng bộ không thành công";
}

} // namespace lumo
