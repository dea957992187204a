/*
 * Writes the request for one note's situation and reads the answers to it. An answer's header
 * gives the status first, and that status decides whether the protocol and the old form of
 * cancellation are looked for. The key that was asked about is then compared with those received,
 * and the events are gathered in the order of the text.
 */
#include "dfe/nfe/mensagens/consulta.h"

#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/mensagens/tipos_das_respostas.h"
#include "dfe/nfe/componente.h"

namespace velvora::nfe {

bool TConsSitNFe::GerarXML()
{
    return Escrever("consSitNFe", kFamiliaNFe, [&] {
        EscreverAmbiente("EP03");
        EscreverServico("EP04", "CONSULTAR");
        // The least and greatest lengths are the same, so only a key of the full length fits.
        Gerador.wCampo(tcEsp, "EP05", "chNFe", kTamanhoDaChave, kTamanhoDaChave, Obrigatorio, chNFe, "Chave da NFe");
    });
}

QString TConsSitNFe::ObterNomeArquivo() const
{
    return SomenteNumeros(chNFe) + "-ped-sit.xml";
}

bool TRetCancNFe::LerXml(const QByteArray& xml)
{
    // The group's fields are read only under a cancellation status; under another they stay as
    // they were.
    return Ler(xml, kFamiliaNFe, "infCanc", [&](const Trecho& grupo) {
        if (CstatCancelada(cStat))
            LerGrupo(grupo);
    });
}

// TRetConsSitNFe also calls this, with an empty Trecho when the status is no cancellation, so it
// must bear a group that is not there.
void TRetCancNFe::LerGrupo(const Trecho& infCanc)
{
    const CamposDoGrupo campos(infCanc);
    LerCabecalho(infCanc);
    chNFE = campos.Texto("chNFe");
    dhRecbto = campos.DataHora("dhRecbto");
    nProt = campos.Texto("nProt");
}

namespace {

/// Where the answer's key, or else its protocol's, is not the one asked about.
QString ChaveDeOutraNota(const Trecho& resposta, const Trecho& protocolo, const QString& consultada)
{
    // With no key to compare, no difference can be told.
    if (consultada.isEmpty())
        return {};
    const QString daResposta = CamposDoGrupo(resposta).OutraChave("chNFe", consultada);
    const Trecho infProt = protocolo ? CamposDoGrupo(protocolo).Filho("infProt") : Trecho();
    // The answer's own key comes first; the protocol's is looked at only when the answer shows no
    // difference.
    return daResposta.isEmpty() && infProt ? CamposDoGrupo(infProt).OutraChave("chNFe", consultada) : daResposta;
}

/// What the processed note's layout says of `protocolo`'s content, where its version is of one of the layouts of the
/// processed note: a refusal at its element, or nothing.
QString RecusaComoProcessado(const Trecho& protocolo)
{
    const QString versao = protocolo ? protocolo.Atributo("versao=").Texto() : QString();
    const dfe::TiposDoLeiaute* tipos = dfe::TiposDaRaiz(kFamiliaNFe, "nfeProc");
    const Trecho infProt = protocolo ? CamposDoGrupo(protocolo).Filho("infProt") : Trecho();
    if (!tipos || !infProt || (versao != "4.00" && versao != "3.10"))
        return {};
    try {
        CamposDoGrupo::ConferirDesde(infProt, *tipos);
    } catch (const EVEVaDFeErro& erro) {
        return "O protocolo da resposta não forma com a NF-e uma nota processada do seu leiaute: " + erro.Mensagem();
    }
    return {};
}

} // namespace

bool TRetConsSitNFe::LerXml(const QByteArray& xml, std::string_view raiz)
{
    return Ler(xml, kFamiliaNFe, raiz, [&](const Trecho& grupo) {
        const CamposDoGrupo campos(grupo);
        nRec = campos.Texto("nRec");
        dhRecbto = campos.DataHora("dhRecbto");
        chNfe = campos.Texto("chNFe");

        const bool comProtocolo = cStat == kLoteProcessado || CstatProcessado(cStat) || CstatCancelada(cStat);
        const Trecho protocolo = comProtocolo ? campos.Filho("protNFe") : Trecho();
        // Assigned whole, so no field of an earlier reading's protocol remains.
        protNFe = LerProtocolo(protocolo);
        RecusaDoProcessado = RecusaComoProcessado(protocolo);
        OutraChave = ChaveDeOutraNota(grupo, protocolo, chaveConsultada);
        retCancNFe.LerGrupo(CstatCancelada(cStat) ? campos.Caminho({"retCancNFe", "infCanc"}) : Trecho());

        // Without this, a second reading into the same object would add its events to the first's.
        procEventoNFe.clear();
        for (const Trecho& elemento : grupo.Filhos("procEventoNFe")) {
            TRetEventoNFe& evento = procEventoNFe.emplace_back();
            // Kept before the type is tested, so an event that is not read further still has its
            // text.
            evento.XML = elemento.Xml();
            // Read where it stands, once; one of a type not built here is kept as it came.
            if (TipoNaoConstruido(CamposDoGrupo(elemento).Caminho({"evento", "infEvento"})).isEmpty())
                evento.Ler(elemento);
        }
    });
}

} // namespace velvora::nfe
