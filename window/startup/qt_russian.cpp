#include "qt_russian.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool useQtRussian(QGuiApplication& app) {
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian); // numbers and dates, as Qt's widgets write them
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);

    // "qt" loads the catalogues of every Qt module that has one; "qtbase" alone
    // holds the widgets' texts, for an installation that lacks the others.
    auto* translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : {"qt", "qtbase"}) {
        if (translator->load(russian, QString::fromLatin1(name), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}
