// The distribution of NF-e documents: summaries of notes and of events, and the whole of either.
#pragma once

#include "dfe/mensagens/distribuicao.h"
#include "dfe/nfe/codigos_de_servico.h"
#include "dfe/nfe/mensagens/evento.h"

namespace velvora::nfe {

/// dhEmi or, in layout 2.00, dEmi; absent when the text has neither.
QDateTime EmissaoDaNota(const Trecho& nota);

struct TDistDFeInt : PedidoDeDistribuicao {
    QString chNFe;

    bool GerarXML() { return PedidoDeDistribuicao::GerarXML(kFamiliaNFe, chNFe); }
};

/// What every summary of a note says. The party is its emitter.
struct ResumoDeNota {
    QString chNFe, CNPJCPF, xNome, IE;
    TdfeTipoNFe tpNF{};
    Currency vNF;
    QString digVal;
    QDateTime dhRecbto;
    TSituacaoDFe cSitNFe{};

    static ResumoDeNota De(const Trecho& resumo);
};

struct TresNFe : ResumoDeNota {
    QDateTime dhEmi;
    QString nProt;
};

struct TresEvento {
    int cOrgao = 0;
    QString CNPJCPF, chNFe;
    QDateTime dhEvento;
    TdfeTpEvento tpEvento{};
    QString CodigoDoEvento; ///< As received: tpEvento cannot hold a type that is newer than this program.
    int nSeqEvento = 0;
    QString xEvento;
    QDateTime dhRecbto;
    QString nProt;
};

struct TprocEvento : EventoDistribuido {
    QString chNFe, verEvento;
    TprocEvento_DetEvento detEvento;
    TRetInfEvento RetinfEvento;

    void Ler(const Trecho& procEventoNFe);
};

struct TdocZip : DocumentoDistribuido {
    TSchemaNFe schema = schErro;
    TresNFe resNFe; ///< Of a summary or of a whole note.
    TresEvento resEvento;
    TprocEvento procEvento;
    QByteArray XML; ///< The document under a declaration; empty for a kind that we do not know.
    /// Why the processed note or event was not kept although it was read: the published schemas of the folder do
    /// not describe its layout, so nothing judged it ("O documento de NSU 12: ... é da versão 3.10, ..."). `XML` is
    /// then empty, and the document may be asked for again by its NSU once the folder has them.
    QString SemJuizo;
};

struct TRetDistDFeInt : RetornoDaDistribuicao {
    std::vector<TdocZip> docZip;

    /// Unlike the other answers, throws for what it cannot read. The documents before that stay.
    bool LerXml(const QByteArray& xml);
    bool LerXMLFromFile(const QString& caminho);
};

} // namespace velvora::nfe
