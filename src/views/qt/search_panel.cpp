/*
 * Builds the day-finding panel: three options, each over its own rows of date boxes, and a jump
 * button whose click acts on the first option that is set. Solar and lunar search pass their three
 * boxes' text to solarJump or lunarJump; on success the shared selected date is set, the
 * CalendarView shows it and jumped() is emitted. The span option reads two rows, writes
 * spanCount's text into the kc label and, for a bad entry, shows a notice and puts the focus on
 * the wrong box. Boxes are found by object name, so the names given to addDateRow must match the
 * BoxNames tables.
 */
#include "views/qt/search_panel.h"

#include <QDate>
#include <QLineEdit>

#include "platform/qt/clock.h"
#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_label.h"
#include "shell/qt/uni_msg_box.h"
#include "shell/qt/uni_option.h"
#include "shell/qt/view_layout.h"
#include "shell/qt/win_colour.h"
#include "views/qt/calendar_view.h"

namespace lumo {

namespace {

const QColor kOptionText{0, 0, 255};
const QColor kJumpLabel{0, 192, 192};
const QColor kSpanLabel{255, 0, 255};
const QColor kSpanText{192, 64, 0};

// Names per row in day, month, year order; box() finds each box by these, so they must equal the
// names the constructor passes to addDateRow.
constexpr SearchPanel::BoxNames kSolarBoxes{"timnd", "timtd", "timnad"};
constexpr SearchPanel::BoxNames kLunarBoxes{"timna", "timta", "Timnaa"};
constexpr SearchPanel::BoxNames kFromBoxes{"ngayvl", "thangvl", "namvl"};
constexpr SearchPanel::BoxNames kToBoxes{"ngayvl1", "thangvl1", "namvl1"};

constexpr qreal kPanelPointSize = 7.5; // the panel is narrow for its texts
// "Tìm khoảng cách 2 ngày bất kỳ" is wider than the panel at 7.5 points.
constexpr qreal kLongOptionPointSize = 7;
// Labels and boxes of a row share this height, so options sit 18 pixels above their rows.
constexpr int kRowHeight = 18; // pixels
constexpr int kCaptionX = 3;
constexpr int kCaptionWidth = 26;
// Day, month and year columns: their label and their box. The labels are
// right-aligned: "tháng" needs 30 pixels at every screen scale (the day box
// gives up two), and the horn of "Từ" reaches past its last advance, into
// the caption's one-pixel indent.
constexpr int kLabelX[3] = {kCaptionX, 51, 107};
// The day label spans x 3 to 30 (3 + 27), the month label 51 to 81 and the year label 107 to 131.
constexpr int kLabelWidth[3] = {kCaptionWidth + 1, 30, 24};
constexpr int kLabelIndent[3] = {1, 0, 0};
// Boxes start 2 pixels after each label: day at 3 + 26 + 2 = 31 ending at 51, month 83 to 105,
// year 133 to 171.
constexpr int kBoxX[3] = {kCaptionX + kCaptionWidth + 2, 83, 133};
constexpr int kBoxWidth[3] = {20, 22, 38};

UniOption* option(QWidget* parent, const QString& caption, int y, qreal pointSize = kPanelPointSize)
{
    auto* o = new UniOption(caption, parent);
    o->setFont(tahomaFont(pointSize));
    // Every option spans 172 pixels from x = 2, the panel's usable width.
    o->setGeometry(2, y, 172, 17);
    QPalette pal = o->palette();
    pal.setColor(QPalette::WindowText, kOptionText);
    // Both text roles are set, so the caption is blue whichever role the option paints with.
    pal.setColor(QPalette::ButtonText, kOptionText);
    o->setPalette(pal);
    return o;
}

} // namespace

SearchPanel::SearchPanel(QWidget* frame, CalendarState& state, CalendarView& calendar, const Clock& clock)
    : UniFrame(QStringLiteral("Ti2m nga2y"), frame), m_state(state), m_calendar(calendar), m_clock(clock)
{
    setObjectName(QStringLiteral("list1"));
    setGeometry(twipsRect(3510, 120, 2625, 2925));
    setBackColor(winColour(kBoardGreen));

    // Each option sits 18 pixels above its row: options at 16, 56 and 96 over rows at 34, 74 and
    // 116, with the second span row at 136.
    m_timdl = option(this, QStringLiteral("Theo du7o7ng li5ch:"), 16);
    // Jump rows start filled and right-aligned; span rows start empty until their option is
    // picked.
    addDateRow(34, {"timnd", "timtd", "timnad"}, {"1", "1", "2007"}, QString(), QStringLiteral("du7o7ng li5ch"),
               kJumpLabel, true);
    m_timal = option(this, QStringLiteral("Theo a6m li5ch:"), 56);
    addDateRow(74, {"timna", "timta", "Timnaa"}, {"1", "1", "2007"}, QString(), QStringLiteral("a6m li5ch"), kJumpLabel,
               true);
    m_timtheoviec = option(this, QStringLiteral("Ti2m khoa3ng ca1ch 2 nga2y ba61t ky2"), 96, kLongOptionPointSize);
    addDateRow(116, {"ngayvl", "thangvl", "namvl"}, {"", "", ""}, QStringLiteral("Tu72"), QStringLiteral("tu72"),
               kSpanLabel, false);
    addDateRow(136, {"ngayvl1", "thangvl1", "namvl1"}, {"", "", ""}, QStringLiteral("D9e61n"), QStringLiteral("d9e61n"),
               kSpanLabel, false);

    m_cmdnhayden = new UniButton(QStringLiteral("Nha3&y D9e61n"), this);
    m_cmdnhayden->setGeometry(98, 160, 72, 26);
    m_cmdnhayden->setToolTip(QStringLiteral("Nhay den ngay can tim"));

    m_kc = new UniLabel(this);
    m_kc->setObjectName(QStringLiteral("kc"));
    m_kc->setWordWrap(true);
    m_kc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_kc->setGeometry(4, 158, 92, 34);
    m_kc->setForeColor(kSpanText);
    m_kc->setAccessibleDescription(vniText(QStringLiteral("Khoa3ng ca1ch")));
    makeReadable(m_kc);
    showReadableFocus(this);

    // Solar search is set at the start, so a click before any pick jumps by solar date.
    m_timdl->setValue(true);
    // Only the span option acts when picked; the other two are read when the button is pressed.
    connect(m_timtheoviec, &UniOption::picked, this, &SearchPanel::timtheoviecPicked);
    connect(m_cmdnhayden, &UniButton::clicked, this, &SearchPanel::cmdnhaydenClick);
}

UniLabel* SearchPanel::addLabel(const QString& caption, int x, int y, int width, const QColor& color)
{
    auto* label = new UniLabel(caption, this);
    label->setFont(tahomaFont(kPanelPointSize));
    label->setGeometry(x, y, width, kRowHeight);
    label->setForeColor(color);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void SearchPanel::addDateRow(int y, const QStringList& names, const QStringList& initials, const QString& caption,
                             const QString& accessibleWhat, const QColor& labelColor, bool rightAligned)
{
    // The jump rows read "Ngày [ ] tháng [ ] năm [ ]"; the span rows put
    // "Từ" or "Đến" first and leave the day box unlabelled.
    const QStringList words = {QStringLiteral("Nga2y"), QStringLiteral("tha1ng"), QStringLiteral("na8m")};
    for (int i = 0; i < 3; ++i) {
        UniLabel* label =
            addLabel(i > 0 || caption.isEmpty() ? words[i] : caption, kLabelX[i], y, kLabelWidth[i], labelColor);
        label->setIndent(kLabelIndent[i]);
        auto* box = new QLineEdit(initials[i], this);
        box->setObjectName(names[i]);
        box->setGeometry(kBoxX[i], y, kBoxWidth[i], kRowHeight);
        box->setFont(tahomaFont(kPanelPointSize));
        box->setAlignment(rightAligned ? Qt::AlignRight : Qt::AlignLeft);
        // Each name joins the column word and the row's text, so the twelve boxes of the four rows
        // all get distinct names.
        box->setAccessibleName(vniText(words[i] + QLatin1Char(' ') + accessibleWhat));
    }
}

QLineEdit* SearchPanel::box(const QString& name) const
{
    // The first child line edit with that object name, searched through all descendants.
    return findChild<QLineEdit*>(name);
}

SearchPanel::Typed SearchPanel::typed(const BoxNames& names) const
{
    // The text is taken as typed; solarJump, lunarJump and spanCount judge it and name the wrong
    // field.
    const auto text = [this](const char* name) { return box(QString::fromLatin1(name))->text().toStdString(); };
    return {text(names.day), text(names.month), text(names.year)};
}

void SearchPanel::timtheoviecPicked()
{
    const QDate today = m_clock.now().date();
    // Both span rows are filled with today's date from the clock, year, then month, then day.
    for (const char* name : {"namvl", "namvl1"})
        box(QString::fromLatin1(name))->setText(QString::number(today.year()));
    for (const char* name : {"thangvl", "thangvl1"})
        box(QString::fromLatin1(name))->setText(QString::number(today.month()));
    for (const char* name : {"ngayvl", "ngayvl1"})
        box(QString::fromLatin1(name))->setText(QString::number(today.day()));
}

void SearchPanel::cmdnhaydenClick()
{
    // Options are tried in this fixed order; with none set the click does nothing.
    if (m_timdl->value()) {
        jump(solarJump(typed(kSolarBoxes).boxes()), kSolarBoxes);
    } else if (m_timal->value()) {
        jump(lunarJump(typed(kLunarBoxes).boxes()), kLunarBoxes);
    } else if (m_timtheoviec->value()) {
        countSpan();
    }
}

void SearchPanel::jump(const JumpDecision& decision, const BoxNames& names)
{
    // A missing target means the entry was rejected; the decision carries the message and the
    // field to flag.
    if (!decision.target) {
        refuse(decision.message, names, decision.wrongField);
        return;
    }
    // The shared state gets the date first, then the calendar is asked to show it with the day to
    // highlight.
    m_state.selDate = decision.target->date;
    m_calendar.showSelectedDate(decision.target->highlightDay);
    emit jumped();
}

void SearchPanel::countSpan()
{
    const Typed from = typed(kFromBoxes);
    const Typed to = typed(kToBoxes);
    const SpanDecision decision = spanCount(from.boxes(), to.boxes());
    // Set before any message: no earlier span stays up beside it.
    m_kc->setCaption(QString::fromStdString(decision.text));
    // wrongIsSecond chooses the row whose box is flagged: the "to" row when set, else the "from"
    // row.
    if (decision.message != SearchMessage::None)
        refuse(decision.message, decision.wrongIsSecond ? kToBoxes : kFromBoxes, decision.wrongField);
}

void SearchPanel::refuse(SearchMessage message, const BoxNames& names, DateField field)
{
    // The notice is shown before the focus moves, so the wrong box takes focus once the notice is
    // closed.
    UniMsgBox(window(), telexText(QString::fromStdString(std::string(searchMessageText(message)))),
              QString::fromStdString(std::string(searchMessageTitle(message))), MsgBox::Notice);
    // A field other than Day, Month or Year names no box, and only the notice is shown.
    const char* name = field == DateField::Day     ? names.day
                       : field == DateField::Month ? names.month
                       : field == DateField::Year  ? names.year
                                                   : nullptr;
    if (!name)
        return;
    QLineEdit* wrong = box(QString::fromLatin1(name));
    wrong->setFocus();
    // Selecting the whole entry lets the next keystroke replace it.
    wrong->selectAll();
}

} // namespace lumo
