#pragma once
// Notices a screen reader that starts while the game runs, on an accessibility
// bus the toolkit is on already: the toolkit is not told, for its accessibility
// was switched on from the start. A screen reader asks the bus's registry for
// the events it presents, and a program that asks for shown notifications
// for the first time has heard none of the window's.

#include <QObject>
#include <QSet>
#include <QString>

class QDBusMessage;

class ScreenReaderArrival final : public QObject {
    Q_OBJECT

  public:
    explicit ScreenReaderArrival(QObject* parent);

    // Watches the bus the toolkit is on, once it is on one; nothing before.
    void watch();

  signals:
    void arrived();

  private slots:
    void listenerRegistered(const QString& program, const QString& event);
    void takeListenersBefore(const QDBusMessage& reply);

  private:
    bool watching_ = false;
    QSet<QString> listening_; // the programs on the bus that hear notifications already
};
