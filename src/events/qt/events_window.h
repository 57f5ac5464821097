#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "calendar/date_value.h"
#include "events/event_store.h"
#include "events/events_file.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace lumo {

class Clock;
class EventEditor;
class FileSystem;
class SyncDialog;
class SyncService;

// "Ngày giỗ & Sự kiện": the family's events with the next day of each
// (solar date, lunar date, days left), adding, changing and removing them,
// the built-in holidays switched on or off, and the export to an .ics file
// for other calendar programs. Every change is a read-modify-write of the
// events file under its lock, so the command-line tool may change the list
// at the same time; the list is read again whenever the window comes to the
// front and, while it is shown, whenever the file changes.
class EventsWindow : public QWidget {
    Q_OBJECT

public:
    // The store, the file system the export writes through and the clock
    // must outlive the window. A dialog-type window of its own, stacked over
    // `parent` (the main window, which may be kept on top): X11 names the
    // owner of dialogs only (WM_TRANSIENT_FOR).
    EventsWindow(EventStore& store, FileSystem& files, const Clock& clock, QWidget* parent = nullptr);
    ~EventsWindow() override;

    // Shows the window in front of the others with the list read again.
    void present();
    // Reads the list again and shows it, the entries that could not be
    // read marked among them; their problems are told once. The file is
    // never moved by reading.
    void reload();

    void addEvent();
    void editSelected();
    // Also an entry that could not be read: after a question, it is deleted
    // from the file.
    void removeSelected();
    // Puts `edited` in the file in place of the text of an entry that could
    // not be read, and reads the list again. False when nothing was saved.
    bool fixEntry(const UnreadEntry& entry, const std::string& edited);
    void exportCalendar();

    // Shows "Đồng bộ…" and the sync's status under the list, and tells the
    // service of every change of the list seen here. `service` must outlive
    // the window; without one the window has no sync.
    void setSyncService(SyncService* service);
    // The set-up dialog, opened or brought to the front.
    void openSyncDialog();

    QTreeWidget* list() const { return m_list; }
    QLabel* emptyNotice() const { return m_empty; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* removeButton() const { return m_remove; }
    QCheckBox* holidaySwitch(const std::string& key) const;
    QSpinBox* fromYear() const { return m_fromYear; }
    QSpinBox* toYear() const { return m_toYear; }
    QSpinBox* alarmHour() const { return m_alarmHour; }
    QCheckBox* monthlyBox() const { return m_monthly; }
    QPushButton* exportButton() const { return m_export; }
    // The editor while it is open, else null.
    EventEditor* editor() const { return m_editor; }
    QPushButton* syncButton() const { return m_syncButton; }
    QLabel* syncStatus() const { return m_syncStatus; }
    QProgressBar* syncProgress() const { return m_syncProgress; }
    // What a sync last told (a conflict and which side won), until the
    // next such news or the sync is turned off.
    QLabel* syncNotices() const { return m_syncNotices; }
    // The set-up dialog while it is open, else null.
    SyncDialog* syncDialog() const { return m_syncDialog; }

signals:
    // After every change saved from this window.
    void eventsChanged();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kUnreadRole = Qt::UserRole + 1; // an unread entry's index
    enum Column { NameColumn, KindColumn, DateColumn, NextColumn, LunarColumn, LeftColumn, ColumnCount };

    void createList();
    void createSync();
    void showSyncState(const QString& status);
    void showSyncProgress(int done, int total);
    QWidget* createHolidays();
    QWidget* createExport();
    // The file changed, here or elsewhere: read again while shown, after
    // the reading or change under way.
    void fileChanged();
    void endBusy();
    void showReading(const StoreReading& reading);
    // Keeps the chosen event (by id) and the scrolled place.
    void fillList();
    // Each column but the name as wide as its header and widest text.
    void sizeColumns();
    void fillSwitches();
    void selectionChanged();
    enum class Change { Saved, Unchanged, Failed };
    // A read-modify-write under the lock. A failure is told: with `subject`,
    // the name of the event being saved, as that event not saved.
    Change change(const std::function<bool(EventsFile&)>& edit, const QString& subject = {});
    void switchHoliday(const std::string& key, bool on);
    void openEditor(const Event& event);
    // Saves the event from the editor; false (the editor stays open) when
    // the file could not be written.
    bool saveEdited(const Event& edited);
    std::string selectedId() const;
    // The entry that could not be read selected in the list, if one is.
    std::optional<UnreadEntry> selectedUnread() const;
    void select(const std::string& id);
    QString chooseIcsPath(const QString& suggested);
    void tell(const QString& text);

    EventStore& m_store;
    FileSystem& m_files;
    const Clock& m_clock;
    EventsFile m_file;
    std::optional<DateValue> m_listedDay; // the day the list counts from
    QTreeWidget* m_list = nullptr;
    QLabel* m_empty = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_remove = nullptr;
    std::map<std::string, QCheckBox*> m_switches;
    QSpinBox* m_fromYear = nullptr;
    QSpinBox* m_toYear = nullptr;
    QSpinBox* m_alarmHour = nullptr; // the hour an event rings at in the .ics
    QCheckBox* m_monthly = nullptr;
    QPushButton* m_export = nullptr;
    EventEditor* m_editor = nullptr;
    SyncService* m_sync = nullptr;
    QPushButton* m_syncButton = nullptr;
    QLabel* m_syncStatus = nullptr;
    QProgressBar* m_syncProgress = nullptr;
    QLabel* m_syncNotices = nullptr;
    SyncDialog* m_syncDialog = nullptr;
    std::string m_toldNotices;       // the reading's problems as last told
    bool m_busy = false;             // reading or changing: a message box then must not start another read
    bool m_changedMeanwhile = false; // the file changed while busy: read again after
};

} // namespace lumo
