/*
 * Holds one constant table of Vietnamese texts for strings Qt draws itself, keyed by translation
 * context and English source. toolkitTexts() hands out the whole table, and toolkitTextVi()
 * returns one entry found by a linear scan. Both read the same static array, so the string_views
 * they return stay valid for the life of the program.
 */
#include "shell/toolkit_texts.h"

#include <algorithm>
#include <iterator>

namespace lumo {

namespace {

// A match needs the context and source exactly as Qt passes them, with case, '&' markers, '%1' and
// trailing spaces included: 'Show ' keeps its space, and '&Undo' appears under both QLineEdit and
// QWidgetTextControl because each context is looked up on its own. Order matters only between
// duplicates: toolkitTextVi returns the first entry with a given context and source, although
// toolkitTexts() still lists every copy.
constexpr ToolkitText kTexts[] = {
    // The open-file dialog: its controls, their tips and screen-reader names.
    {"QFileDialog", "Look in:", "Tìm trong:"},
    {"QFileDialog", "Back", "Lùi lại"},
    {"QFileDialog", "Go back", "Quay lại thư mục trước"},
    {"QFileDialog", "Forward", "Tiến tới"},
    {"QFileDialog", "Go forward", "Tới thư mục sau"},
    {"QFileDialog", "Parent Directory", "Thư mục cha"},
    {"QFileDialog", "Go to the parent directory", "Lên thư mục cha"},
    {"QFileDialog", "Create New Folder", "Tạo thư mục mới"},
    {"QFileDialog", "Create a New Folder", "Tạo một thư mục mới"},
    {"QFileDialog", "List View", "Dạng danh sách"},
    {"QFileDialog", "Change to list view mode", "Chuyển sang dạng danh sách"},
    {"QFileDialog", "Detail View", "Dạng chi tiết"},
    {"QFileDialog", "Change to detail view mode", "Chuyển sang dạng chi tiết"},
    {"QFileDialog", "Sidebar", "Thanh bên"},
    {"QFileDialog", "List of places and bookmarks", "Danh sách các nơi và dấu trang"},
    {"QFileDialog", "Files", "Các tệp"},
    {"QFileDialog", "File &name:", "&Tên tệp:"},
    {"QFileDialog", "Files of type:", "Loại tệp:"},
    {"QFileDialog", "&Open", "&Mở"},
    // Its menus: the list's, the column headers' ("Show Size") and the
    // bookmarks'.
    {"QFileDialog", "&Rename", "Đổi &tên"},
    {"QFileDialog", "&Delete", "&Xóa"},
    {"QFileDialog", "Show &hidden files", "Hiện các tệp ẩ&n"},
    {"QFileDialog", "&New Folder", "Thư &mục mới"},
    {"QFileDialog", "New Folder", "Thư mục mới"},
    {"QFileDialog", "Show ", "Hiện cột "},
    {"QFileDialog", "Remove", "Bỏ đi"},
    // Its messages.
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nKhông tìm thấy tệp.\nXin xem lại tên tệp đã gõ."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nKhông tìm thấy thư mục.\nXin xem lại tên thư mục đã gõ."},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Bạn có chắc muốn xóa '%1' không?"},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "'%1' đang được bảo vệ chống ghi.\nBạn vẫn muốn xóa nó chứ?"},
    {"QFileDialog", "Could not delete directory.", "Không xóa được thư mục."},
    // The columns of the file list and the names of kinds of entries.
    {"QFileSystemModel", "Name", "Tên"},
    {"QFileSystemModel", "Size", "Kích thước"},
    {"QFileSystemModel", "Type", "Loại"},
    {"QFileSystemModel", "Date Modified", "Ngày sửa"},
    {"QFileSystemModel", "Computer", "Máy tính"},
    {"QAbstractFileIconProvider", "Drive", "Ổ đĩa"},
    {"QAbstractFileIconProvider", "Folder", "Thư mục"},
    {"QAbstractFileIconProvider", "Shortcut", "Lối tắt"},
    {"QAbstractFileIconProvider", "Unknown", "Không rõ"},
    // Standard buttons of the dialog and of its message boxes; GNOME's
    // platform theme has its own for some.
    {"QPlatformTheme", "OK", "Đồng ý"},
    {"QPlatformTheme", "Cancel", "Hủy"},
    {"QPlatformTheme", "&Yes", "&Có"},
    {"QPlatformTheme", "&No", "&Không"},
    {"QGnomeTheme", "&OK", "&Đồng ý"},
    {"QGnomeTheme", "&Cancel", "&Hủy"},
    // The menu of every text box (the hour and minute boxes, the message,
    // the program's path, the lists that can be typed in).
    {"QLineEdit", "&Undo", "&Hoàn tác"},
    {"QLineEdit", "&Redo", "&Làm lại"},
    {"QLineEdit", "Cu&t", "Cắ&t"},
    {"QLineEdit", "&Copy", "&Chép"},
    {"QLineEdit", "&Paste", "&Dán"},
    {"QLineEdit", "Delete", "Xóa"},
    {"QLineEdit", "Select All", "Chọn hết"},
    {"QWidgetTextControl", "&Undo", "&Hoàn tác"},
    {"QWidgetTextControl", "&Redo", "&Làm lại"},
    {"QWidgetTextControl", "Cu&t", "Cắ&t"},
    {"QWidgetTextControl", "&Copy", "&Chép"},
    {"QWidgetTextControl", "Copy &Link Location", "Chép địa chỉ &liên kết"},
    {"QWidgetTextControl", "&Paste", "&Dán"},
    {"QWidgetTextControl", "Delete", "Xóa"},
    {"QWidgetTextControl", "Select All", "Chọn hết"},
    // The menu of every scroll bar.
    {"QScrollBar", "Scroll here", "Cuộn tới đây"},
    {"QScrollBar", "Left edge", "Mép trái"},
    {"QScrollBar", "Top", "Trên cùng"},
    {"QScrollBar", "Right edge", "Mép phải"},
    {"QScrollBar", "Bottom", "Dưới cùng"},
    {"QScrollBar", "Page left", "Sang trái một trang"},
    {"QScrollBar", "Page up", "Lên một trang"},
    {"QScrollBar", "Page right", "Sang phải một trang"},
    {"QScrollBar", "Page down", "Xuống một trang"},
    {"QScrollBar", "Scroll left", "Cuộn sang trái"},
    {"QScrollBar", "Scroll up", "Cuộn lên"},
    {"QScrollBar", "Scroll right", "Cuộn sang phải"},
    {"QScrollBar", "Scroll down", "Cuộn xuống"},
};

} // namespace

// The span takes its size from the array, so entries added to kTexts need no count changed
// anywhere else.
std::span<const ToolkitText> toolkitTexts()
{
    return kTexts;
}

// Scans kTexts from the start on each call and compares bytes exactly. ('QLineEdit', 'Delete')
// gives 'Xóa', while ('QLineEdit', '&Delete') gives empty, because '&Delete' is listed only under
// QFileDialog.
std::string_view toolkitTextVi(std::string_view context, std::string_view source)
{
    // Both fields must match, since the source alone would confuse entries shared by several
    // contexts, such as 'Delete' under QLineEdit and QWidgetTextControl.
    const auto found = std::find_if(std::begin(kTexts), std::end(kTexts), [&](const ToolkitText& text) {
        return text.context == context && text.source == source;
    });
    // No match yields a default string_view, which is empty with a null data(). No entry's
    // Vietnamese is empty, so an empty result always means not found.
    return found == std::end(kTexts) ? std::string_view() : found->vietnamese;
}

} // namespace lumo
