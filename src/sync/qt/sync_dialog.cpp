/*
 * Lets the user point the program at a CalDAV calendar, pick or create the calendar to sync, and
 * save that set-up, or turn sync off. Each network or password-store call from SyncBackend runs as
 * a job on `m_work`, and its result comes back to found, saved or the turn-off lambda on the
 * dialog's thread. `m_busy` keeps a second job from starting, `m_saving` stops Cancel while a
 * set-up is being written, and `m_home` holds the calendars found for the fields as typed. Editing
 * a field drops `m_home`, so OK only works after a fresh find.
 */
#include "sync/qt/sync_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/qt/uni_msg_box.h"
#include "sync/qt/sync_service.h"
#include "sync/sync_problem.h"

namespace lumo {

namespace {

// The dialog's calendar list: a found calendar's URL, or none for the one
// to make.
constexpr int kUrlRole = Qt::UserRole;
// Holds the display name beside the URL; the final "make a new calendar" item has neither role,
// and accept reads a missing URL as "create one".
constexpr int kNameRole = Qt::UserRole + 1;

// Converts the backend's UTF-8 strings to QString.
QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QString titled(const QString& what)
{
    return what + QStringLiteral(" — Lịch Lumo");
}

QLabel* labelFor(const QString& caption, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    // With a buddy set, the & mnemonic in the caption moves focus to the field.
    label->setBuddy(field);
    return label;
}

QLineEdit* namedEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setAccessibleName(name);
    return edit;
}

QString problemText(const SyncFailure& failure)
{
    return text(syncProblemText(failure.kind, failure.failure, failure.detail));
}

} // namespace

// A zero quit bound means closing the dialog never waits for a job; results that arrive after the
// dialog is gone are dropped because the owner is cleared.
SyncDialog::SyncDialog(SyncService& service, QWidget* parent)
    : QDialog(parent), m_service(service), m_work(this, std::chrono::milliseconds(0))
{
    setWindowTitle(titled(QStringLiteral("Đồng bộ với lịch CalDAV")));
    setAccessibleName(QStringLiteral("Đồng bộ với lịch CalDAV"));

    auto* about = new QLabel(QStringLiteral("Các ngày của gia đình được giữ trên một lịch CalDAV (Nextcloud, "
                                            "Radicale…), để mọi máy tính và điện thoại trong nhà cùng thấy."),
                             this);
    about->setWordWrap(true);

    m_server = namedEdit(QStringLiteral("Địa chỉ máy chủ"), this);
    m_server->setPlaceholderText(QStringLiteral("https://cloud.example.org"));
    m_user = namedEdit(QStringLiteral("Tên người dùng"), this);
    m_password = namedEdit(QStringLiteral("Mật khẩu"), this);
    m_password->setEchoMode(QLineEdit::Password);
    m_find = new QPushButton(QStringLiteral("Tìm &lịch"), this);
    m_busyBar = new QProgressBar(this);
    m_busyBar->setRange(0, 0);
    m_busyBar->setTextVisible(false);
    m_busyBar->setAccessibleName(QStringLiteral("Đang chờ máy chủ"));
    m_busyBar->hide();
    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_message->hide();
    m_calendars = new QComboBox(this);
    m_calendars->setEnabled(false);
    m_passwordInFile =
        new QCheckBox(QStringLiteral("Lưu mật khẩu vào &tệp chỉ bạn đọc được (khi không có kho mật khẩu)"), this);
    m_turnOff = new QPushButton(QStringLiteral("Tắt đồng &bộ"), this);
    // Turn off is only offered when a set-up is already kept.
    m_turnOff->setEnabled(service.isSetUp());
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setEnabled(false);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Hủy"), this);

    connect(m_find, &QPushButton::clicked, this, &SyncDialog::findCalendars);
    connect(m_ok, &QPushButton::clicked, this, &SyncDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &SyncDialog::reject);
    connect(m_turnOff, &QPushButton::clicked, this, &SyncDialog::turnOff);
    // The calendars found belong to what was typed then.
    for (QLineEdit* edit : {m_server, m_user, m_password})
        connect(edit, &QLineEdit::textEdited, this, &SyncDialog::forgetFound);

    auto* fields = new QGridLayout;
    fields->addWidget(labelFor(QStringLiteral("Địa chỉ &máy chủ:"), m_server, this), 0, 0);
    fields->addWidget(m_server, 0, 1);
    fields->addWidget(labelFor(QStringLiteral("Tên người &dùng:"), m_user, this), 1, 0);
    fields->addWidget(m_user, 1, 1);
    fields->addWidget(labelFor(QStringLiteral("Mật &khẩu:"), m_password, this), 2, 0);
    fields->addWidget(m_password, 2, 1);
    auto* finding = new QHBoxLayout;
    finding->addWidget(m_find);
    finding->addWidget(m_busyBar, 1);
    finding->addStretch(); // the button keeps its width while the bar is hidden
    fields->addLayout(finding, 3, 1);
    fields->addWidget(m_message, 4, 1);
    fields->addWidget(labelFor(QStringLiteral("Lịc&h để đồng bộ:"), m_calendars, this), 5, 0);
    fields->addWidget(m_calendars, 5, 1);
    fields->addWidget(m_passwordInFile, 6, 1);
    fields->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_turnOff);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);

    // Chains the tab order pairwise through the list, so keyboard users move field by field in the
    // order the list gives.
    const QList<QWidget*> order = {m_server,         m_user,    m_password, m_find,  m_calendars,
                                   m_passwordInFile, m_turnOff, m_ok,       m_cancel};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Fills in the kept set-up before sizing, so the message line is part of the size hint.
    showAccount();
    layout->activate();
    // At least 560 pixels wide, however narrow the hint.
    resize(qMax(sizeHint().width(), 560), sizeHint().height());
}

SyncDialog::~SyncDialog() = default;

void SyncDialog::showAccount()
{
    // account() runs on this thread and must not wait; the password is never part of it, so the
    // field stays empty.
    const std::optional<SyncAccount> account = m_service.backend().account();
    if (!account)
        return;
    m_server->setText(text(account->server));
    m_user->setText(text(account->user));
    tell(QStringLiteral("Đang đồng bộ với lịch «%1». Để đổi, gõ mật khẩu rồi bấm “Tìm lịch”.")
             .arg(text(account->calendarName)));
}

SyncLogin SyncDialog::login() const
{
    // Server and user are trimmed but the password is kept exactly as typed; the trusted
    // fingerprint travels with every login.
    return {m_server->text().trimmed().toStdString(), m_user->text().trimmed().toStdString(),
            m_password->text().toStdString(), m_acceptedCertificate};
}

void SyncDialog::setBusy(bool busy, const QString& doing)
{
    m_busy = busy;
    // Any state change ends saving; setSaving sets it again afterwards, so the order of these two
    // calls matters.
    m_saving = false;
    m_busyBar->setVisible(busy);
    m_find->setEnabled(!busy);
    // OK needs calendars found for the current fields.
    m_ok->setEnabled(!busy && m_home.has_value());
    m_turnOff->setEnabled(!busy && m_service.isSetUp());
    m_cancel->setEnabled(true);
    if (busy)
        tell(doing);
}

// setBusy clears `m_saving`, so it must run first and the flag be set after it.
void SyncDialog::setSaving(const QString& doing)
{
    setBusy(true, doing);
    m_saving = true;
    m_cancel->setEnabled(false);
}

void SyncDialog::tell(const QString& message)
{
    m_message->setText(message);
    m_message->setVisible(!message.isEmpty());
}

void SyncDialog::forgetFound()
{
    // Nothing found yet means nothing to clear; the message line is left as it is.
    if (!m_home)
        return;
    m_home.reset();
    m_calendars->clear();
    m_calendars->setEnabled(false);
    m_ok->setEnabled(false);
}

void SyncDialog::findCalendars()
{
    // Guards against a second click or a retry while a job is under way.
    if (m_busy)
        return;
    if (m_server->text().trimmed().isEmpty()) {
        tell(QStringLiteral("Hãy gõ địa chỉ máy chủ lịch."));
        m_server->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_user->text().trimmed().isEmpty()) {
        tell(QStringLiteral("Hãy gõ tên người dùng trên máy chủ."));
        m_user->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Found calendars are dropped before the search, so OK cannot save calendars from an earlier
    // login while this one runs.
    forgetFound();
    setBusy(true, QStringLiteral("Đang tìm các lịch trên máy chủ…"));
    // The job holds a copy of the find function and the login, since it may outlive the dialog;
    // the done call touches `this` only on the dialog's thread while the dialog still exists.
    m_work.start<FoundCalendars>([find = m_service.backend().find, login = login()] { return find(login); },
                                 [this](const FoundCalendars& result) { found(result); });
}

bool SyncDialog::askToTrust(const SyncFailure& failure)
{
    // No fingerprint, or one already trusted that still failed, gives false, so a retry with the
    // same certificate cannot loop.
    if (failure.certificateFingerprint.empty() || failure.certificateFingerprint == m_acceptedCertificate)
        return false;
    const QString question = QStringLiteral("Máy chủ dùng một chứng chỉ mà máy này không tin cậy (có thể là chứng "
                                            "chỉ tự ký).\nDấu SHA-256 của chứng chỉ:\n%1\nHãy so với dấu mà người "
                                            "quản lý máy chủ cho bạn. Tin chứng chỉ này?")
                                 .arg(text(failure.certificateFingerprint));
    // The second button is the default, so pressing Enter does not trust the certificate.
    if (UniMsgBox(this, question, titled(QStringLiteral("Hỏi")), MsgBox::Question | MsgBox::DefaultButton2) !=
        MsgResult::Ok)
        return false;
    // Stored here, it is sent by login() on the retry and every later job.
    m_acceptedCertificate = failure.certificateFingerprint;
    return true;
}

void SyncDialog::found(const FoundCalendars& result)
{
    // Clearing busy first lets the retry in findCalendars pass its `m_busy` guard.
    setBusy(false);
    if (!result.home) {
        if (askToTrust(result.failure))
            return findCalendars();
        tell(problemText(result.failure));
        return;
    }
    m_home = result.home;
    m_calendars->clear();
    int chosen = -1;
    for (const CalendarInfo& calendar : m_home->calendars) {
        // Calendars that cannot hold events are left out of the list.
        if (!calendar.holdsEvents)
            continue;
        // The count before addItem is the index the new item gets: with two items listed, a match
        // becomes index 2.
        if (calendar.displayName == kFamilyCalendar)
            chosen = m_calendars->count();
        m_calendars->addItem(text(calendar.displayName));
        m_calendars->setItemData(m_calendars->count() - 1, text(calendar.url), kUrlRole);
        m_calendars->setItemData(m_calendars->count() - 1, text(calendar.url), Qt::ToolTipRole);
        m_calendars->setItemData(m_calendars->count() - 1, text(calendar.displayName), kNameRole);
    }
    // The family's own calendar unless one exists: the user's others keep
    // their events apart.
    m_calendars->addItem(QStringLiteral("Tạo lịch mới «%1»").arg(text(kFamilyCalendar)));
    // Without a calendar of the family's name, the last item, "make a new one", is selected.
    m_calendars->setCurrentIndex(chosen >= 0 ? chosen : m_calendars->count() - 1);
    m_calendars->setEnabled(true);
    m_ok->setEnabled(true);
    // The hint looks at every calendar the server returned, including those left out of the list.
    tell(m_home->calendars.empty() ? QStringLiteral("Chưa có lịch nào: bấm OK để tạo lịch của gia đình.")
                                   : QStringLiteral("Chọn lịch để đồng bộ rồi bấm OK."));
    m_calendars->setFocus(Qt::OtherFocusReason);
}

void SyncDialog::accept()
{
    if (m_busy || !m_home)
        return;
    std::optional<CalendarInfo> existing;
    // An invalid URL means the "make new" item is selected, and the job creates the calendar
    // before saving.
    const QVariant url = m_calendars->currentData(kUrlRole);
    if (url.isValid())
        existing = CalendarInfo{url.toString().toStdString(),
                                m_calendars->currentData(kNameRole).toString().toStdString(), true, false};
    setSaving(QStringLiteral("Đang lưu…"));
    const SyncBackend& backend = m_service.backend();
    // The home, login, choice and check box are copied in, so the job never reads the dialog's
    // widgets from its thread.
    auto job = [make = backend.makeCalendar, save = backend.saveSetup, home = *m_home, existing, login = login(),
                inFile = m_passwordInFile->isChecked()] {
        Saved saved;
        CalendarInfo calendar;
        if (existing) {
            calendar = *existing;
        } else {
            const MadeCalendar made = make(login, home, kFamilyCalendar);
            // A failed creation returns before anything is saved.
            if (!made.calendar) {
                saved.failure = made.failure;
                return saved;
            }
            calendar = *made.calendar;
        }
        saved.problem = save(SyncSetup{login, calendar, inFile});
        return saved;
    };
    m_work.start<Saved>(std::move(job), [this](const Saved& result) { saved(result); });
}

void SyncDialog::reject()
{
    // Left now, the set-up could be kept without the service told of it.
    if (!m_saving)
        QDialog::reject();
}

void SyncDialog::saved(const Saved& result)
{
    setBusy(false);
    if (result.failure) {
        tell(problemText(*result.failure));
        return;
    }
    if (result.problem) {
        // Without a password store and with the box unticked, the user is pointed to the box and
        // can press OK again.
        if (result.problem->noPasswordStore && !m_passwordInFile->isChecked()) {
            tell(text(result.problem->text) +
                 QStringLiteral("\nChọn ô «Lưu mật khẩu vào tệp…» rồi bấm OK nếu muốn giữ mật khẩu trong tệp."));
            m_passwordInFile->setFocus(Qt::OtherFocusReason);
        } else {
            tell(text(result.problem->text));
        }
        return;
    }
    // The password leaves the field once kept, and the service learns of the new set-up before the
    // dialog closes.
    m_password->clear();
    m_service.setupChanged();
    QDialog::accept();
}

void SyncDialog::turnOff()
{
    if (m_busy)
        return;
    const QString question = QStringLiteral("Tắt đồng bộ? Danh sách trên máy này giữ nguyên; lịch trên máy chủ "
                                            "cũng không bị xóa.");
    if (UniMsgBox(this, question, titled(QStringLiteral("Hỏi")), MsgBox::Question) != MsgResult::Ok)
        return;
    setSaving(QStringLiteral("Đang tắt đồng bộ…"));
    // start needs a result type; the true returned is ignored by the done call.
    m_work.start<bool>(
        [off = m_service.backend().turnOff] {
            off();
            return true;
        },
        [this](bool) {
            // The dialog closes with accept after turning off, and the service is told that the
            // set-up changed.
            setBusy(false);
            m_service.setupChanged();
            QDialog::accept();
        });
}

} // namespace lumo
