/*
 * Answers Qt's translation lookups from the program's own Vietnamese text table, and installs that
 * translator together with a Vietnamese default locale.
 */
#include "shell/qt/toolkit_translator.h"

#include <QCoreApplication>
#include <QLocale>

#include "shell/toolkit_texts.h"

namespace lumo {

QString ToolkitTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    // With a key missing there is nothing to look up; an empty result makes Qt keep its source
    // text.
    if (!context || !sourceText)
        return {};
    const std::string_view vietnamese = toolkitTextVi(context, sourceText);
    return QString::fromUtf8(vietnamese.data(), static_cast<qsizetype>(vietnamese.size()));
}

void useVietnameseToolkitTexts(QCoreApplication& app)
{
    QLocale::setDefault(QLocale(QLocale::Vietnamese, QLocale::Vietnam));
    // Parented to the application, so the translator lives as long as the application does.
    QCoreApplication::installTranslator(new ToolkitTranslator(&app));
}

} // namespace lumo
