/*
 * A dialog for adding or editing one event. createFields builds the form once, setEvent loads an
 * event into it, and draft reads the fields back with the year left as text. accept runs
 * checkDraft on that draft before handing the result to m_saver. kindChosen and calendarChosen
 * keep dependent fields in step: a giỗ forces the lunar calendar and enables the death-date field,
 * and a solar date disables the leap month. diedTyped turns a typed solar death date into the
 * lunar day, month, leap flag and year.
 */
#include "events/qt/event_editor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "events/death_date.h"
#include "events/qt/window_title.h"
#include "shell/qt/uni_msg_box.h"

namespace lumo {

namespace {

// The order of the kind choices; each combo item carries its EventKind as int data, which setEvent
// and draft convert back.
constexpr EventKind kKinds[] = {EventKind::DeathAnniversary, EventKind::Birthday, EventKind::Other};

QString kindCaption(EventKind kind)
{
    switch (kind) {
    case EventKind::DeathAnniversary: return QStringLiteral("Ngày giỗ (âm lịch)");
    case EventKind::Birthday: return QStringLiteral("Sinh nhật");
    case EventKind::Other: return QStringLiteral("Ngày khác hằng năm");
    }
    return {};
}

QSpinBox* spin(QWidget* parent, int low, int high)
{
    auto* box = new QSpinBox(parent);
    box->setRange(low, high);
    return box;
}

// Fields that keep their own width, left-aligned in their row.
QHBoxLayout* row(std::initializer_list<QWidget*> fields)
{
    auto* layout = new QHBoxLayout;
    for (QWidget* field : fields)
        layout->addWidget(field);
    layout->addStretch();
    return layout;
}

// A row label that moves the focus to its field with Alt and its key, and
// names the field for a screen reader.
QLabel* labelFor(const QString& caption, QWidget* field)
{
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    QString name = caption;
    // The accessible name drops the mnemonic & and the colon, so "&Tên:" becomes "Tên". The copy
    // is needed because QString::remove changes its string.
    field->setAccessibleName(name.remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    return label;
}

} // namespace

EventEditor::EventEditor(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(windowTitleOf(QStringLiteral("Thêm ngày cần nhớ")));
    // The fields must exist before setEvent writes into them.
    createFields();
    Event fresh; // a giỗ is what is kept most
    fresh.kind = EventKind::DeathAnniversary;
    setEvent(fresh);
}

void EventEditor::createFields()
{
    m_name = new QLineEdit(this);
    m_name->setPlaceholderText(QStringLiteral("Giỗ ông nội, Sinh nhật mẹ…"));

    m_kind = new QComboBox(this);
    for (const EventKind kind : kKinds)
        m_kind->addItem(kindCaption(kind), static_cast<int>(kind));

    m_died = new QLineEdit(this);
    m_died->setPlaceholderText(QStringLiteral("14/4/2025"));
    m_died->setToolTip(QStringLiteral("Ngày mất theo dương lịch, như trên giấy tờ (ngày/tháng/năm): "
                                      "ngày, tháng và năm âm lịch bên dưới được điền theo ngày ấy."));
    m_diedLunar = new QLabel(this);

    m_lunar = new QRadioButton(QStringLiteral("Â&m lịch"), this);
    m_solar = new QRadioButton(QStringLiteral("&Dương lịch"), this);
    m_calendar = new QButtonGroup(this);
    m_calendar->addButton(m_lunar);
    m_calendar->addButton(m_solar);

    // The spin boxes bound values only loosely; any finer check is left to checkDraft in accept.
    m_day = spin(this, 1, 31);
    m_month = spin(this, 1, 12);
    m_leap = new QCheckBox(QStringLiteral("Tháng nh&uận"), this);
    m_leap->setToolTip(QStringLiteral("Ngày gốc ở tháng nhuận; các năm khác vẫn tính vào tháng thường."));

    m_year = new QLineEdit(this);
    // The year stays text; draft hands it to checkDraft as yearText.
    m_year->setMaxLength(6);
    m_yearHint = new QLabel(this);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(m_year);
    yearRow->addWidget(m_yearHint, 1);
    auto* diedRow = new QHBoxLayout;
    diedRow->addWidget(m_died);
    diedRow->addWidget(m_diedLunar, 1);

    m_remind = spin(this, 0, kMaxRemindDays);
    m_remind->setSuffix(QStringLiteral(" ngày"));
    m_remind->setSpecialValueText(QStringLiteral("không, chỉ nhắc đúng ngày"));

    m_note = new QPlainTextEdit(this);
    // Makes Tab move on to the next field instead of typing a tab.
    m_note->setTabChangesFocus(true);
    m_note->setFixedHeight(m_note->fontMetrics().lineSpacing() * 4 + 12);

    auto* form = new QFormLayout;
    form->addRow(labelFor(QStringLiteral("&Tên:"), m_name), m_name);
    form->addRow(labelFor(QStringLiteral("Loạ&i:"), m_kind), m_kind);
    form->addRow(labelFor(QStringLiteral("Ngà&y mất (dương lịch):"), m_died), diedRow);
    // No labelFor here, because this label stands for two radio buttons and so has no single
    // buddy.
    form->addRow(new QLabel(QStringLiteral("Lịch:"), this), row({m_lunar, m_solar}));
    form->addRow(labelFor(QStringLiteral("&Ngày:"), m_day), row({m_day}));
    form->addRow(labelFor(QStringLiteral("T&háng:"), m_month), row({m_month, m_leap}));
    form->addRow(labelFor(QStringLiteral("Năm &gốc:"), m_year), yearRow);
    form->addRow(labelFor(QStringLiteral("Nhắc t&rước:"), m_remind), row({m_remind}));
    form->addRow(labelFor(QStringLiteral("Ghi &chú:"), m_note), m_note);

    auto* buttons = new QDialogButtonBox(this);
    m_save = buttons->addButton(QStringLiteral("&Lưu"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Hủy"), QDialogButtonBox::RejectRole);
    m_save->setDefault(true);
    // accepted goes to the overridden accept, so every save passes the checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &EventEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &EventEditor::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // buttonToggled also fires for the button turned off; only the one turned on calls
    // calendarChosen, so it runs once per change.
    connect(m_calendar, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on)
            calendarChosen();
    });
    // activated fires only for a user's choice, not for setCurrentIndex, so setEvent calls
    // kindChosen itself.
    connect(m_kind, &QComboBox::activated, this, &EventEditor::kindChosen);
    // textEdited ignores programmatic changes, so the clear() calls in setEvent and kindChosen do
    // not run diedTyped.
    connect(m_died, &QLineEdit::textEdited, this, &EventEditor::diedTyped);

    QWidget* order[] = {m_name,  m_kind, m_died, m_lunar,  m_solar, m_day,
                        m_month, m_leap, m_year, m_remind, m_note,  m_save};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void EventEditor::setEvent(const Event& event)
{
    // Kept so that draft carries the id; an empty id means a new event and picks the window title.
    m_event = event;
    setWindowTitle(
        windowTitleOf(event.id.empty() ? QStringLiteral("Thêm ngày cần nhớ") : QStringLiteral("Sửa ngày cần nhớ")));
    m_name->setText(QString::fromStdString(event.name));
    m_kind->setCurrentIndex(m_kind->findData(static_cast<int>(event.kind)));
    (event.date.calendar == CalendarKind::Lunar ? m_lunar : m_solar)->setChecked(true);
    // Called directly because setChecked on a button that is already checked emits no toggle.
    calendarChosen();
    // Cleared before kindChosen, so that kindChosen also clears the lunar preview.
    m_died->clear();
    kindChosen();
    // Set after calendarChosen and kindChosen have run, so their changes to the calendar and the
    // leap box do not overwrite the event's own values.
    m_day->setValue(event.date.day);
    m_month->setValue(event.date.month);
    m_leap->setChecked(event.date.leap);
    m_year->setText(event.date.year ? QString::number(*event.date.year) : QString());
    m_remind->setValue(event.remindDays);
    m_note->setPlainText(QString::fromStdString(event.note));
    m_name->setFocus();
}

EventDraft EventEditor::draft() const
{
    EventDraft draft;
    Event& e = draft.event;
    // The id of the loaded event, so a replace finds the same one; it is empty for a new event.
    e.id = m_event.id;
    e.name = m_name->text().toStdString();
    e.kind = static_cast<EventKind>(m_kind->currentData().toInt());
    e.date.calendar = m_solar->isChecked() ? CalendarKind::Solar : CalendarKind::Lunar;
    e.date.day = m_day->value();
    e.date.month = m_month->value();
    e.date.leap = m_leap->isChecked();
    e.remindDays = m_remind->value();
    e.note = m_note->toPlainText().toStdString();
    // The year goes as raw text for checkDraft to parse and report on; e.date.year is not set
    // here.
    draft.yearText = m_year->text().toStdString();
    return draft;
}

void EventEditor::accept()
{
    const DraftCheck check = checkDraft(draft());
    // On a failed check, the message is shown, the field it names gets the focus with its text
    // selected, and the dialog stays open.
    if (!check.event) {
        UniMsgBox(this, QString::fromStdString(check.message), windowTitleOf(QStringLiteral("Thông báo")),
                  MsgBox::Inform);
        if (QWidget* field = fieldWidget(check.field)) {
            field->setFocus(Qt::OtherFocusReason);
            if (auto* line = qobject_cast<QLineEdit*>(field))
                line->selectAll();
            else if (auto* box = qobject_cast<QSpinBox*>(field))
                box->selectAll();
        }
        return;
    }
    m_event = *check.event;
    // A saver that returns false keeps the dialog open, with m_event already holding the checked
    // event; without a saver the dialog simply closes.
    if (m_saver && !m_saver(m_event))
        return;
    QDialog::accept();
}

QWidget* EventEditor::fieldWidget(EventField field) const
{
    switch (field) {
    case EventField::None: return nullptr;
    case EventField::Name: return m_name;
    // The calendar is two radio buttons, so the focus goes to the checked one.
    case EventField::Calendar: return m_calendar->checkedButton();
    case EventField::Day: return m_day;
    case EventField::Month: return m_month;
    case EventField::Leap: return m_leap;
    case EventField::Year: return m_year;
    case EventField::Remind: return m_remind;
    case EventField::Note: return m_note;
    }
    return nullptr;
}

void EventEditor::calendarChosen()
{
    // Only a lunar date has a leap month.
    const bool lunarDate = m_lunar->isChecked();
    m_leap->setEnabled(lunarDate);
    if (!lunarDate)
        m_leap->setChecked(false);
    // The year is that of the date's own calendar: a lunar date late in
    // month 12 falls early in the next solar year.
    const QString hint = lunarDate ? QStringLiteral("năm âm lịch của ngày gốc; để trống nếu không nhớ; có năm thì "
                                                    "lần đầu là chính ngày ấy")
                                   : QStringLiteral("năm dương lịch của ngày gốc; để trống nếu không nhớ; có năm "
                                                    "thì lần đầu là chính ngày ấy");
    // The hint is also the tooltip and the accessible description, so a screen reader announces
    // it.
    m_yearHint->setText(QStringLiteral("(%1)").arg(hint));
    m_year->setToolTip(hint);
    m_year->setAccessibleDescription(hint);
}

void EventEditor::kindChosen()
{
    // A giỗ is kept by the lunar calendar; only a giỗ has a day of death.
    const bool gio = static_cast<EventKind>(m_kind->currentData().toInt()) == EventKind::DeathAnniversary;
    // When lunar was not already checked, this sends buttonToggled and so runs calendarChosen.
    if (gio)
        m_lunar->setChecked(true);
    m_died->setEnabled(gio);
    if (!gio)
        m_died->clear();
    // The preview is cleared only when no death date is typed, so it stays while a giỗ keeps its
    // date.
    if (m_died->text().isEmpty())
        m_diedLunar->clear();
}

void EventEditor::diedTyped(const QString& text)
{
    // The preview is shown for any text, even text that does not parse.
    const QString preview = QString::fromStdString(deathDatePreview(text.toStdString()));
    m_diedLunar->setText(preview);
    m_died->setAccessibleDescription(preview);
    const std::optional<DateValue> day = typedSolarDay(text.toStdString());
    const std::optional<YearlyDate> gio = day ? gioDateOfDeath(*day) : std::nullopt;
    // The fields change only when the text names a solar day and gioDateOfDeath gives a giỗ date
    // for it.
    if (!gio)
        return;
    // Lunar is checked first, so calendarChosen enables the leap box before its value is set.
    m_lunar->setChecked(true);
    m_day->setValue(gio->day);
    m_month->setValue(gio->month);
    m_leap->setChecked(gio->leap);
    m_year->setText(QString::number(*gio->year));
}

} // namespace lumo
