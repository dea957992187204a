#include "support/fixtures.h"
#include "ui/tema.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // Windows are drawn offscreen unless a run asks for a real display (see tests/app/CMakeLists.txt).
    if (!qEnvironmentVariableIsSet("VELVORA_TEST_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    velvora::test::PastaDeBloqueiosPropria();
    velvora::ui::PreparaDatasDoBrasil();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
