// Widget tests run the real skin on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "skin/ApplicationStyle.h"

int main(int argc, char** argv) {
    // Offscreen, with the screen a test may describe ("offscreen:configfile=").
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("offscreen")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests answer Qt's own dialogs, whatever the desktop offers.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    tpb::qt::UseApplicationStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
