/*
 * Drives the sync setup dialog's widgets against a SyncService built over the fake backend and a
 * fake clock, starting each test with nothing set up and one queued find answer that lists two
 * calendars. To catch the dialog mid-call, a test closes the fake's gate so the backend call is
 * held, checks what the window shows while it waits, then opens the gate and waits for the dialog
 * to go idle. Answers are queued on the shared state before the click that uses them, and what the
 * backend received is read back through read(), under the state's mutex. Teardown opens the gate
 * first, then destroys the dialog before the service it refers to.
 */
#include "sync/qt/sync_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/qt/fakes/fake_clock.h"
#include "support/keyboard_walk.h"
#include "support/modal.h"
#include "support/qstring_print.h"
#include "sync/qt/fakes/fake_sync_backend.h"
#include "sync/qt/sync_service.h"

using namespace lumo;

namespace {

// The fingerprint that the untrusted-server failure carries; the dialog must show it, and once the
// user accepts it, it comes back as the login's acceptedCertificate.
const std::string kFingerprint = "AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:"
                                 "01:23:45:67:89";

// Only the entry with true in its third field shows up in the dialog's list, as the first test
// checks, so the second calendar is there to be left out.
CalendarHome twoCalendars()
{
    CalendarHome home;
    home.principalUrl = "https://cloud.example.org/dav/principals/lan/";
    home.homeUrl = "https://cloud.example.org/dav/calendars/lan/";
    home.calendars = {{home.homeUrl + "personal/", "Cá nhân", true, true},
                      {home.homeUrl + "tasks/", "Việc cần làm", false, true}};
    return home;
}

// A find answer with no calendars, only a failure of the given kinds and, for an untrusted server,
// the fingerprint to show.
FoundCalendars failed(DavErrorKind kind, HttpFailure failure, std::string fingerprint = {})
{
    FoundCalendars answer;
    answer.failure = {kind, failure, {}, std::move(fingerprint)};
    return answer;
}

// Nothing set up yet; the server knows the user's two calendars.
struct Dialog : ::testing::Test {
    // Shared with every function the backend hands out, so a call still held at the gate keeps the
    // state alive.
    std::shared_ptr<FakeSyncState> fake = std::make_shared<FakeSyncState>();
    FakeClock clock;
    // Held in optionals so the destructor can end the dialog before the service it was built on.
    std::optional<SyncService> service;
    std::optional<SyncDialog> dialog;

    Dialog()
    {
        // Not set up, so the dialog starts empty with turning off disabled; once the one queued
        // answer is used, later finds get an empty home.
        fake->setUp = false;
        fake->found.push_back({twoCalendars(), {}});
        service.emplace(fakeBackend(fake), clock);
        dialog.emplace(*service);
    }
    ~Dialog() override
    {
        // Releases any backend call still held by close(), so it can finish and leave before the
        // dialog and service go.
        fake->open();
        dialog.reset();
        service.reset();
    }

    // The defaults are the values later checked against the login that the find received.
    void type(const char* server = "cloud.example.org", const char* user = "lan", const char* password = "bí mật")
    {
        QTest::keyClicks(dialog->serverEdit(), QString::fromUtf8(server));
        QTest::keyClicks(dialog->userEdit(), QString::fromUtf8(user));
        dialog->passwordEdit()->setText(QString::fromUtf8(password)); // keyClicks types ASCII only
    }
    bool find()
    {
        dialog->findButton()->click();
        // True once the dialog is idle again, that is, the find call has returned and its answer
        // is shown.
        return waitUntil([&] { return !dialog->isBusy(); });
    }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < dialog->calendarList()->count(); ++i)
            names << dialog->calendarList()->itemText(i);
        return names;
    }
    bool ok()
    {
        dialog->okButton()->click();
        // Covers the whole save: making the calendar when the new entry is chosen, then saveSetup.
        return waitUntil([&] { return !dialog->isBusy(); });
    }
};

} // namespace

TEST_F(Dialog, FindsOffTheWindowsThreadThenSavesTheChosenCalendarAndSyncs)
{
    dialog->show();
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    EXPECT_FALSE(dialog->turnOffButton()->isEnabled());
    EXPECT_EQ(dialog->passwordEdit()->echoMode(), QLineEdit::Password);
    type();
    // Closed only after typing, so the click's find call is the one held at the gate.
    fake->close();
    dialog->findButton()->click();
    // One call inside the backend proves the find has started while the test's thread still runs
    // the window.
    ASSERT_TRUE(waitUntil([&] { return fake->inside() == 1; }));
    // The window answers meanwhile, showing that it waits.
    EXPECT_TRUE(dialog->isBusy());
    EXPECT_TRUE(dialog->busyBar()->isVisible());
    EXPECT_FALSE(dialog->findButton()->isEnabled());
    fake->open();
    ASSERT_TRUE(waitUntil([&] { return !dialog->isBusy(); }));
    EXPECT_FALSE(dialog->busyBar()->isVisible());
    // The first recorded thread is the find's, since isSetUp and account record none; it must not
    // be the window's thread.
    EXPECT_NE(fake->read(&FakeSyncState::threads).front(), std::this_thread::get_id());
    const SyncLogin asked = fake->read(&FakeSyncState::findLogins).front();
    EXPECT_EQ(asked.server, "cloud.example.org");
    EXPECT_EQ(asked.user, "lan");
    EXPECT_EQ(asked.password, "bí mật");

    // The calendars of events, then the family's to make, chosen first.
    EXPECT_EQ(listed(), (QStringList{u"Cá nhân"_qs, u"Tạo lịch mới «Lịch Lumo – Gia đình»"_qs}));
    // Index 1 is the entry that makes the family calendar, chosen by default because the server
    // has none by that name.
    EXPECT_EQ(dialog->calendarList()->currentIndex(), 1);
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    // Choosing the existing calendar means no calendar is made, as the madeNames check below
    // confirms.
    dialog->calendarList()->setCurrentIndex(0);
    // Saving is waited for: left then, the service would not hear of it.
    fake->close();
    dialog->okButton()->click();
    ASSERT_TRUE(waitUntil([&] { return fake->inside() == 1; }));
    EXPECT_FALSE(dialog->cancelButton()->isEnabled());
    // Rejecting while the save is held must leave the dialog open, since cancel is disabled during
    // saving.
    dialog->reject();
    EXPECT_TRUE(dialog->isVisible());
    fake->open();
    ASSERT_TRUE(waitUntil([&] { return !dialog->isBusy(); }));
    const std::vector<SyncSetup> saved = fake->read(&FakeSyncState::saved);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].calendar.url, "https://cloud.example.org/dav/calendars/lan/personal/");
    EXPECT_EQ(saved[0].login.password, "bí mật");
    EXPECT_FALSE(saved[0].passwordInFile);
    EXPECT_TRUE(fake->read(&FakeSyncState::madeNames).empty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The password is cleared from the field once it has been saved.
    EXPECT_TRUE(dialog->passwordEdit()->text().isEmpty());
    // Synced at once.
    EXPECT_TRUE(waitUntil([&] { return fake->read(&FakeSyncState::syncs) == 1 && !service->isRunning(); }));
    EXPECT_EQ(service->status(), u"Đã đồng bộ lúc 07:04"_qs);
}

TEST_F(Dialog, MakesTheFamilysCalendarOrChoosesItWhenItIsThere)
{
    type();
    ASSERT_TRUE(find());
    // Nothing is chosen, so OK takes the default entry and the fake makes a calendar at the home
    // URL plus "lichlumo/".
    ASSERT_TRUE(ok());
    EXPECT_EQ(fake->read(&FakeSyncState::madeNames), std::vector<std::string>{"Lịch Lumo – Gia đình"});
    const std::vector<SyncSetup> saved = fake->read(&FakeSyncState::saved);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].calendar.url, "https://cloud.example.org/dav/calendars/lan/lichlumo/");

    // Another computer of the family finds it made.
    CalendarHome home = twoCalendars();
    home.calendars.push_back({home.homeUrl + "lichlumo/", "Lịch Lumo – Gia đình", true, true});
    // This home now holds a calendar under the family name, so a second dialog must preselect it
    // rather than offer to make it.
    fake->found.push_back({home, {}});
    SyncDialog other(*service);
    // No password is typed: server and user are all a find needs.
    QTest::keyClicks(other.serverEdit(), QStringLiteral("cloud.example.org"));
    QTest::keyClicks(other.userEdit(), QStringLiteral("lan"));
    other.findButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !other.isBusy(); }));
    EXPECT_EQ(other.calendarList()->currentText(), u"Lịch Lumo – Gia đình"_qs);
}

TEST_F(Dialog, WithoutAPasswordStoreTheFileIsOfferedAndUsedOnlyWhenChosen)
{
    // The first save is refused with a problem whose true flag offers the password file; the
    // second save finds the queue empty and succeeds.
    fake->saveAnswers.push_back(SetupProblem{"Không có kho mật khẩu (Secret Service) trên máy này", true});
    dialog->show();
    type();
    ASSERT_TRUE(find());
    ASSERT_TRUE(ok());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->messageLabel()->isVisible());
    EXPECT_TRUE(dialog->messageLabel()->text().startsWith(u"Không có kho mật khẩu"_qs));
    EXPECT_TRUE(dialog->passwordFileBox()->hasFocus());
    // A refused save must not start a sync.
    EXPECT_EQ(fake->read(&FakeSyncState::syncs), 0);

    dialog->passwordFileBox()->click();
    ASSERT_TRUE(ok());
    const std::vector<SyncSetup> saved = fake->read(&FakeSyncState::saved);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_FALSE(saved[0].passwordInFile);
    // Only the retry after ticking the box asks for the password file.
    EXPECT_TRUE(saved[1].passwordInFile);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(Dialog, AnUntrustedCertificateIsTrustedOnlyWhenTheUserSaysSo)
{
    struct Case {
        QString answer;
        int finds;
        std::string trusted;
    };
    // Answering No leaves one find and nothing trusted; answering Yes makes the dialog find again
    // with the fingerprint, using the second queued answer.
    for (const Case& c : {Case{kNo, 1, ""}, Case{kYes, 2, kFingerprint}}) {
        SCOPED_TRACE(c.answer.toStdString());
        // Reset for each case, since both dialogs share one service and fake state.
        fake->finds = 0;
        fake->found.clear();
        fake->found.push_back(failed(DavErrorKind::Transport, HttpFailure::UntrustedServer, kFingerprint));
        fake->found.push_back({twoCalendars(), {}});
        fake->findLogins.clear();
        SyncDialog asking(*service);
        asking.show();
        QTest::keyClicks(asking.serverEdit(), QStringLiteral("nas.local"));
        QTest::keyClicks(asking.userEdit(), QStringLiteral("lan"));
        const SeenBox seen = answerBox(
            [&] {
                asking.findButton()->click();
                // The box is answered during this click; the wait lasts until the expected number
                // of finds has run and the dialog is idle.
                waitUntil([&] { return fake->read(&FakeSyncState::finds) == c.finds && !asking.isBusy(); });
            },
            c.answer);
        EXPECT_EQ(seen.count, 1);
        EXPECT_TRUE(seen.text.contains(QString::fromStdString(kFingerprint)));
        EXPECT_TRUE(seen.text.endsWith(u"Tin chứng chỉ này?"_qs));
        EXPECT_EQ(fake->read(&FakeSyncState::finds), c.finds);
        EXPECT_EQ(asking.acceptedCertificate(), c.trusted);
        // The last login sent carries the fingerprint only when it was accepted; with No it is the
        // first find's, sent without one.
        EXPECT_EQ(fake->read(&FakeSyncState::findLogins).back().acceptedCertificate, c.trusted);
        if (c.trusted.empty()) {
            EXPECT_EQ(asking.messageLabel()->text(), u"Chứng chỉ của máy chủ không được tin cậy"_qs);
            EXPECT_FALSE(asking.okButton()->isEnabled());
            continue;
        }
        // After the second find the calendars are listed and OK becomes usable.
        ASSERT_TRUE(waitUntil([&] { return asking.okButton()->isEnabled(); }));
        asking.okButton()->click();
        ASSERT_TRUE(waitUntil([&] { return !asking.isBusy(); }));
        EXPECT_EQ(fake->read(&FakeSyncState::saved).back().login.acceptedCertificate, kFingerprint);
    }
}

TEST_F(Dialog, AFailureIsToldInTheDialogAndWhatWasTypedStays)
{
    struct Case {
        FoundCalendars answer;
        const char16_t* told;
    };
    const Case cases[] = {
        {failed(DavErrorKind::Unauthorized, HttpFailure::None), u"Máy chủ từ chối tên hoặc mật khẩu"},
        {failed(DavErrorKind::Transport, HttpFailure::Insecure),
         u"Địa chỉ http:// không mã hóa chỉ được dùng với máy này (127.0.0.1); hãy dùng https://"},
    };
    dialog->show();
    type();
    // Each find uses one queued failure, so after both cases two finds have run.
    for (const Case& c : cases) {
        fake->found.clear();
        fake->found.push_back(c.answer);
        ASSERT_TRUE(find());
        EXPECT_EQ(dialog->messageLabel()->text(), QString::fromUtf16(c.told));
        EXPECT_TRUE(dialog->messageLabel()->isVisible());
        EXPECT_FALSE(dialog->okButton()->isEnabled());
        EXPECT_EQ(dialog->passwordEdit()->text(), u"bí mật"_qs);
    }
    // Nothing to ask without a server or a user.
    dialog->serverEdit()->clear();
    // With the server empty the click asks nothing: focus goes to the server field and the find
    // count stays at 2.
    dialog->findButton()->click();
    EXPECT_FALSE(dialog->isBusy());
    EXPECT_TRUE(dialog->serverEdit()->hasFocus());
    EXPECT_EQ(fake->read(&FakeSyncState::finds), 2);

    // A change of what was typed forgets the calendars found with it.
    fake->found.clear();
    QTest::keyClicks(dialog->serverEdit(), QStringLiteral("cloud.example.org"));
    ASSERT_TRUE(find());
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    // Changing the user clears the list and disables OK until the next find.
    QTest::keyClicks(dialog->userEdit(), QStringLiteral("x"));
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    EXPECT_EQ(dialog->calendarList()->count(), 0);

    // Finding may be left at once.
    fake->close();
    dialog->findButton()->click();
    ASSERT_TRUE(waitUntil([&] { return fake->inside() == 1; }));
    EXPECT_TRUE(dialog->cancelButton()->isEnabled());
    // Unlike saving, a held find lets the dialog close at once.
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());
    fake->open();
    // The abandoned find still runs to its end once the gate opens.
    ASSERT_TRUE(waitUntil([&] { return fake->inside() == 0; }));
}

TEST_F(Dialog, TurningOffForgetsTheSetUpAndTheStatus)
{
    // Set up with a kept account, so the dialog shows it and turning off is enabled.
    fake->setUp = true;
    fake->account = SyncAccount{"https://cloud.example.org", "lan", "Lịch Lumo – Gia đình"};
    // The start's sync uses the empty report queue; waiting for it keeps it from overlapping the
    // turn-off.
    service->start();
    ASSERT_TRUE(waitUntil([&] { return !service->isRunning(); }));
    SyncDialog asking(*service);
    asking.show();
    // What is kept is shown, never a password.
    EXPECT_EQ(asking.serverEdit()->text(), u"https://cloud.example.org"_qs);
    EXPECT_EQ(asking.userEdit()->text(), u"lan"_qs);
    EXPECT_TRUE(asking.passwordEdit()->text().isEmpty());
    EXPECT_TRUE(asking.messageLabel()->text().contains(u"«Lịch Lumo – Gia đình»"_qs));
    ASSERT_TRUE(asking.turnOffButton()->isEnabled());
    const SeenBox seen = answerBox(
        [&] {
            asking.turnOffButton()->click();
            waitUntil([&] { return !asking.isBusy(); });
        },
        kYes);
    EXPECT_TRUE(seen.text.startsWith(u"Tắt đồng bộ?"_qs));
    // Turning off, once confirmed, calls the backend once; that leaves it not set up, and the
    // service drops its status and next timer.
    EXPECT_EQ(fake->read(&FakeSyncState::turnedOff), 1);
    EXPECT_EQ(asking.result(), QDialog::Accepted);
    EXPECT_FALSE(service->isSetUp());
    EXPECT_TRUE(service->status().isEmpty());
    EXPECT_FALSE(service->nextTimer().isActive());
}

TEST_F(Dialog, LabelledAndWalkedInReadingOrder)
{
    type();
    ASSERT_TRUE(find());
    // Set up only after this dialog's find, so a dialog made afterwards has turning off enabled.
    fake->setUp = true;
    service->setupChanged();
    ASSERT_TRUE(waitUntil([&] { return !service->isRunning(); }));
    SyncDialog walked(*service); // "Tắt đồng bộ" on
    QTest::keyClicks(walked.serverEdit(), QStringLiteral("cloud.example.org"));
    QTest::keyClicks(walked.userEdit(), QStringLiteral("lan"));
    // The fixture's one answer was used by the first find, so the walked dialog needs its own.
    fake->found.push_back({twoCalendars(), {}});
    walked.findButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !walked.isBusy(); }));
    ASSERT_TRUE(activate(&walked));
    const QList<QWidget*> order = {walked.userEdit(),     walked.passwordEdit(),    walked.findButton(),
                                   walked.calendarList(), walked.passwordFileBox(), walked.turnOffButton(),
                                   walked.okButton(),     walked.cancelButton(),    walked.serverEdit()};
    // Starting from the server field, the walk goes through every control and wraps back to it.
    EXPECT_EQ(namesOf(tabWalk(walked.serverEdit())), namesOf(order));
    QList<QWidget*> back;
    // Starts one before the end because the last entry is the server field itself, where the
    // backward walk also ends.
    for (qsizetype i = order.size() - 2; i >= 0; --i)
        back << order[i];
    back << walked.serverEdit();
    EXPECT_EQ(namesOf(tabWalk(walked.serverEdit(), false)), namesOf(back));
    for (QWidget* w : keyboardControls(&walked))
        EXPECT_TRUE(nameProblem(w).isEmpty()) << nameProblem(w).toStdString();
    EXPECT_EQ(accessibleNameOf(walked.calendarList()), u"Lịch để đồng bộ:"_qs);
    EXPECT_EQ(accessibleNameOf(walked.passwordEdit()), u"Mật khẩu"_qs);
}

TEST_F(Dialog, Pictures)
{
    // LICHLUMO_SHOT_DIR comes from the build; it is created first so the saves below can succeed.
    QDir().mkpath(QStringLiteral(LICHLUMO_SHOT_DIR));
    dialog->show();
    type("https://cloud.example.org", "lan", "bí mật");
    EXPECT_TRUE(dialog->grab().save(QStringLiteral(LICHLUMO_SHOT_DIR "/sync_dialog_empty.png")));
    ASSERT_TRUE(find());
    // Taken after the find, so the picture shows the listed calendars.
    EXPECT_TRUE(dialog->grab().save(QStringLiteral(LICHLUMO_SHOT_DIR "/sync_dialog_found.png")));
}
