// Every test program owns one QApplication: widgets and the web engine need it,
// and the pure tests do not mind it.
#include <QApplication>
#ifdef TV_TEST_WEB_VIEWS
#include "ui/toolkit/library_scheme.h"
#endif
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Test discovery runs the program without CTest's environment: be offscreen anyway.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!qEnvironmentVariableIsSet("TESSAVELLE_SOURCE_LIBRARY"))
        qputenv("TESSAVELLE_SOURCE_LIBRARY", TESSAVELLE_TEST_LIBRARY);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#ifdef TV_TEST_WEB_VIEWS
    tv::tk::registerLibraryScheme();
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
