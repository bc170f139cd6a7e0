#pragma once
// Qt's own texts (the story view's context menu, the standard buttons) in
// Russian like the rest of the game, whatever the system's language.

class QGuiApplication;

// Installs Qt's Russian catalogue and makes Russian the default locale. False
// when the catalogue is not installed (Debian: qt6-translations-l10n).
bool useQtRussian(QGuiApplication& app);
