// The program, on the installation in the current folder, up to its login window.
#include "../primeira_pintura.h"

#include "app/aplicacao.h"
#include "ui/sistema.h"

int main(int argc, char** argv)
{
    const QApplication qt(argc, argv);
    const velvora::bench::SaiNaPrimeiraPintura fim(velvora::ui::NomeEVersao());
    return velvora::app::ExecutaNaAreaDeTrabalho(QDir::currentPath());
}
