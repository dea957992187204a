// Files that PATH= may come to name in a shop: a database cut short or emptied, random bytes, a database with damaged
// pages or header. Each comes with what the program says of it.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace velvora::test {

struct BancoRuim {
    const char* nome;
    QByteArray conteudo;
    QString mensagem;
};

std::vector<BancoRuim> BancosRuins();

} // namespace velvora::test
