// Asking which notes were issued to a company. The answer is summaries; the download service has the documents.
#pragma once

#include "dfe/nfe/mensagens/distribuicao.h"

namespace velvora::nfe {

struct TConsNFeDest : PedidoDFe {
    QString CNPJ;
    TdfeIndicadorNFe indNFe{};
    TdfeIndicadorEmissor indEmi{};
    QString ultNSU;

    bool GerarXML();
    static QString ObterNomeArquivo(const QDateTime& agora) { return NomeComCarimbo(agora, "-con-nfe-dest.xml"); }
};

/// Of a note or of its cancellation.
struct ResumoDeDestinada : ResumoDeNota {
    QString NSU;
    QDate dEmi;
    TdfeSituacaoManifDest cSitConf{};
};

struct TresCCe {
    QString NSU, chNFe;
    QDateTime dhEvento;
    TdfeTpEvento tpEvento{};
    int nSeqEvento = 0;
    QString descEvento, xCorrecao;
    TdfeTipoNFe tpNF{};
    QDateTime dhRecbto;
};

/// One of the three is filled.
struct ItemDestinado {
    ResumoDeDestinada resNFe, resCanc;
    TresCCe resCCe;
};

struct TRetConsNFeDest : RetornoDFe {
    QDateTime dhResp;
    TdfeIndicadorContinuacao indCont{};
    QString ultNSU;
    std::vector<ItemDestinado> ret; ///< One empty item when there is nothing.
    QByteArray XML;                 ///< The whole answer.

    bool LerXml(const QByteArray& xml);
};

} // namespace velvora::nfe
