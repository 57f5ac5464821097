#pragma once

#include <QDate>
#include <QWidget>

class QComboBox;

namespace lumo {

class UniButton;

class BioChartSurface;

// The biorhythm view, frame `sinhhoc`: the chart, its legend, and the input
// panel `Frame2` with the birth and report date selectors over the chart.
// The main window places it in its tab frame and calls prepare() each time
// the biorhythm tab is selected.
class BioView : public QWidget {
    Q_OBJECT
public:
    explicit BioView(QWidget* parent = nullptr);

    // `PrepareBioView`: the input face with the selectors at their defaults
    // (birth 1/12/1987, report `today`); the chart is cleared.
    void prepare(const QDate& today);
    // `DrawBioChart`: reads the selectors and draws the curves, which the
    // chart's accessible description then tells in words; when a date
    // cannot be formed or the birth date is later than the report date, it
    // leaves the chart cleared, brings the input panel back and says which
    // date is wrong.
    void drawBioChart();

    QWidget* inputPanel() const { return m_frame2; }
    BioChartSurface* chart() const { return m_chart; }
    QComboBox* ns1() const { return m_ns1; }
    QComboBox* ts1() const { return m_ts1; }
    QComboBox* nams1() const { return m_nams1; }
    QComboBox* ns2() const { return m_ns2; }
    QComboBox* ts2() const { return m_ts2; }
    QComboBox* nams2() const { return m_nams2; }
    UniButton* okButton() const { return m_ok; }

private:
    void createChart();
    void createLegend();
    void createInputPanel();
    void buttonEx1Click();
    // No curves, nothing to read, no stop for Tab.
    void clearChart();

    BioChartSurface* m_chart = nullptr;
    QWidget* m_frame2 = nullptr;
    QComboBox* m_ns1 = nullptr;
    QComboBox* m_ts1 = nullptr;
    QComboBox* m_nams1 = nullptr;
    QComboBox* m_ns2 = nullptr;
    QComboBox* m_ts2 = nullptr;
    QComboBox* m_nams2 = nullptr;
    UniButton* m_ok = nullptr;
};

} // namespace lumo
