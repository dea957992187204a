// The program as the user starts it, on the installation in the folder that it is given rather than its own.
#include "app/aplicacao.h"
#include "ui/tema.h"

#include <QApplication>

int main(int argc, char** argv)
{
    velvora::ui::PreparaDatasDoBrasil();
    const QApplication qt(argc, argv);
    if (QApplication::arguments().size() != 2)
        qFatal("usage: programa_na_pasta FOLDER");
    return velvora::app::ExecutaNaAreaDeTrabalho(QApplication::arguments()[1]);
}
