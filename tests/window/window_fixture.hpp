#pragma once
// The window tests' common fixture: a fresh main window, shown and active,
// for every test function.

#include "support.hpp"
#include "window/main/main_window.hpp"

#include <QObject>
#include <QTest>

#include <memory>

namespace support {

class WindowTest : public QObject {
    Q_OBJECT

  protected:
    std::unique_ptr<MainWindow> window_;

    void showNewWindow() {
        window_ = std::make_unique<MainWindow>();
        QVERIFY(showActive(*window_));
    }

    // A test class that needs more before or after each function declares its
    // own init() or cleanup() and calls these.
  private slots:
    void initTestCase() { setUpApplication(); }
    void init() { showNewWindow(); }
    void cleanup() { window_.reset(); }
};

} // namespace support
