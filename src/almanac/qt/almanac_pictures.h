#pragma once

#include <QImage>
#include <QPixmap>

namespace lumo {

// The pictures of the almanac tab, the reminder and the articles, drawn by
// the program itself.

// A tear-off calendar page under a red sun: the almanac tab's picture.
QPixmap almanacPicture(const QSize& size);

// The reminder's background: a cream page with a red header band on pure
// magenta RGB(255, 0, 255), which the window makes see-through. The page's
// outline is drawn without smoothing so no pixel is nearly magenta.
QImage reminderPicture(const QSize& size);

enum class ArticlePicture { ThisYear, Building, ChoosingDay };
QPixmap articlePicture(ArticlePicture which, const QSize& size);

// 16 x 16 arrow of the article's scroll buttons.
QPixmap scrollArrow(bool up);

} // namespace lumo
