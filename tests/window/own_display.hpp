#pragma once
// An X server for a test alone, started and ended by the test.

#include <QProcess>
#include <QString>

namespace support {

// An X server of the test's own, on a display number it picks itself, at the
// size of an ordinary screen; killed when the test is done with it.
class OwnDisplay {
  public:
    OwnDisplay() {
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x1024x24",
                                               "-nolisten", "tcp", "-auth", "/dev/null"});
        // The server writes its number once it takes clients.
        while (server_.waitForReadyRead(20'000) && !server_.canReadLine()) {
        }
        if (server_.canReadLine())
            name_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine()).trimmed();
    }
    ~OwnDisplay() { goAway(); }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    // Empty when the server did not start.
    QString name() const { return name_; }
    void goAway() {
        server_.kill();
        server_.waitForFinished();
    }

  private:
    QProcess server_;
    QString name_;
};

} // namespace support
