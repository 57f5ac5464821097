#pragma once

#include <QBitmap>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <string>

#include "views/reminder_model.h"

class QLabel;

namespace lumo {

class UniLabel;

// The start-up reminder `Form1`: today's dates and activities on a shaped
// page at the right edge of the screen, above every window, never taking
// the focus; it closes itself `lifetimeMs` after it was loaded. Today's
// and tomorrow's family days, when there are any, go on lines under the
// activities, wrapped as long as they need, and the page grows to hold
// them; without any it is the page of kWidth x kHeight as ever.
class ReminderPopup : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 318; // pixels (4770 x 2145 twips)
    static constexpr int kHeight = 143;
    static constexpr int kLifetimeMs = 8000;

    explicit ReminderPopup(const ReminderTexts& texts, int lifetimeMs = kLifetimeMs);

    // The load step: start the timer, place the window on the available
    // part of its screen, cut the magenta away; then show it unactivated.
    void popUp();

    UniLabel* thongbao1a() const { return m_thongbao1a; }
    UniLabel* thongbao1b() const { return m_thongbao1b; }
    UniLabel* nelam() const { return m_nelam; }
    UniLabel* kylam() const { return m_kylam; }
    // Null when there is no such day.
    QLabel* todayLine() const { return m_today; }
    QLabel* tomorrowLine() const { return m_tomorrow; }
    const QTimer& timer() const { return m_timer; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    UniLabel* addLine(const QRect& place, const QColor& color, bool bold, bool wrap);
    // A line of `text` at `top`, which then moves under it; null for "".
    QLabel* addFamilyLine(const std::string& text, int& top);

    QImage m_picture; // the magenta transparent where windows are not shaped
    QBitmap m_shape;  // the magenta cut away, where windows have shapes
    QTimer m_timer;
    UniLabel* m_thongbao1a = nullptr;
    UniLabel* m_thongbao1b = nullptr;
    UniLabel* m_nelam = nullptr;
    UniLabel* m_kylam = nullptr;
    QLabel* m_today = nullptr;
    QLabel* m_tomorrow = nullptr;
};

} // namespace lumo
