// Fetching received notes by their keys.
#pragma once

#include "dfe/mensagens/mensagem.h"
#include "dfe/nfe/codigos.h"

namespace velvora::nfe {

struct TDownloadNFe : PedidoDFe {
    QString CNPJ;
    QStringList Chaves; ///< From one to ten.

    bool GerarXML();
    static QString ObterNomeArquivo(const QDateTime& agora) { return NomeComCarimbo(agora, "-ped-down-nfe.xml"); }
};

struct NotaBaixada {
    QString chNFe;
    int cStat = 0;
    QString xMotivo;
    QByteArray procNFe; ///< The note with its protocol and no declaration, in whichever form it came.
    QDateTime dhEmi;
    QByteArray NFeZip, ProtNFeZip; ///< What came packed, unpacked.
};

struct TRetDownloadNFe : RetornoDFe {
    QDateTime dhResp;
    std::vector<NotaBaixada> retNFe;
    QByteArray XML; ///< The whole answer.

    bool LerXml(const QByteArray& xml);
    bool LerXMLFromFile(const QString& caminho);
};

} // namespace velvora::nfe
