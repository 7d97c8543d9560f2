// The main of the test programs of the window layer and above: the French
// settings pinned as in MainTests.cpp, and Qt started headless. Qt's
// offscreen platform needs no display; with high-DPI scaling off, one Qt
// pixel is one device pixel, as the window layer's sizes assume. The
// application's style, palette and font, which belong to the window layer
// above this one, are set by an environment every Qt test program compiles
// (ui/window/tests/StyleEssais.cpp).

#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

#include "foundation/text/ParametresFormat.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    vx::DefinirParametresFormat(vx::TFormatSettings::Francais());
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
