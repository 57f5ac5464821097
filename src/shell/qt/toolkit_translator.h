#pragma once

#include <QTranslator>

class QCoreApplication;

namespace lumo {

// Qt's own texts in Vietnamese (toolkitTexts), where Qt would show English.
class ToolkitTranslator : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// Installs a ToolkitTranslator owned by the application, and makes
// Vietnamese the default locale, in which Qt names the types of files.
void useVietnameseToolkitTexts(QCoreApplication& app);

} // namespace lumo
