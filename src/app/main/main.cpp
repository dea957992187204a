#include "app/aplicacao.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication qt(argc, argv);
    return velvora::app::ExecutaNaAreaDeTrabalho(QApplication::applicationDirPath());
}
