/*
 * Builds a power failure callback that shows the failure's title and text in a warning box over a
 * widget's window.
 */
#include "tools/qt/power_failure_box.h"

#include <QPointer>
#include <QWidget>

#include "shell/qt/uni_msg_box.h"
#include "tools/power_functions.h"

namespace lumo {

PowerFailed powerFailureBox(QWidget& widget)
{
    return [guard = QPointer<QWidget>(&widget)](PowerRequest what, const PowerFailure& failure) {
        // The QPointer turns null once the widget is destroyed, so a failure reported after that
        // shows nothing.
        if (guard)
            UniMsgBox(guard->window(), QString::fromStdString(powerFailureText(what, failure)),
                      QString::fromStdString(powerFailureTitle(what)), MsgBox::IconWarning | MsgBox::Close);
    };
}

} // namespace lumo
