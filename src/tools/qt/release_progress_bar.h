#pragma once

#include <cstdint>

#include <QWidget>

class QLabel;

namespace lumo {

// The progress control `OptmA`: a white box, a navy bar growing from its left
// edge, and one caption drawn black over the box and white over the bar.
class ReleaseProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit ReleaseProgressBar(QWidget* parent = nullptr);

    int max() const { return m_max; }
    void setMax(int max) { m_max = max; }
    // Shows the bar unless value is 0, and sizes it to value / max of the
    // box; with no maximum yet the bar keeps its width. Stored as 16 bits.
    int value() const { return m_value; }
    void setValue(int value);
    QString caption() const;
    void setCaption(const QString& caption);

    QWidget* bar() const { return m_progress; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutParts();

    QWidget* m_mainBox = nullptr;
    QWidget* m_progress = nullptr;
    QLabel* m_stat1 = nullptr;
    QLabel* m_stat2 = nullptr;
    int m_max = 0;
    std::int16_t m_value = 0;
};

} // namespace lumo
