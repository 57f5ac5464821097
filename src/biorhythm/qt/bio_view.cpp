/*
 * Builds the biorhythm page: a chart surface, a legend row under it, and a white input panel laid
 * over the chart with birth and report date selectors. prepare() refills the six editable lists
 * and sets their default texts. The OK button hides the panel and calls drawBioChart(), which
 * passes the typed texts to bioRequest. With a day count, the curves are drawn, a spoken summary
 * goes into the chart's accessible description, and Tab can reach the chart. With a refusal, the
 * panel comes back, a notice is shown, and the blamed field's text is selected.
 */
#include "biorhythm/qt/bio_view.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "biorhythm/bio_chart.h"
#include "biorhythm/bio_date.h"
#include "biorhythm/qt/bio_chart_surface.h"
#include "calendar/month_names.h"
#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_frame.h"
#include "shell/qt/uni_label.h"
#include "shell/qt/uni_msg_box.h"
#include "shell/qt/view_layout.h"
#include "shell/qt/win_colour.h"

namespace lumo {
namespace {

// A colour value for winColour, used for every legend caption.
constexpr std::uint32_t kLegendText = 12583104;
// The legend's samples are not quite the curves' colours.
constexpr std::uint32_t kLegendSamples[] = {0, 32768, 12582912, 16776960};

// Used as the message box title as written; kFailureText goes through telexText first and is
// followed by bioRequest's refusal.
const QString kFailureTitle = QStringLiteral("Khong hieu??");
const QString kFailureText =
    QStringLiteral("Do trifnh ddooj taji haj cofn non kesm neen ddax xary ra looxi .Mong casc haj thoong carm\n"
                   "Casc haj xem laji ddax nhaajp ddusng duwx lieeju chuwa?");

// Setting the palette alone does not paint a child widget's background; autoFillBackground makes
// Qt fill it with the Window colour.
void setBackground(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// A 3-pixel line in a legend colour.
class LegendSample : public QWidget {
public:
    LegendSample(std::uint32_t colour, QWidget* parent) : QWidget(parent), m_colour(winColour(colour))
    {
        setFixedSize(18, 9);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(0, 3, width(), 3, m_colour); }

private:
    QColor m_colour;
};

// A list named `name` to screen readers. AT-SPI names a list by its value
// and a reader tells it by the label whose buddy it is; this label is never
// shown, as the group's title already says it on screen.
QComboBox* dateSelector(const QString& name, const QString& tooltip, QWidget* parent, int x, int y, int width)
{
    auto* box = new QComboBox(parent);
    box->setAccessibleName(name);
    auto* label = new QLabel(name, parent);
    label->hide();
    label->setBuddy(box);
    box->setEditable(true);
    // Typed text stays in the edit field and is not added as an item; drawBioChart reads it back
    // through currentText().
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFont(uiFont(QStringLiteral("Arial")));
    box->setToolTip(tooltip);
    box->setGeometry(x, y, width, 21);
    return box;
}

// The chart's text alternative: the report day and each curve's level on it,
// "Ngày 10/2/2024: Sức khỏe 95%, Trí tuệ 98%, ...".
QString chartSummary(const QStringList& reportDate, int dayCount)
{
    QStringList levels;
    for (const BioCycle& cycle : kBioCycles)
        levels << QStringLiteral("%1 %2%")
                      .arg(vniText(QString::fromLatin1(cycle.legend)))
                      .arg(bioLevelPercent(dayCount, cycle.period));
    QStringList date;
    // Each part is trimmed and read as a number, so " 05" becomes 5 and text that is not a number
    // becomes 0; the parts are then joined with "/".
    for (const QString& part : reportDate)
        date << QString::number(part.trimmed().toInt());
    return QStringLiteral("Ngày %1: %2").arg(date.join(QLatin1Char('/')), levels.join(QStringLiteral(", ")));
}

// Adds first..last inclusive as items, and nothing when first > last.
void fillNumbers(QComboBox* box, int first, int last)
{
    for (int n = first; n <= last; ++n)
        box->addItem(QString::number(n));
}

} // namespace

BioView::BioView(QWidget* parent) : QWidget(parent)
{
    setFixedSize(413, 205);
    setBackground(this, winColour(kBoardGreen));
    // The chart must exist before createInputPanel, which places the panel at an offset from the
    // chart's position.
    createChart();
    createLegend();
    createInputPanel();
}

void BioView::createChart()
{
    m_chart = new BioChartSurface(this);
    m_chart->move(4, 2);
    m_chart->setAccessibleName(QStringLiteral("Biểu đồ nhịp sinh học"));
}

void BioView::createLegend()
{
    auto* legend = new QWidget(this);
    legend->setGeometry(4, 177, 405, 26);
    setBackground(legend, winColour(kBoardGreen));
    // kLegendSamples is indexed by cycle, so it needs an entry for every entry of kBioCycles.
    for (std::size_t i = 0; i < kBioCycles.size(); ++i) {
        const int x = 6 + int(i) * 100;
        (new LegendSample(kLegendSamples[i], legend))->move(x, 8);
        auto* caption = new UniLabel(QString::fromLatin1(kBioCycles[i].legend), legend);
        caption->setForeColor(winColour(kLegendText));
        caption->move(x + 22, 5);
    }
}

void BioView::createInputPanel()
{
    m_frame2 = new QWidget(this);
    // Offset (108,10) from the chart at (4,2), so the 207×153 panel covers the chart's middle: x
    // 112 to 319 and y 12 to 165 in this view.
    m_frame2->setGeometry(m_chart->x() + 108, m_chart->y() + 10, 207, 153);
    setBackground(m_frame2, Qt::white);

    auto* fraBirth = new UniFrame(QStringLiteral("Nha65p nga2y tha1ng na8m sinh cu3a ba5n"), m_frame2);
    fraBirth->setBackColor(Qt::white);
    fraBirth->setGeometry(4, 2, 199, 56);
    m_ns1 = dateSelector(QStringLiteral("Ngày sinh"), QStringLiteral("nhap ngay sinh"), fraBirth, 8, 24, 46);
    m_ts1 = dateSelector(QStringLiteral("Tháng sinh"), QStringLiteral("thang sinh"), fraBirth, 60, 24, 46);
    m_nams1 = dateSelector(QStringLiteral("Năm sinh"), QStringLiteral("nam sinh"), fraBirth, 112, 24, 78);

    auto* fraReport = new UniFrame(QStringLiteral("Nha65p nga2y tha1ng ca62n xem:"), m_frame2);
    fraReport->setBackColor(Qt::white);
    fraReport->setGeometry(4, 60, 199, 56);
    m_ns2 = dateSelector(QStringLiteral("Ngày cần xem"), QStringLiteral("ngay can xem"), fraReport, 8, 24, 46);
    m_ts2 = dateSelector(QStringLiteral("Tháng cần xem"), QStringLiteral("thang can xem"), fraReport, 60, 24, 46);
    m_nams2 = dateSelector(QStringLiteral("Năm cần xem"), QStringLiteral("nam can xem"), fraReport, 112, 24, 78);

    m_ok = new UniButton(QStringLiteral("D9o62n&g y1"), m_frame2);
    m_ok->setToolTip(QStringLiteral("Dong y voi ngay thang da cho"));
    m_ok->setGeometry(62, 122, 84, 26);
    connect(m_ok, &QPushButton::clicked, this, &BioView::buttonEx1Click);
}

void BioView::prepare(const QDate& today)
{
    m_frame2->show();
    show();
    clearChart();
    // Emptied before refilling, since prepare runs on every tab selection and addItem would
    // otherwise append duplicates.
    for (QComboBox* box : {m_ns1, m_ns2, m_ts1, m_ts2, m_nams1, m_nams2})
        box->clear();

    fillNumbers(m_ts1, 1, 12);
    // Defaults are set as edit text rather than by index, and edit text is what currentText()
    // returns for these editable lists.
    m_ts1->setEditText(QStringLiteral("12"));
    fillNumbers(m_nams1, kFirstListYear, kLastListYear);
    m_nams1->setEditText(QStringLiteral("1987"));
    fillNumbers(m_nams2, kFirstListYear, kLastListYear);
    fillNumbers(m_ns1, 1, DaysOfMonth(12, today.year()));
    m_ns1->setEditText(QStringLiteral("1"));

    fillNumbers(m_ts2, 1, 12);
    m_ts2->setEditText(QString::number(today.month()));
    fillNumbers(m_ns2, 1, DaysOfMonth(today.month(), today.year()));
    m_ns2->setEditText(QString::number(today.day()));
    m_ts2->setEditText(QString::number(today.month()));
    m_nams2->setEditText(QString::number(today.year()));
}

void BioView::clearChart()
{
    m_chart->clearCurves();
    m_chart->setAccessibleDescription(QString());
    m_chart->setFocusPolicy(Qt::NoFocus);
}

void BioView::buttonEx1Click()
{
    // Hidden first, so drawBioChart finds the panel gone and moves keyboard focus to the chart.
    m_frame2->hide();
    drawBioChart();
}

void BioView::drawBioChart()
{
    clearChart();
    // The texts are taken as typed, in the order birth day, month and year, then report day, month
    // and year, and converted for bioRequest.
    const std::string texts[6] = {m_ns1->currentText().toStdString(),   m_ts1->currentText().toStdString(),
                                  m_nams1->currentText().toStdString(), m_ns2->currentText().toStdString(),
                                  m_ts2->currentText().toStdString(),   m_nams2->currentText().toStdString()};
    const BioRequest request = bioRequest({texts[0], texts[1], texts[2]}, {texts[3], texts[4], texts[5]});
    // A day count means the request was accepted; without one, the request carries the refusal
    // text, the field and whether the birth date is the wrong one.
    if (request.dayCount) {
        m_chart->drawCurves(*request.dayCount);
        // The chart is read by its description; the keyboard goes there as
        // the panel it came from is gone.
        m_chart->setAccessibleDescription(
            chartSummary({m_ns2->currentText(), m_ts2->currentText(), m_nams2->currentText()}, *request.dayCount));
        m_chart->setFocusPolicy(Qt::TabFocus);
        // Only when the panel is hidden, as after the OK button; a direct call with the panel
        // showing leaves focus where it is.
        if (!m_frame2->isVisible())
            m_chart->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The panel comes back with the texts as typed, to be corrected.
    m_frame2->show();
    // The notice is the converted failure text, a line feed and bioRequest's refusal.
    UniMsgBox(window(), telexText(kFailureText) + QChar(10) + QString::fromStdString(request.refusal), kFailureTitle,
              MsgBox::Notice);
    QComboBox* const birth[] = {m_ns1, m_ts1, m_nams1};
    QComboBox* const report[] = {m_ns2, m_ts2, m_nams2};
    // Month picks index 1 and Year index 2; any other field means the day. A refused report year
    // therefore lands on m_nams2.
    const int index = request.field == BioField::Month ? 1 : request.field == BioField::Year ? 2 : 0;
    QComboBox* wrong = (request.birthWrong ? birth : report)[index];
    wrong->setFocus();
    wrong->lineEdit()->selectAll();
}

} // namespace lumo
