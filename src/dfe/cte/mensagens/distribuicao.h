// The distribution of the CT-e and events in which a party takes part.
#pragma once

#include "dfe/cte/codigos_de_servico.h"
#include "dfe/cte/mensagens/evento.h"
#include "dfe/mensagens/distribuicao.h"

namespace velvora::cte {

/// By NSU only: the CT-e's service takes no key.
struct TDistDFeInt : PedidoDeDistribuicao {
    bool GerarXML() { return PedidoDeDistribuicao::GerarXML(kFamiliaCTe, {}); }
};

/// What a processed CT-e says of itself. The party is its emitter.
struct TresCTe {
    QString chCTe, CNPJCPF, xNome, IE;
    QDateTime dhEmi;
    Currency vNF;
    QString digVal;
    QDateTime dhRecbto;
    QString nProt;
    TSituacaoDFe cSitCTe = snAutorizado;
};

struct TprocEvento : EventoDistribuido {
    QString chCTe, verEvento;
    TprocEvento_DetEvento detEvento;
    TRetInfEvento RetinfEvento;

    void Ler(const Trecho& procEventoCTe);
};

struct TdocZip : DocumentoDistribuido {
    TSchemaCTe schema = schErro; ///< schErro for a kind that we do not know.
    TresCTe resCTe;
    TprocEvento procEvento;
    QByteArray XML; ///< The processed CT-e or event under a declaration; empty for any other document.
    /// Why the document was not kept although it was read: the published schemas of the folder do not describe its
    /// layout, so nothing judged it ("O documento de NSU 12: ... é da versão 4.00, ..."). `XML` is then empty, and
    /// the document may be asked for again by its NSU once the folder has them.
    QString SemJuizo;
};

struct TRetDistDFeInt : RetornoDaDistribuicao {
    std::vector<TdocZip> docZip;

    /// Unlike the other answers, throws for what it cannot read. The documents before that stay.
    bool LerXml(const QByteArray& xml);
    bool LerXMLFromFile(const QString& caminho);
};

} // namespace velvora::cte
