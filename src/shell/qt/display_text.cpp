#include "shell/qt/display_text.h"

#include "shell/vietnamese_text.h"

namespace lumo {

namespace {

QString fromU16(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

} // namespace

QString vniText(const QString& vni)
{
    // The converter reads bytes; feed it the ASCII runs only, so a caption
    // that already holds Unicode letters keeps them.
    QString shown;
    shown.reserve(vni.size());
    qsizetype runStart = 0;
    auto flushRun = [&](qsizetype end) {
        if (end > runStart)
            shown += fromU16(vniToUnicode(vni.mid(runStart, end - runStart).toStdString()));
    };
    for (qsizetype i = 0; i < vni.size(); ++i) {
        if (vni.at(i).unicode() < 0x80)
            continue;
        flushRun(i);
        shown += vni.at(i);
        runStart = i + 1;
    }
    flushRun(vni.size());
    return shown;
}

QString telexText(const QString& telex)
{
    std::u16string text = telex.toStdU16String();
    return fromU16(TelexToUnicode(text));
}

} // namespace lumo
