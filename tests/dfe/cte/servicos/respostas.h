// What the CT-e's tables of answers share: the family's namespace and protocols, an answer's root, and a fixture with
// the example CT-e signed whose services are each driven and read as text.
#pragma once

#include "dfe/respostas_dos_servicos.h"
#include "sefaz.h"

namespace velvora::cte {

inline constexpr const char* kNs = "http://www.portalfiscal.inf.br/cte";
inline constexpr const char* kMomento = "2024-03-15T10:31:00-03:00";
inline constexpr const char* kUltNSU = "000000000000041";

inline const test::hostis::Protocolos kProtocolos{"CTe", "3.00", "CTe135240000000001", test::kProtocoloCTe};

/// An answer's root of layout 3.00 with its common fields in the schema's order; `meio` goes after the version of
/// the application and `fim` after the reason.
inline QByteArray Raiz(const QByteArray& raiz, int cStat, const QByteArray& meio, const QByteArray& fim)
{
    return test::RaizDeResposta(kNs, "3.00", raiz, cStat, meio, fim);
}

struct RespostasDoCTe : test::RespostasDosServicos<test::TesteComSefazCTe> {
    RespostasDoCTe() : RespostasDosServicos(kNs, "cteCabecMsg") {}

    void SetUp() override
    {
        RespostasDosServicos::SetUp();
        if (IsSkipped())
            return;
        Novo();
        chave = conhecimento->NumID().toUtf8();
        digest = conhecimento->CTe.signature.DigestValue.toUtf8();
    }

    /// The list holds the example CT-e alone, signed.
    void Novo()
    {
        componente.Conhecimentos.Clear();
        conhecimento = &Adicionar();
        conhecimento->Assinar();
    }

    /// The list holds the example CT-e, or CT-e OS, alone, unsigned, under the model of its kind; answers its key.
    struct DoModelo {
        TCTe cte;
        QByteArray chave;
    };
    DoModelo SoOModelo(bool os)
    {
        conf.Geral.ModeloDF = os ? moCTeOS : moCTe;
        DoModelo modelo{os ? test::CTeOSDeExemplo() : test::CTeDeExemplo(), {}};
        componente.Conhecimentos.Clear();
        modelo.chave = Adicionar(modelo.cte).NumID().toUtf8();
        return modelo;
    }

    /// The signed CT-e element of the list.
    QByteArray ElementoCTe()
    {
        const QByteArray& assinado = conhecimento->XMLAssinado();
        return assinado.sliced(assinado.indexOf("<CTe"));
    }

    /// "cStat|nProt|protCTe's cStat|protCTe's chCTe" of the consultation of the CT-e's key.
    QString Consulta()
    {
        componente.Consultar(QString(chave));
        const TCTeConsulta& c = servicos.Consulta;
        return QString("%1|%2|%3|%4").arg(c.cStat).arg(c.Protocolo).arg(c.protCTe.cStat).arg(c.protCTe.chCTe);
    }

    /// The list holds `modelo` alone, unsigned, and nothing is kept; the batch is received and its receipt answered
    /// by `corpo` with "RElHRVNU" in place of the CT-e's digest.
    void ResponderAoLote(const QByteArray& corpo, const TCTe& modelo = test::CTeDeExemplo())
    {
        componente.Conhecimentos.Clear();
        conhecimento = &Adicionar(modelo);
        test::hostis::ApagarTudo(pasta.Caminho());
        ReceberLote();
        sefaz.ResponderCom([this, corpo](const test::PedidoHttp&) {
            return test::RespostaRoteirizada{
                QByteArray(corpo).replace("RElHRVNU", componente.Conhecimentos[0].CTe.signature.DigestValue.toUtf8())};
        });
    }

    /// Sends the batch and reads "procCTe's cStat|nProt|confirmed" of the CT-e.
    QString Autorizacao()
    {
        componente.Enviar(1, false);
        return QString("%1|%2|%3")
            .arg(conhecimento->CTe.procCTe.cStat)
            .arg(conhecimento->CTe.procCTe.nProt)
            .arg(conhecimento->Confirmado());
    }

    /// Judges each row as the batch of `modelo`'s answer: what the authorisation reads, and on a refusal neither a
    /// stored protocol nor the CT-e's status changed.
    void JulgarOLote(const std::vector<test::hostis::Linha>& linhas, const TCTe& modelo)
    {
        test::hostis::Julgar(
            linhas, [&](const QByteArray& corpoDaLinha) { ResponderAoLote(corpoDaLinha, modelo); },
            [&] { return Autorizacao(); },
            [&] {
                return test::hostis::OsQueTem(pasta.Caminho(), "<prot") +
                       QString("|%1|%2").arg(conhecimento->CTe.procCTe.cStat).arg(conhecimento->Confirmado());
            });
    }

    /// The lot holds a correction of the CT-e alone, answered by `corpo`.
    void ResponderACorrecao(const QByteArray& corpo)
    {
        std::deque<TEventoDoLote>& lote = componente.EventoCTe.Evento;
        lote.clear();
        TInfEvento& evento = lote.emplace_back().InfEvento;
        evento.tpEvento = teCCe;
        evento.dhEvento = relogio.Agora();
        evento.detEvento.infCorrecao = {{"ide", "natOp", "Frete de retorno", 0}};
        sefaz.Responder(corpo);
    }

    QString Evento() { return RespostasDosServicos::Evento(componente.EventoCTe.Evento); }

    /// Nothing was distributed before the authority answers `corpo`.
    void ResponderADistribuicao(const QByteArray& corpo)
    {
        componente.RetDistDFeInt = {};
        servicos.DistribuicaoDFe.retDistDFeInt = {};
        sefaz.Responder(corpo);
    }

    /// Asks the documents of the carrier's CNPJ after NSU 40 and reads them as LidoDaDistribuicao does.
    QString Distribuir(const std::function<QString(const TdocZip&)>& documento)
    {
        componente.DistribuicaoDFePorUltNSU(35, test::kCnpjDaTransportadora, "40");
        return LidoDaDistribuicao(componente.RetDistDFeInt, documento);
    }

    Conhecimento* conhecimento = nullptr;
    QByteArray chave, digest;
};

} // namespace velvora::cte
