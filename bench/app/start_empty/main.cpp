// The floor: an empty window, once the database in the current folder is open.
#include "../primeira_pintura.h"

#include "data/connection.h"

int main(int argc, char** argv)
{
    const QApplication qt(argc, argv);
    const velvora::bench::SaiNaPrimeiraPintura fim({});
    const velvora::Connection db({QDir::current().filePath("Dados/DADOS.GDB")});
    return QDialog().exec();
}
