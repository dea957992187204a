/*
 * Runs the GoogleTest suite under a QCoreApplication, once InitGoogleMock has taken its flags from
 * argv.
 */
#include "support/fixtures.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    velvora::test::PastaDeBloqueiosPropria();
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
