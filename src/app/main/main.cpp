/*
 * Prepares the dates before the QApplication exists, then returns the desktop run's exit code.
 */
#include "app/aplicacao.h"
#include "ui/tema.h"

#include <QApplication>

int main(int argc, char** argv)
{
    velvora::ui::PreparaDatasDoBrasil();
    const QApplication qt(argc, argv);
    return velvora::app::ExecutaNaAreaDeTrabalho(QApplication::applicationDirPath());
}
