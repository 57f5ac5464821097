#pragma once

#include <QImage>
#include <QWidget>

namespace lumo {

// The chart surface `picChartBio`: the fixed decoration, and the curves kept
// in a layer of their own so they survive repaints until cleared.
class BioChartSurface : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 405;  // 6075 twips
    static constexpr int kHeight = 173; // 2595 twips

    explicit BioChartSurface(QWidget* parent = nullptr);

    void clearCurves();
    void drawCurves(int dayCount);
    const QImage& curves() const { return m_curves; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_curves;
};

} // namespace lumo
