// Refreshing the almanac view for a date and changing the month in the
// calendar grid, on the offscreen platform: each should stay under 5 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QWidget>

#include "almanac/qt/almanac_view.h"
#include "views/qt/calendar_view.h"

using namespace lumo;

namespace {

QWidget* makeFrame()
{
    auto* frame = new QWidget;
    frame->resize(413, 205);
    return frame;
}

void BM_AlmanacRefresh(benchmark::State& state)
{
    CalendarState shared;
    QWidget* frame = makeFrame();
    auto* view = new AlmanacView(frame, shared);
    frame->show();
    int day = 0;
    for (auto _ : state) {
        view->hienthi(DateValue::fromYmd(2007, 1, 1 + day % 365));
        QApplication::processEvents();
        ++day;
    }
    delete frame;
}
BENCHMARK(BM_AlmanacRefresh)->Unit(benchmark::kMillisecond);

void BM_MonthChange(benchmark::State& state)
{
    CalendarState shared;
    QWidget* frame = makeFrame();
    auto* view = new CalendarView(frame, shared);
    view->showToday(QDate(2007, 2, 17));
    frame->show();
    int month = 0;
    for (auto _ : state) {
        view->monthList()->setCurrentIndex(month % 12);
        view->cmbMonthClick(month % 12);
        QApplication::processEvents();
        ++month;
    }
    delete frame;
}
BENCHMARK(BM_MonthChange)->Unit(benchmark::kMillisecond);

} // namespace
