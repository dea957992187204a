#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    QMainWindow janela;
    janela.show();
    return QApplication::exec();
}
