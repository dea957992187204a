// What the NF-e's tables of answers share: the family's namespace and protocols, an answer's root, and a fixture with
// the example note signed whose services are each driven and read as text.
#pragma once

#include "dfe/nfe/texto_de_notas.h"
#include "dfe/respostas_dos_servicos.h"
#include "sefaz.h"

namespace velvora::nfe {

inline constexpr const char* kNs = "http://www.portalfiscal.inf.br/nfe";
inline constexpr const char* kMomento = "2024-03-15T10:31:00-03:00";
inline constexpr const char* kUltNSU = "000000000000041";

inline const test::hostis::Protocolos kProtocolos{"NFe", "4.00", "ID135240000000001", test::kProtocolo};

/// An answer's root of layout 4.00 with its common fields in the schema's order; `meio` goes after the version of
/// the application and `fim` after the reason.
inline QByteArray Raiz(const QByteArray& raiz, int cStat, const QByteArray& meio, const QByteArray& fim,
                       const QByteArray& versao = "4.00")
{
    return test::RaizDeResposta(kNs, versao, raiz, cStat, meio, fim);
}

struct RespostasDaNFe : test::RespostasDosServicos<test::TesteComSefaz> {
    RespostasDaNFe() : RespostasDosServicos(kNs, "nfeCabecMsg") {}

    void SetUp() override
    {
        RespostasDosServicos::SetUp();
        if (IsSkipped())
            return;
        nota = &Adicionar();
        nota->Assinar();
        chave = nota->NumID().toUtf8();
        digest = nota->NFe.signature.DigestValue.toUtf8();
    }

    /// The list holds the example note alone, signed.
    void NovaNota()
    {
        componente.NotasFiscais.Clear();
        nota = &Adicionar();
        nota->Assinar();
    }

    /// "cStat|nProt|protNFe's cStat|protNFe's chNFe" of the consultation of the note's key.
    QString Consulta()
    {
        servicos.Consulta.SetNFeChave(QString(chave));
        servicos.Consulta.Executar();
        const TNFeConsulta& c = servicos.Consulta;
        return QString("%1|%2|%3|%4").arg(c.cStat).arg(c.Protocolo).arg(c.protNFe.cStat).arg(c.protNFe.chNFe);
    }

    /// The list holds the example note alone, unsigned, and nothing is kept; the batch is received as `recebido`
    /// and its receipt answered by `corpo` with "RElHRVNU" in place of the note's digest.
    void ResponderAoLote(const QByteArray& recebido, const QByteArray& corpo)
    {
        componente.NotasFiscais.Clear();
        nota = &Adicionar();
        test::hostis::ApagarTudo(pasta.Caminho());
        Responder("nfeAutorizacaoLoteResult", recebido);
        sefaz.ResponderCom([this, corpo](const test::PedidoHttp&) {
            return test::RespostaRoteirizada{
                QByteArray(corpo).replace("RElHRVNU", componente.NotasFiscais[0].NFe.signature.DigestValue.toUtf8())};
        });
    }

    /// Sends the batch and reads "procNFe's cStat|nProt|confirmed" of the note.
    QString Autorizacao()
    {
        componente.Enviar(1);
        return QString("%1|%2|%3").arg(nota->NFe.procNFe.cStat).arg(nota->NFe.procNFe.nProt).arg(nota->Confirmada());
    }

    /// The lot holds a correction of the note's key alone, answered by `corpo`.
    void ResponderACorrecao(const QByteArray& corpo)
    {
        std::deque<TEventoDoLote>& lote = componente.EventoNFe.Evento;
        lote.clear();
        TInfEvento& evento = lote.emplace_back().InfEvento;
        evento.tpEvento = teCCe;
        evento.chNFe = QString(chave);
        evento.nSeqEvento = 1;
        evento.dhEvento = relogio.Agora();
        evento.detEvento = {.xCorrecao = test::kJustificativa};
        sefaz.Responder(corpo);
    }

    QString Evento() { return RespostasDosServicos::Evento(componente.EventoNFe.Evento); }

    /// Nothing was distributed before the authority answers `corpo`.
    void ResponderADistribuicao(const QByteArray& corpo)
    {
        servicos.DistribuicaoDFe.retDistDFeInt = {};
        sefaz.Responder(corpo);
    }

    /// Asks the documents of the issuer's CNPJ after NSU 40 and reads them as LidoDaDistribuicao does.
    QString Distribuir(const std::function<QString(const TdocZip&)>& documento)
    {
        componente.DistribuicaoDFePorUltNSU(35, test::kCnpjDoEmitente, "40");
        return LidoDaDistribuicao(servicos.DistribuicaoDFe.retDistDFeInt, documento);
    }

    /// The download asks for the example note's key alone and keeps no file of the exchange; the answer packs the
    /// note processed with its protocol, as `Processada` gives it.
    void PedirODownload()
    {
        conf.Arquivos.Salvar = false;
        componente.DownloadNFe.Download.CNPJ = test::kCnpjDoEmitente;
        componente.DownloadNFe.Download.Chaves = QStringList{QString(chave)};
    }

    QByteArray Processada() const
    {
        return "<nfeProc xmlns=\"" + QByteArray(kNs) + "\" versao=\"3.10\">" + ElementoNFe(nota->XMLAssinado()) +
               kProtocolos.Prot(chave, 100, digest) + "</nfeProc>";
    }

    NotaFiscal* nota = nullptr;
    QByteArray chave, digest;
};

/// A summary of the note of `chave`, worth `vNF`, as the distribution gives it.
inline QByteArray ResumoDaNota(const QByteArray& chave, const QByteArray& vNF = "7.50")
{
    return "<resNFe xmlns=\"" + QByteArray(kNs) + "\" versao=\"1.01\">" + test::Tag("chNFe", chave) +
           "<CNPJ>11444777000161</CNPJ><xNome>Fornecedor A</xNome><IE>110042490114</IE>" +
           test::Tag("dhEmi", kMomento) + "<tpNF>1</tpNF>\n" + test::Tag("vNF", vNF) + test::Tag("dhRecbto", kMomento) +
           test::Tag("nProt", test::kProtocolo) + "<cSitNFe>1</cSitNFe></resNFe>";
}

/// An event's summary, of a correction letter of the note of `chave`.
inline QByteArray ResumoDoEvento(const QByteArray& chave)
{
    return "<resEvento xmlns=\"" + QByteArray(kNs) + "\" versao=\"1.01\"><cOrgao>35</cOrgao>" +
           "<CNPJ>11444777000161</CNPJ>" + test::Tag("chNFe", chave) + test::Tag("dhEvento", kMomento) +
           "<tpEvento>110110</tpEvento><nSeqEvento>1</nSeqEvento><xEvento>Carta de Correcao</xEvento>" +
           test::Tag("dhRecbto", kMomento) + test::Tag("nProt", test::kProtocoloDoEvento) + "</resEvento>";
}

/// The distribution's answer up to `ultNSU`, of the documents given, each its docZip.
inline QByteArray Distribuicao(const QByteArray& ultNSU, const QByteArray& documentos)
{
    return QByteArray("<retDistDFeInt xmlns=\"") + kNs +
           "\" versao=\"1.01\"><tpAmb>2</tpAmb><verAplic>AN_1</verAplic><cStat>138</cStat>"
           "<xMotivo>Documento localizado</xMotivo>" +
           test::Tag("dhResp", kMomento) + "\n<ultNSU>" + ultNSU + "</ultNSU><maxNSU>" + kUltNSU +
           "</maxNSU><loteDistDFeInt>\n" + documentos + "</loteDistDFeInt></retDistDFeInt>";
}

} // namespace velvora::nfe
