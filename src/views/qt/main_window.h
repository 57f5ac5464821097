#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

#include "shell/skin_edge.h"
#include "views/calendar_state.h"
#include "views/view_switch.h"

namespace lumo {

class GradientPanel;
class LinkLabel;
class TabStrip;
class UniButton;
class UniLabel;
class UrlOpener;

// The program's one working window: a skinned, borderless board with the
// seven-tab strip and the frames the views live in. It owns the state the
// views share. Closing it by any means ends the program (unloaded()).
class MainWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kSize{514, 421};
    static constexpr int kTabCount = 7;

    explicit MainWindow(UrlOpener& urlOpener, QWidget* parent = nullptr);

    // The shown solar date, the lunar date last converted and the day's
    // activities, which the views share.
    CalendarState state;

    // Start-up pieces, run by the start-up sequence in its order.
    void hideSearchPanel(); // with the window itself
    void showCalendarFrameOnly();
    void convertToday(const DateValue& today);
    void setUpTabs();
    void applyColourKey();

    // Where no notification area exists, "Thu Nhỏ" minimises the window to
    // the task bar, where it shows as an ordinary window, instead of hiding
    // it out of reach. Set before the first show.
    void setHideToTaskBar(bool toTaskBar);
    // Undoes the minimising of "Thu Nhỏ" before the window is shown again.
    // Wayland neither reports a minimised window nor lets its program
    // restore it: there the window is mapped afresh.
    void unminimise();

    // Raised by the switch for tab 2 (almanac) and tab 3 (biorhythm) after
    // their frames are shown; the views set them.
    void setViewPreparation(int tab, std::function<void()> prepare);

    TabStrip* tabMain() const { return m_tabMain; }
    QWidget* frame(Frame which) const { return m_frames[static_cast<size_t>(which)]; }
    QWidget* lich() const { return frame(Frame::Lich); }
    QWidget* lichto(int index) const { return frame(index == 0 ? Frame::Lichto0 : Frame::Lichto1); }
    QWidget* list1() const { return frame(Frame::List1); }
    QWidget* lumo() const { return frame(Frame::Lumo); }
    QWidget* sinhhoc() const { return frame(Frame::Sinhhoc); }
    QWidget* frame2() const { return frame(Frame::Frame2); }
    QWidget* hengioxnhi() const { return frame(Frame::Hengioxnhi); }
    GradientPanel* tailieu() const;
    QWidget* tinhlich() const { return frame(Frame::Tinhlich); }
    QWidget* cachchon() const { return frame(Frame::Cachchon); }
    QWidget* huongnha() const { return frame(Frame::Huongnha); }
    GradientPanel* gthieu1() const;
    UniButton* name1() const { return m_name1; }
    UniButton* cmdquit() const { return m_cmdquit; }
    UniLabel* lblStatus() const { return m_lblStatus; }
    // Label4..Label6 as 0..2; they exist once tab 7 has been shown.
    LinkLabel* linkLabel(int index) const { return m_links.at(index); }

signals:
    void quitConfirmed();
    void unloaded();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createFrames();
    void createAboutPanel();
    void switchView();
    // Tab reads the strip, the shown view, then "Thu Nhỏ" and "Thoát".
    void keepButtonsLast();
    void askToQuit();
    void putAway();

    UrlOpener& m_urlOpener;
    SkinEdge m_skinEdge;
    QImage m_skin;
    TabStrip* m_tabMain = nullptr;
    UniButton* m_name1 = nullptr;
    UniButton* m_cmdquit = nullptr;
    UniLabel* m_lblStatus = nullptr;
    std::array<LinkLabel*, 3> m_links{};
    std::array<QWidget*, 13> m_frames{};
    std::array<std::function<void()>, kTabCount + 1> m_preparations;
    bool m_hideToTaskBar = false;
    bool m_minimisedOnWayland = false;
};

} // namespace lumo
