/*
 * Lists the family's events with their next occurrence, and lets the user add, edit and remove
 * them, switch the built-in holidays, export an .ics file and follow a sync. Every write goes
 * through change(), which runs one edit inside the store's update and then hands the new reading
 * to showReading. reload() reads the store; showReading refills the list only when the file's
 * content or today's date differs from what is shown. m_busy stops a reload from running inside a
 * change: a file change noticed meanwhile sets m_changedMeanwhile, and endBusy queues one more
 * reload. The file watch, the sync service's listChanged and window activation all end in
 * reload().
 */
#include "events/qt/events_window.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "events/calendar_entries.h"
#include "events/event_texts.h"
#include "events/icalendar.h"
#include "events/qt/event_editor.h"
#include "events/qt/events_file_watch.h"
#include "events/qt/window_title.h"
#include "events/upcoming_events.h"
#include "events/yearly_rule.h"
#include "platform/file_error.h"
#include "platform/file_system.h"
#include "platform/qt/clock.h"
#include "shell/qt/uni_msg_box.h"
#include "sync/qt/sync_dialog.h"
#include "sync/qt/sync_service.h"

namespace lumo {

namespace {

// How many years after this one the export offers at first.
constexpr int kExportYearsAhead = 4;

// A sync with more resources to write or read than this shows its progress.
constexpr int kProgressShownAbove = 50;

// Converts the std::string's bytes as UTF-8.
QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Uses the explicit size because a string_view need not end in a null character.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Takes the date part of the injected clock's now(), so the listed day follows that clock and not
// the system one.
DateValue todayOf(const Clock& clock)
{
    const QDate today = clock.now().date();
    return DateValue::fromYmd(today.year(), today.month(), today.day());
}

// The start value is clamped into kFirstEventYear..kLastEventYear, the same range the box accepts.
QSpinBox* yearSpin(QWidget* parent, int value)
{
    auto* box = new QSpinBox(parent);
    box->setRange(kFirstEventYear, kLastEventYear);
    box->setValue(std::clamp(value, kFirstEventYear, kLastEventYear));
    return box;
}

// The accessible name is the caption without its mnemonic and colon, so "Từ nă&m:" becomes "Từ
// năm". The caption is copied first because remove() changes the string in place.
QLabel* labelFor(const QString& caption, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(field);
    QString name = caption;
    field->setAccessibleName(name.remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    return label;
}

} // namespace

// The widgets must exist before the layout and tab order use them: createList makes m_list for
// labelFor, createHolidays fills m_switches, and createExport makes the year, hour and export
// controls.
EventsWindow::EventsWindow(EventStore& store, FileSystem& files, const Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Dialog), m_store(store), m_files(files), m_clock(clock)
{
    setWindowTitle(windowTitleOf(QStringLiteral("Ngày giỗ & Sự kiện")));
    setAccessibleName(QStringLiteral("Ngày giỗ & Sự kiện"));
    createList();
    createSync();
    QWidget* holidays = createHolidays();
    QWidget* exporting = createExport();

    auto* close = new QPushButton(QStringLiteral("Đóng"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window as "Đóng" does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    auto* listLabel = labelFor(QStringLiteral("Các ngày cần nhớ của &gia đình:"), m_list, this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_edit);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_syncButton);
    bottom->addStretch();
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_empty);
    layout->addWidget(m_syncStatus);
    layout->addWidget(m_syncProgress);
    layout->addWidget(m_syncNotices);
    layout->addLayout(buttons);
    layout->addWidget(holidays);
    layout->addWidget(exporting);
    layout->addLayout(bottom);

    // Tab order follows the layout top to bottom. The holiday checkboxes come in builtInHolidays
    // order, each looked up by the key createHolidays stored.
    QList<QWidget*> order = {m_list, m_add, m_edit, m_remove};
    for (const Holiday& h : builtInHolidays())
        order << m_switches.at(std::string(h.key));
    order << m_fromYear << m_toYear << m_alarmHour << m_monthly << m_export << m_syncButton << close;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The watch is a child of the window and lives as long as it; fileChanged ignores its signal
    // while the window is hidden.
    auto* watch = new EventsFileWatch(m_store.folder(), this);
    connect(watch, &EventsFileWatch::changed, this, &EventsWindow::fileChanged);

    resize(860, 660);
}

EventsWindow::~EventsWindow() = default;

void EventsWindow::createList()
{
    // With single selection, the current item alone decides what "Sửa" and "Xóa" act on.
    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setMinimumSectionSize(80);
    // A long name is cut short, never the dates: the name takes the width
    // the other columns leave.
    m_list->setTextElideMode(Qt::ElideRight);
    // The other columns fit their widest text (sizeColumns); the user may
    // still drag them.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(QHeaderView::Interactive);
    m_list->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_list->setHeaderLabels({QStringLiteral("Tên"), QStringLiteral("Loại"), QStringLiteral("Ngày"),
                             QStringLiteral("Lần tới"), QStringLiteral("Âm lịch"), QStringLiteral("Còn")});
    connect(m_list, &QTreeWidget::currentItemChanged, this, &EventsWindow::selectionChanged);
    connect(m_list, &QTreeWidget::itemActivated, this, &EventsWindow::editSelected);
    // The filter turns the Delete key into removeSelected (see eventFilter).
    m_list->installEventFilter(this);

    m_empty = new QLabel(QStringLiteral("Chưa có ngày nào. Bấm “Thêm…” để ghi ngày giỗ, sinh nhật hay một ngày "
                                        "cần nhớ của gia đình."),
                         this);
    m_empty->setWordWrap(true);

    m_add = new QPushButton(QStringLiteral("&Thêm…"), this);
    m_edit = new QPushButton(QStringLiteral("&Sửa…"), this);
    m_remove = new QPushButton(QStringLiteral("&Xóa"), this);
    connect(m_add, &QPushButton::clicked, this, &EventsWindow::addEvent);
    connect(m_edit, &QPushButton::clicked, this, &EventsWindow::editSelected);
    connect(m_remove, &QPushButton::clicked, this, &EventsWindow::removeSelected);
    // Nothing is current yet, so this starts with "Sửa" and "Xóa" disabled.
    selectionChanged();
}

void EventsWindow::createSync()
{
    m_syncButton = new QPushButton(QStringLiteral("Đồng &bộ…"), this);
    m_syncButton->setToolTip(QStringLiteral("Giữ danh sách này trên một lịch CalDAV, chung cho cả nhà"));
    connect(m_syncButton, &QPushButton::clicked, this, &EventsWindow::openSyncDialog);
    m_syncStatus = new QLabel(this);
    m_syncStatus->setWordWrap(true);
    m_syncProgress = new QProgressBar(this);
    m_syncProgress->setAccessibleName(QStringLiteral("Tiến độ đồng bộ"));
    m_syncNotices = new QLabel(this);
    m_syncNotices->setWordWrap(true);
    // All four stay hidden until setSyncService gives a service, and the labels until there is
    // text to show.
    for (QWidget* w : {static_cast<QWidget*>(m_syncButton), static_cast<QWidget*>(m_syncStatus),
                       static_cast<QWidget*>(m_syncProgress), static_cast<QWidget*>(m_syncNotices)})
        w->hide();
}

// A null service hides the button and leaves m_sync null, so openSyncDialog does nothing and
// showReading tells no sync of local changes. With a service, the window takes its current status
// at once instead of waiting for the next stateChanged.
void EventsWindow::setSyncService(SyncService* service)
{
    m_sync = service;
    m_syncButton->setVisible(service != nullptr);
    if (!service)
        return;
    connect(service, &SyncService::stateChanged, this, &EventsWindow::showSyncState);
    connect(service, &SyncService::progress, this, &EventsWindow::showSyncProgress);
    connect(service, &SyncService::notices, this, [this](const QStringList& notices) {
        m_syncNotices->setText(notices.join(QLatin1Char('\n')));
        m_syncNotices->setVisible(!notices.isEmpty());
    });
    // The file watch sees the change too, but only while the window shows.
    connect(service, &SyncService::listChanged, this, &EventsWindow::fileChanged);
    showSyncState(service->status());
}

// The progress bar only stays up while a sync runs; an empty status also clears the notices.
void EventsWindow::showSyncState(const QString& status)
{
    m_syncStatus->setText(status);
    m_syncStatus->setVisible(!status.isEmpty());
    if (!m_sync || !m_sync->isRunning())
        m_syncProgress->hide();
    if (status.isEmpty())
        m_syncNotices->hide();
}

// Shown only for a running sync with more than kProgressShownAbove resources: a total of 40 never
// shows the bar, a total of 120 shows it with range 0..120.
void EventsWindow::showSyncProgress(int done, int total)
{
    m_syncProgress->setRange(0, total);
    m_syncProgress->setValue(done);
    m_syncProgress->setVisible(m_sync && m_sync->isRunning() && total > kProgressShownAbove);
}

// One sync dialog at a time: a second click brings the open one to the front.
void EventsWindow::openSyncDialog()
{
    if (!m_sync)
        return;
    if (m_syncDialog) {
        m_syncDialog->raise();
        m_syncDialog->activateWindow();
        return;
    }
    m_syncDialog = new SyncDialog(*m_sync, this);
    m_syncDialog->setWindowModality(Qt::WindowModal);
    // The pointer is cleared before deleteLater, so the next click makes a fresh dialog; the
    // deletion waits until the finished signal has returned.
    connect(m_syncDialog, &QDialog::finished, this, [this] { std::exchange(m_syncDialog, nullptr)->deleteLater(); });
    m_syncDialog->open();
    m_syncDialog->raise();
    m_syncDialog->activateWindow();
}

// Lays the holidays out column by column in two columns: with 7 holidays, rows is 4, items 0–3
// fill column 0 and items 4–6 column 1.
QWidget* EventsWindow::createHolidays()
{
    auto* box = new QGroupBox(QStringLiteral("Ngày lễ có sẵn (bỏ chọn để tắt)"), this);
    auto* grid = new QGridLayout(box);
    const std::span<const Holiday> holidays = builtInHolidays();
    const int rows = static_cast<int>(holidays.size() + 1) / 2;
    for (int i = 0; i < static_cast<int>(holidays.size()); ++i) {
        const Holiday& h = holidays[static_cast<std::size_t>(i)];
        const std::string key(h.key);
        auto* check =
            new QCheckBox(text(h.name) + QStringLiteral(" (") + text(holidayDateText(h)) + QLatin1Char(')'), box);
        // clicked, not toggled: fillSwitches calls setChecked, which does not emit clicked, so
        // refreshing the boxes never writes the file.
        connect(check, &QCheckBox::clicked, this, [this, key](bool on) { switchHoliday(key, on); });
        grid->addWidget(check, i % rows, i / rows);
        m_switches.emplace(key, check);
    }
    // Checks the boxes from m_file as last read, which is still empty at construction until
    // reload.
    fillSwitches();
    return box;
}

QWidget* EventsWindow::createExport()
{
    auto* box = new QGroupBox(QStringLiteral("Xuất ra tệp lịch .ics, cho GNOME Calendar, Thunderbird, Google Lịch, "
                                             "điện thoại…"),
                              this);
    // The export offers this year through kExportYearsAhead years later, by the injected clock.
    const int thisYear = m_clock.now().date().year();
    m_fromYear = yearSpin(box, thisYear);
    m_toYear = yearSpin(box, thisYear + kExportYearsAhead);
    m_alarmHour = new QSpinBox(box);
    m_alarmHour->setRange(0, 23);
    // An hour from 0 to 23, shown with ":00".
    m_alarmHour->setValue(kDefaultAlarmHour);
    m_alarmHour->setSuffix(QStringLiteral(":00"));
    m_alarmHour->setToolTip(
        QStringLiteral("Giờ chuông nhắc của mỗi ngày cần nhớ, vào ngày ấy và những ngày nhắc trước"));
    m_monthly = new QCheckBox(QStringLiteral("Kèm mùng một và rằm &hằng tháng"), box);
    m_export = new QPushButton(QStringLiteral("Xuất tệ&p .ics…"), box);
    connect(m_export, &QPushButton::clicked, this, &EventsWindow::exportCalendar);

    auto* row = new QHBoxLayout;
    row->addWidget(labelFor(QStringLiteral("Từ nă&m:"), m_fromYear, box));
    row->addWidget(m_fromYear);
    row->addWidget(labelFor(QStringLiteral("đế&n năm:"), m_toYear, box));
    row->addWidget(m_toYear);
    row->addWidget(labelFor(QStringLiteral("G&iờ nhắc:"), m_alarmHour, box));
    row->addWidget(m_alarmHour);
    row->addWidget(m_monthly);
    row->addStretch();
    row->addWidget(m_export);
    auto* about = new QLabel(QStringLiteral("Gồm các ngày lễ đang bật và các ngày của gia đình. Nhập lại tệp mới "
                                            "thì các ngày đã nhập được cập nhật, không bị nhân đôi."),
                             box);
    about->setWordWrap(true);
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(row);
    layout->addWidget(about);
    return box;
}

// Null for a key that has no checkbox.
QCheckBox* EventsWindow::holidaySwitch(const std::string& key) const
{
    const auto it = m_switches.find(key);
    return it == m_switches.end() ? nullptr : it->second;
}

// Reads the file after showing, since fileChanged skips changes while the window is hidden.
void EventsWindow::present()
{
    show();
    raise();
    activateWindow();
    reload();
}

// Skipped while a change is under way. On a FileError the message is told and m_file stays as last
// read, so the list keeps showing it.
void EventsWindow::reload()
{
    if (m_busy)
        return;
    m_busy = true;
    try {
        showReading(m_store.load());
    } catch (const FileError& error) {
        tell(text(fileErrorMessage(error)));
    }
    endBusy();
}

// The extra reload is queued, so it runs after the current call returns and not inside it.
void EventsWindow::endBusy()
{
    m_busy = false;
    if (std::exchange(m_changedMeanwhile, false))
        QMetaObject::invokeMethod(this, &EventsWindow::reload, Qt::QueuedConnection);
}

// While busy, the change is remembered and endBusy reads it once, however many notices came in.
void EventsWindow::fileChanged()
{
    if (!isVisible())
        return; // present() reads it
    if (m_busy)
        m_changedMeanwhile = true;
    else
        reload();
}

void EventsWindow::showReading(const StoreReading& reading)
{
    // Read again unchanged (after this window's own change, on a return to
    // the window), the list stays as it is under the user.
    const DateValue today = todayOf(m_clock);
    // Changed here or by another program: the calendar follows. After a
    // sync that took changes in, this makes one more that finds nothing.
    if (m_sync && m_listedDay && reading.file != m_file)
        m_sync->localChanged();
    // Comparing the whole file with m_file keeps the selection and scroll untouched when nothing
    // changed. The date check refreshes the "Còn" counts once the day has turned. m_listedDay is
    // empty only before the first reading, so the first load never calls localChanged above.
    if (reading.file != m_file || m_listedDay != today) {
        m_file = reading.file;
        m_listedDay = today;
        fillList();
    }
    fillSwitches(); // also undoes a click whose change failed
    // Told once for the same problems, not on every return to the window.
    std::string notices;
    // All notices are joined into one message, one per line.
    for (const std::string& notice : readingNotices(reading, m_store.filePath()))
        notices += (notices.empty() ? "" : "\n") + notice;
    // m_toldNotices is updated even when there are none, so the same problems coming back after a
    // fix are told again.
    if (notices != m_toldNotices && !notices.empty())
        tell(text(notices));
    m_toldNotices = notices;
}

// The selection, by id, and the scroll position are kept across the clear, so a refill does not
// move the list under the user.
void EventsWindow::fillList()
{
    const std::string current = selectedId();
    const int scrolled = m_list->verticalScrollBar()->value();
    m_list->clear();
    // Rows come in the order upcomingEvents gives, counted from m_listedDay.
    for (const UpcomingEvent& row : upcomingEvents(m_file.events, *m_listedDay)) {
        const Event& e = *row.event;
        // The next occurrence's name tells the giỗ đầu, giỗ hết or the age.
        const QString name = text(row.next ? row.nextName : e.name);
        QStringList columns = {name, text(kindLabel(e.kind, e.date.calendar)), text(yearlyDateText(e.date))};
        // Without a next occurrence, the single text fills the "Lần tới" column and the last two
        // columns stay empty.
        if (row.next)
            columns << text(solarDayText(row.next->day)) << text(lunarDayShortText(row.next->lunarDay))
                    << text(daysLeftText(row.daysLeft));
        else
            columns << QStringLiteral("không còn ngày nào trong bảng âm lịch");
        auto* item = new QTreeWidgetItem(m_list, columns);
        // The event's id sits in the name column's UserRole; selectedId, select and removeSelected
        // read it back.
        item->setData(NameColumn, Qt::UserRole, text(e.id));
        // The whole name, which the column may cut, then the note.
        item->setToolTip(NameColumn, name + (e.note.empty() ? QString() : QLatin1Char('\n') + text(e.note)));
    }
    // The entries that could not be read, marked, so they can be fixed or
    // deleted here.
    for (std::size_t i = 0; i < m_file.unread.size(); ++i) {
        const UnreadEntry& entry = m_file.unread[i];
        // Unread rows set no UserRole id, so selectedId gives an empty string for them;
        // kUnreadRole holds their index into m_file.unread instead.
        auto* item = new QTreeWidgetItem(m_list, {QStringLiteral("Không đọc được"), QString(), text(entry.problem)});
        item->setIcon(NameColumn, style()->standardIcon(QStyle::SP_MessageBoxWarning));
        item->setData(NameColumn, kUnreadRole, static_cast<int>(i));
        item->setToolTip(NameColumn, text(entry.text));
    }
    // The hint shows only when there is neither an event nor an unread entry.
    m_empty->setVisible(m_file.events.empty() && m_file.unread.empty());
    // Sized before the selection is restored, so the scroll value set below applies to the final
    // layout.
    sizeColumns();
    select(current);
    m_list->verticalScrollBar()->setValue(scrolled);
    selectionChanged();
}

// For each column after the name, the row whose text has the largest advance is found. The
// delegate is asked for that one index's size hint, and the width is the largest of it, the
// header's hint and the 80-pixel minimum. With no rows, widestRow stays -1 and only the header's
// hint counts.
void EventsWindow::sizeColumns()
{
    // As ResizeToContents would, but the delegate lays out one text per
    // column, the widest by the font's advances, not every row's.
    const QFontMetrics metrics = m_list->fontMetrics();
    QStyleOptionViewItem option;
    option.initFrom(m_list->viewport());
    QHeaderView* header = m_list->header();
    for (int c = NameColumn + 1; c < ColumnCount; ++c) {
        int widestRow = -1;
        int widest = -1;
        for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
            const int advance = metrics.horizontalAdvance(m_list->topLevelItem(row)->text(c));
            if (advance > widest) {
                widest = advance;
                widestRow = row;
            }
        }
        int width = std::max(header->sectionSizeHint(c), header->minimumSectionSize());
        if (widestRow >= 0) {
            const QModelIndex index = m_list->model()->index(widestRow, c);
            width = std::max(width, m_list->itemDelegateForIndex(index)->sizeHint(option, index).width());
        }
        header->resizeSection(c, width);
    }
}

void EventsWindow::fillSwitches()
{
    // A checkbox shows whether the file's switches have that holiday on.
    for (const auto& [key, check] : m_switches)
        check->setChecked(m_file.switches.isOn(key));
}

void EventsWindow::selectionChanged()
{
    const bool chosen = m_list->currentItem() != nullptr;
    m_edit->setEnabled(chosen);
    m_remove->setEnabled(chosen);
}

// Empty when nothing is current or the current row is an unread entry.
std::string EventsWindow::selectedId() const
{
    const QTreeWidgetItem* item = m_list->currentItem();
    return item ? item->data(NameColumn, Qt::UserRole).toString().toStdString() : std::string();
}

// The stored index is checked against m_file.unread as it is now, since the file may have been
// read again after the row was made.
std::optional<UnreadEntry> EventsWindow::selectedUnread() const
{
    const QTreeWidgetItem* item = m_list->currentItem();
    if (!item || !item->data(NameColumn, kUnreadRole).isValid())
        return std::nullopt;
    const auto index = static_cast<std::size_t>(item->data(NameColumn, kUnreadRole).toInt());
    if (index >= m_file.unread.size())
        return std::nullopt;
    return m_file.unread[index];
}

// Without a match, the current item stays as it was. An empty id matches the first unread row,
// whose id data is unset.
void EventsWindow::select(const std::string& id)
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        if (item->data(NameColumn, Qt::UserRole).toString().toStdString() == id) {
            m_list->setCurrentItem(item);
            return;
        }
    }
}

// m_busy is set before the store update, so file notices during it wait for endBusy. The edit's
// return value is handed back to the store as whether to save, and an edit that returns false
// gives Unchanged. A non-empty subject means the edit came from the editor, and the failure
// message then says the typing is kept.
EventsWindow::Change EventsWindow::change(const std::function<bool(EventsFile&)>& edit, const QString& subject)
{
    m_busy = true;
    bool saved = false;
    bool failed = false;
    try {
        const StoreReading reading = m_store.update([&](EventsFile& file) {
            saved = edit(file);
            return saved;
        });
        showReading(reading);
    } catch (const FileError& error) {
        failed = true;
        if (subject.isEmpty()) {
            tell(text(fileErrorMessage(error)));
        } else {
            // The user knows the folder, not the lock or temporary file in it.
            const FileError inFolder("save", m_store.folder(), error.error());
            tell(QStringLiteral("Chưa lưu được “%1”.\n%2.\nNhững gì bạn đã gõ vẫn còn trong cửa sổ: hãy thử lưu lại.")
                     .arg(subject, text(fileErrorMessage(inFolder))));
        }
    }
    endBusy();
    if (failed) {
        // Runs after endBusy has cleared m_busy; otherwise reload would return at once.
        reload(); // show the list as it is, without the change
        return Change::Failed;
    }
    if (!saved)
        return Change::Unchanged;
    // Only a saved change emits eventsChanged.
    emit eventsChanged();
    return Change::Saved;
}

void EventsWindow::switchHoliday(const std::string& key, bool on)
{
    // The edit always returns true, so the switch is written even when the file already had it. If
    // that write fails, the reload in change() runs fillSwitches, which turns the box back.
    change([&](EventsFile& file) {
        file.switches.set(key, on);
        return true;
    });
}

void EventsWindow::addEvent()
{
    // An empty id marks a new event for openEditor and saveEdited.
    openEditor(Event{});
}

void EventsWindow::editSelected()
{
    // An event is edited in the editor. An unread entry is edited as its raw text in the file, and
    // nothing happens when there is neither.
    if (const Event* event = findEvent(m_file, selectedId()))
        return openEditor(*event);
    const std::optional<UnreadEntry> entry = selectedUnread();
    if (!entry)
        return;
    bool accepted = false;
    const QString edited = QInputDialog::getMultiLineText(
        this, windowTitleOf(QStringLiteral("Sửa mục không đọc được")),
        text(entry->problem) + QStringLiteral("\nSửa chữ của mục này trong tệp:"), text(entry->text), &accepted);
    if (accepted)
        fixEntry(*entry, edited.toStdString());
}

// Returns whether the replacement was saved. Empty text passes the header check below.
bool EventsWindow::fixEntry(const UnreadEntry& entry, const std::string& edited)
{
    // Lines without a header would join the section before them.
    if (entry.where == UnreadPlace::Events && !edited.empty() && edited.front() != '[') {
        // When the entry has no id, the example header shows the placeholder "MÃ" instead.
        tell(QStringLiteral("Mục phải bắt đầu bằng dòng tiêu đề, như [event %1].")
                 .arg(text(entry.id.empty() ? std::string("MÃ") : entry.id)));
        return false;
    }
    const bool saved =
        change([&](EventsFile& file) { return replaceUnreadText(file, entry, edited); }) == Change::Saved;
    // Read again after change(), which refills the list only when the file differs, so the fixed
    // entry shows as an event.
    reload(); // read again: a fixed entry is an event now
    return saved;
}

// One editor at a time, raised if already open. setEvent is called only for an existing event, so
// a new one keeps the editor's empty fields.
void EventsWindow::openEditor(const Event& event)
{
    if (m_editor) {
        m_editor->raise();
        m_editor->activateWindow();
        return;
    }
    m_editor = new EventEditor(this);
    if (!event.id.empty())
        m_editor->setEvent(event);
    m_editor->setWindowModality(Qt::WindowModal);
    // The editor calls this on "Lưu"; a false return keeps the editor open with what was typed.
    m_editor->setSaver([this](const Event& edited) { return saveEdited(edited); });
    // Cleared before deleteLater, as for the sync dialog, so the next open makes a new editor.
    connect(m_editor, &QDialog::finished, this, [this] { std::exchange(m_editor, nullptr)->deleteLater(); });
    m_editor->open();
    m_editor->raise();
    m_editor->activateWindow();
}

// Returns false only when the store failed, which keeps the editor open. A missing event is told
// but still returns true, so the editor closes.
bool EventsWindow::saveEdited(const Event& edited)
{
    const QString name = text(edited.name);
    if (edited.id.empty()) {
        std::string id;
        const Change done = change(
            [&](EventsFile& file) {
                // The id comes from addEvent, fed 32-bit values from Qt's global random generator.
                id = lumo::addEvent(file, edited, [] { return QRandomGenerator::global()->generate(); });
                return true;
            },
            name);
        if (done == Change::Failed)
            return false;
        // Selects the new row; change() has already refilled the list.
        select(id);
        return true;
    }
    bool found = false;
    const Change done = change(
        [&](EventsFile& file) {
            found = replaceEvent(file, edited);
            return found;
        },
        name);
    if (done == Change::Failed)
        return false;
    // replaceEvent found no event with that id in the file as just read, so nothing was written.
    if (!found)
        tell(QStringLiteral("“%1” không còn trong danh sách nên không sửa được: có lẽ nó vừa bị xóa ở nơi khác "
                            "(chẳng hạn bằng lichlumo-cli).")
                 .arg(name));
    select(edited.id);
    return true;
}

// An unread entry is removed only when the current row matches no event. Both kinds ask first, and
// Delete in the list comes here too.
void EventsWindow::removeSelected()
{
    const std::string id = selectedId();
    const Event* event = findEvent(m_file, id);
    if (const std::optional<UnreadEntry> entry = event ? std::nullopt : selectedUnread()) {
        const QString question =
            QStringLiteral("Xóa hẳn khỏi tệp mục không đọc được này?\n%1").arg(text(entry->problem));
        if (UniMsgBox(this, question, windowTitleOf(QStringLiteral("Hỏi")), MsgBox::Question) == MsgResult::Ok)
            change([&](EventsFile& file) { return removeUnread(file, *entry); });
        return;
    }
    if (!event)
        return;
    const QString question = QStringLiteral("Xóa “%1” khỏi danh sách?").arg(text(event->name));
    if (UniMsgBox(this, question, windowTitleOf(QStringLiteral("Hỏi")), MsgBox::Question) != MsgResult::Ok)
        return;
    change([&](EventsFile& file) { return removeEvent(file, id); });
}

void EventsWindow::exportCalendar()
{
    const int from = m_fromYear->value();
    const int to = m_toYear->value();
    // For example, from 2026 to 2025 is refused and the focus goes to the end year.
    if (from > to) {
        tell(QStringLiteral("Đến năm: năm cuối phải từ năm %1 trở đi.").arg(from));
        m_toYear->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Falls back to the home folder when there is no documents folder or it does not exist.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir(documents).exists())
        documents = QDir::homePath();
    const QString path =
        chooseIcsPath(QDir(documents).filePath(QStringLiteral("lich-lumo-%1-%2.ics").arg(from).arg(to)));
    if (path.isEmpty())
        return;
    // The chosen path in the file system's own name encoding.
    const std::string target = QFile::encodeName(path).toStdString();
    try {
        // The program asks about overwriting itself, because the dialog is told not to ask.
        if (m_files.exists(target) &&
            UniMsgBox(this, QStringLiteral("Tệp %1 đã có. Ghi đè lên tệp ấy?").arg(path),
                      windowTitleOf(QStringLiteral("Hỏi")), MsgBox::Question) != MsgResult::Ok)
            return;
        // Read first, so the export includes changes made elsewhere; if the read fails, the last
        // reading is exported.
        reload();
        // The range runs from 1 January of the first year to 31 December of the last.
        const std::vector<CalendarEntry> entries =
            calendarEntries(m_file.events, m_file.switches, {true, m_monthly->isChecked(), true},
                            DateValue::fromYmd(from, 1, 1), DateValue::fromYmd(to, 12, 31));
        // A returned error does not stop the success message: its text is appended to it.
        const std::optional<FileError> unsynced = writeUserFile(
            m_files, target, icsCalendar(entries, m_clock.now().toSecsSinceEpoch(), m_alarmHour->value()));
        QString done = QStringLiteral("Đã ghi %1 ngày của các năm %2–%3 vào tệp %4.\nMở tệp ấy bằng chương trình lịch "
                                      "của bạn để thêm các ngày ấy vào lịch.")
                           .arg(entries.size())
                           .arg(from)
                           .arg(to)
                           .arg(path);
        if (unsynced)
            done += QStringLiteral("\n") + text(unsyncedMessage(*unsynced, target));
        tell(done);
    } catch (const FileError& error) {
        tell(text(fileErrorMessage(error)));
    }
}

// Returns an empty string when the dialog is cancelled or nothing is chosen.
QString EventsWindow::chooseIcsPath(const QString& suggested)
{
    QFileDialog dialog(this, windowTitleOf(QStringLiteral("Xuất lịch ra tệp .ics")));
    // Qt's own dialog, which the program can label in Vietnamese; the
    // overwrite question is the program's own box.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Lịch iCalendar (*.ics)"));
    dialog.setDefaultSuffix(QStringLiteral("ics"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Thư mục:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("&Tên tệp:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Loại tệp:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Lưu"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Hủy"));
    // Qt sizes the list's columns from English samples; the Vietnamese
    // headers ("Kích thước") and dates are wider.
    if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = files->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // Opens in the suggested folder with the suggested name filled in.
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    dialog.selectFile(QFileInfo(suggested).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Every message of this window goes through here, as an information box.
void EventsWindow::tell(const QString& message)
{
    // Over the editor while it is open, so the box is never behind it.
    UniMsgBox(m_editor ? static_cast<QWidget*>(m_editor) : this, message, windowTitleOf(QStringLiteral("Thông báo")),
              MsgBox::Inform);
}

// Only Delete in the list is taken; any other key or object passes on to QWidget.
bool EventsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Delete in the list removes the chosen event, as "Xóa" does.
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        removeSelected();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void EventsWindow::changeEvent(QEvent* event)
{
    // Another program (lichlumo-cli) may have changed the list meanwhile.
    // Read after the event: a message about the file must not open inside it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QMetaObject::invokeMethod(this, &EventsWindow::reload, Qt::QueuedConnection);
    // The base class still handles every change event, activation included.
    QWidget::changeEvent(event);
}

} // namespace lumo
