/*
 * Maps a Start refusal or a launch outcome to its UTF-8 message, and composes the launch failure
 * sentence from the command line as typed and the reason.
 */
#include "tools/timed_action_messages.h"

namespace lumo {

std::string_view startRefusalText(StartRefusal refusal)
{
    switch (refusal) {
    case StartRefusal::None: return {};
    case StartRefusal::Hour: return "Ô giờ phải là một số nguyên từ 0 đến 23.";
    case StartRefusal::Minute: return "Ô phút phải là một số nguyên từ 0 đến 59.";
    case StartRefusal::Program:
        return "Ô đường dẫn chương trình đang trống: hãy bấm «Chọn CT» để chọn chương trình cần chạy.";
    }
    // Reached only for a value outside the enumerators; gives empty text.
    return {};
}

std::string_view launchFailureReason(LaunchOutcome outcome)
{
    switch (outcome) {
    case LaunchOutcome::Started: return {};
    case LaunchOutcome::InvalidArgument: return "ô đường dẫn chương trình đang trống";
    case LaunchOutcome::NotFound: return "không có tệp hay chương trình nào như thế";
    case LaunchOutcome::NotExecutable: return "tệp này không được phép chạy như một chương trình";
    case LaunchOutcome::UnquotedSpaces:
        return "đường dẫn có dấu cách, hãy đặt cả đường dẫn trong dấu ngoặc kép \"...\"";
    case LaunchOutcome::Failed: return "hệ thống không khởi động được chương trình này";
    }
    return {};
}

std::string launchFailureText(std::string_view commandLine, LaunchOutcome outcome)
{
    // An empty program line has its own sentence, since there is no command line to quote.
    if (outcome == LaunchOutcome::InvalidArgument)
        return "Đến giờ hẹn nhưng ô đường dẫn chương trình đang trống: không có chương trình nào được chạy.";
    // Quotes the command line unchanged, then the reason from launchFailureReason, then a full
    // stop.
    return "Không chạy được chương trình “" + std::string(commandLine) +
           "”: " + std::string(launchFailureReason(outcome)) + ".";
}

} // namespace lumo
