#pragma once

#include <QDialog>

#include <optional>
#include <string>

#include "sync/qt/background_work.h"
#include "sync/qt/sync_backend.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace lumo {

class SyncService;

// "Đồng bộ với lịch CalDAV": the server, user and password; "Tìm lịch"
// finds the user's calendars off the window's thread, to choose one or
// make the family's; OK keeps the set-up and syncs at once. A certificate
// the system does not trust is shown by its fingerprint and trusted only
// when the user says so. "Tắt đồng bộ" forgets the set-up.
class SyncDialog : public QDialog {
    Q_OBJECT

public:
    // The name of the calendar the dialog offers to make.
    static constexpr const char* kFamilyCalendar = kFamilyCalendarName;

    // `service` must outlive the dialog.
    explicit SyncDialog(SyncService& service, QWidget* parent = nullptr);
    ~SyncDialog() override;

    void findCalendars();
    void accept() override;
    // Not while the set-up is being saved or turned off; finding may be
    // left at any time.
    void reject() override;
    void turnOff();

    // Finding, making a calendar or saving: the buttons wait.
    bool isBusy() const { return m_busy; }
    // The fingerprint the user chose to trust, if any.
    const std::string& acceptedCertificate() const { return m_acceptedCertificate; }

    QLineEdit* serverEdit() const { return m_server; }
    QLineEdit* userEdit() const { return m_user; }
    QLineEdit* passwordEdit() const { return m_password; }
    QPushButton* findButton() const { return m_find; }
    QProgressBar* busyBar() const { return m_busyBar; }
    // What went wrong, or what to do next.
    QLabel* messageLabel() const { return m_message; }
    // The calendars found, then the one to make.
    QComboBox* calendarList() const { return m_calendars; }
    QCheckBox* passwordFileBox() const { return m_passwordInFile; }
    QPushButton* turnOffButton() const { return m_turnOff; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    // What making the calendar and saving came to, from the worker.
    struct Saved {
        std::optional<SyncFailure> failure;
        std::optional<SetupProblem> problem;
    };

    // Fills in the set-up kept, if any.
    void showAccount();
    SyncLogin login() const;
    void setBusy(bool busy, const QString& doing = {});
    // Busy with what the service must hear of: "Hủy" waits.
    void setSaving(const QString& doing);
    void found(const FoundCalendars& result);
    void saved(const Saved& result);
    // The user may trust the certificate in `failure`; true when asked
    // again with it.
    bool askToTrust(const SyncFailure& failure);
    void tell(const QString& message);
    void forgetFound();

    SyncService& m_service;
    QLineEdit* m_server = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_find = nullptr;
    QProgressBar* m_busyBar = nullptr;
    QLabel* m_message = nullptr;
    QComboBox* m_calendars = nullptr;
    QCheckBox* m_passwordInFile = nullptr;
    QPushButton* m_turnOff = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    std::optional<CalendarHome> m_home;
    std::string m_acceptedCertificate;
    bool m_busy = false;
    bool m_saving = false; // saving or turning off: the dialog waits for the answer
    BackgroundWork m_work; // last: goes first, before what its results reach
};

} // namespace lumo
