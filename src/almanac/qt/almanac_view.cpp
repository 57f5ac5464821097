/*
 * Builds the almanac tab: a picture, editable year, month and day lists, and a grid of caption and
 * value rows describing the shown day. prepare must run before the lists are used, because it
 * fills them and sets m_shown, the date the value rows describe. When a list is chosen or left,
 * listChosen asks almanacChoice for the resulting date or a refusal, puts the lists back to that
 * date and calls hienthi. hienthi finds each value label by object name, fills it, and copies the
 * advised and avoided activities and the lunar date into the CalendarState shared with other
 * views.
 */
#include "almanac/qt/almanac_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "almanac/qt/almanac_pictures.h"
#include "calendar/month_names.h"
#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"
#include "shell/qt/uni_label.h"
#include "shell/qt/uni_msg_box.h"
#include "shell/qt/view_layout.h"
#include "shell/qt/win_colour.h"

namespace lumo {

namespace {

const QColor kListCaption{255, 0, 255};
const QColor kRowCaption{0, 0, 192};
const QColor kFrame4Caption{255, 128, 128};
const QString kNoticeTitle = QStringLiteral("Thông báo");

void fillBack(QWidget* w)
{
    QPalette pal = w->palette();
    // autoFill is needed as well, or the palette's window colour is never painted behind the
    // widget.
    pal.setColor(QPalette::Window, winColour(kBoardGreen));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QString fromStd(std::string_view text)
{
    // The explicit length means the view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

AlmanacView::AlmanacView(QWidget* frame, CalendarState& state) : QWidget(frame), m_state(state)
{
    setGeometry(frame->rect());

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(twipsRect(30, 150, 1500, 1470));
    image->setFrameShape(QFrame::Box);
    image->setScaledContents(true);
    // The picture is drawn at the label's size now and stretched by setScaledContents if the label
    // changes size.
    image->setPixmap(almanacPicture(image->size()));
    image->setAccessibleName(vniText(QStringLiteral("Li5ch va5n nie6n")));

    auto* frame4 = new QGroupBox(QStringLiteral("Ngày tháng"), this);
    frame4->setObjectName(QStringLiteral("Frame4"));
    frame4->setGeometry(twipsRect(60, 1560, 1425, 1455));
    frame4->setToolTip(QStringLiteral("Chon ngay thang o day"));
    frame4->setFont(tahomaFont());
    fillBack(frame4);
    frame4->setStyleSheet(QStringLiteral("QGroupBox { color: %1; }").arg(kFrame4Caption.name()));
    m_Namlm = addList(frame4, 240, "Chon nam can xem (duong lich)", QStringLiteral("Na8m:"), AlmanacList::Year);
    m_thanglm = addList(frame4, 600, "Chon thang can xem (duong lich)", QStringLiteral("Tha1ng:"), AlmanacList::Month);
    m_Ngaylm = addList(frame4, 990, "Chon ngay can xem (duong lich)", QStringLiteral("Nga2y:"), AlmanacList::Day);

    auto* frame5 = new QWidget(this);
    frame5->setObjectName(QStringLiteral("Frame5"));
    frame5->setGeometry(twipsRect(1530, 0, 4635, 3015));
    frame5->setToolTip(QStringLiteral("Chuong trinh lich lumo beta 2"));
    fillBack(frame5);
    // The rows grow with their wrapped values, so none runs into the next.
    auto* rows = new QGridLayout(frame5);
    m_rows = rows;
    rows->setContentsMargins(2, 10, 4, 2);
    rows->setHorizontalSpacing(4);
    rows->setVerticalSpacing(3);
    rows->setColumnStretch(1, 1);
    addRow(rows, QStringLiteral("Me65nh nga2y:"), "mn", true);
    addRow(rows, QStringLiteral("Nga2y:"), "tcngay", true);
    addRow(rows, QStringLiteral("Gio72 to61t:"), "gt", true);
    addRow(rows, QStringLiteral("Gio72 xa61u:"), "gx", false);
    addRow(rows, QStringLiteral("Hu7o71ng d9i to61t:"), "ht", true);
    addRow(rows, QStringLiteral("Hu7o71ng d9i xa61u:"), "hx", true);
    addRow(rows, QStringLiteral("Ne6n la2m:"), "nenlam1", true);
    addRow(rows, QStringLiteral("Ky5 la2m:"), "kylam1", true);
    addRow(rows, QStringLiteral("Tie61t khi1:"), "tk", false);
    // Stretching one empty row past the last keeps the rows packed at the top.
    rows->setRowStretch(rows->rowCount(), 1);
    showReadableFocus(frame5);
}

QComboBox* AlmanacView::addList(QWidget* box, int y, const char* tip, const QString& caption, AlmanacList which)
{
    auto* label = new UniLabel(caption, box);
    label->setFont(uiFont(QStringLiteral("Arial"), 7.5));
    // The caption sits 30 twips lower than the list so the two texts line up.
    label->setGeometry(twipsRect(30, y + 30, 450, 255));
    label->setForeColor(kListCaption);
    auto* list = new QComboBox(box);
    list->setEditable(true);
    // Typed text is never added as a new entry; listChosen reads it through currentText instead.
    list->setInsertPolicy(QComboBox::NoInsert);
    makeCompact(list);
    list->setGeometry(twipsRect(480, y, 915, 315));
    list->setToolTip(QString::fromLatin1(tip));
    list->setAccessibleName(label->text());
    list->setMaxVisibleItems(12);
    label->setBuddy(list);
    // Enter on a text that is no entry raises no activated(), only
    // returnPressed(), which comes after it otherwise.
    connect(list, &QComboBox::activated, this, [this, which] { listChosen(which, true); });
    connect(list->lineEdit(), &QLineEdit::returnPressed, this, [this, which] { listChosen(which, true); });
    // Leaving the list by focus change, not by Enter, is not deliberate: a refused entry is then
    // undone without a message.
    connect(list->lineEdit(), &QLineEdit::editingFinished, this, [this, which, list] {
        if (!list->hasFocus())
            listChosen(which, false);
    });
    return list;
}

void AlmanacView::addRow(QGridLayout* rows, const QString& caption, const char* name, bool wordWrap)
{
    // The new row goes below every row added so far, captions in column 0 and values in column 1,
    // which takes the spare width.
    const int row = rows->rowCount();
    auto* captionLabel = new UniLabel(caption);
    captionLabel->setForeColor(kRowCaption);
    captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* value = new UniLabel;
    value->setObjectName(QString::fromLatin1(name));
    value->setFont(uiFont(QStringLiteral("Arial"), 8.25));
    value->setWordWrap(wordWrap);
    value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    value->setForeColor(palette().color(QPalette::ButtonText));
    // Screen readers announce the value labelled by its caption.
    captionLabel->setBuddy(value);
    makeReadable(value);
    rows->addWidget(captionLabel, row, 0);
    rows->addWidget(value, row, 1);
}

UniLabel* AlmanacView::value(const char* name) const
{
    // The search covers nested children too and gives nullptr when no label has that name.
    return findChild<UniLabel*>(QString::fromLatin1(name));
}

void AlmanacView::prepare()
{
    m_thanglm->clear();
    for (int m = 1; m <= 12; ++m)
        m_thanglm->addItem(fromStd(MonthNamePlain(m)));
    m_Namlm->clear();
    for (int y = kFirstListYear; y <= kLastListYear; ++y)
        m_Namlm->addItem(QString::number(y));
    m_shown = m_state.selDate;
    showLists(m_shown);
    hienthi(DateValue::fromYmd(m_shown.year, m_shown.month, m_shown.day));
}

QComboBox* AlmanacView::list(AlmanacList which) const
{
    switch (which) {
    case AlmanacList::Year: return m_Namlm;
    case AlmanacList::Month: return m_thanglm;
    case AlmanacList::Day: return m_Ngaylm;
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

void AlmanacView::showLists(CivilDate date)
{
    m_thanglm->setCurrentIndex(date.month - 1);
    // The edit text is set as well, since an editable list can show typed text that differs from
    // its current entry.
    m_thanglm->setEditText(fromStd(MonthNamePlain(date.month)));
    showTextStart(m_thanglm);
    // A year outside kFirstListYear..kLastListYear gives index -1, no entry selected, while the
    // edit text still shows the year.
    m_Namlm->setCurrentIndex(m_Namlm->findText(QString::number(date.year)));
    m_Namlm->setEditText(QString::number(date.year));
    const int days = DaysOfMonth(date.month, date.year);
    // The day list is rebuilt only when its length changes: January to February 2024 goes from 31
    // to 29 entries, while January to March keeps the 31 already there.
    if (m_Ngaylm->count() != days) {
        m_Ngaylm->clear();
        for (int d = 1; d <= days; ++d)
            m_Ngaylm->addItem(QString::number(d));
    }
    m_Ngaylm->setCurrentIndex(date.day - 1);
    m_Ngaylm->setEditText(QString::number(date.day));
}

void AlmanacView::listChosen(AlmanacList which, bool deliberate)
{
    QComboBox* chosen = list(which);
    const QString text = chosen->currentText();
    // toStdString gives UTF-8, which almanacChoice receives as is.
    const AlmanacChoice choice = almanacChoice(m_shown, which, text.toStdString());
    // Back to the shown date before any message, so the lists never name
    // another day than the values.
    showLists(choice.date);
    if (!choice.refusal.empty()) {
        if (deliberate) {
            UniMsgBox(window(), QString::fromStdString(choice.refusal), kNoticeTitle, MsgBox::Notice);
            chosen->setFocus();
            chosen->lineEdit()->selectAll();
        }
        return;
    }
    const bool changed = choice.date != m_shown;
    m_shown = choice.date;
    // A list left without a change redraws nothing; Enter or a chosen entry redraws even the same
    // date.
    if (changed || deliberate)
        hienthi(DateValue::fromYmd(m_shown.year, m_shown.month, m_shown.day));
}

void AlmanacView::hienthi(DateValue date)
{
    // Qualified, so it calls the free hienthi that computes the texts and not this member.
    const AlmanacTexts t = lumo::hienthi(date);
    const std::pair<const char*, const std::string*> values[] = {
        {"nenlam1", &t.nenlam1}, {"kylam1", &t.kylam1}, {"ht", &t.ht}, {"hx", &t.hx}, {"tk", &t.tk},
        {"mn", &t.mn},           {"tcngay", &t.tcngay}, {"gt", &t.gt}, {"gx", &t.gx}};
    for (const auto& [name, text] : values)
        value(name)->setCaption(QString::fromStdString(*text));
    // Rows sized now, not on the next pass of the event loop: a reader or a
    // paint before it would find a wrapped value one line high.
    m_rows->activate();
    // The advised and avoided lists are kept in their original form, as hienthi returned them, for
    // whatever reads the shared state.
    m_state.adviceText = t.nenlam1;
    m_state.avoidText = t.kylam1;
    m_state.lunar = t.lunarDate;
}

} // namespace lumo
