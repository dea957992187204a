/*
 * Builds and reads the NFS-e generation and the free request that a caller writes, and chains the
 * single services into the operations of the component. Each service takes its inputs from its own
 * fields: a TWebServices method copies its arguments there and then runs the service through
 * Exigir or Executar. The two batch sends pass their protocol and batch number on to the consults
 * of situation and of notes, which follow only where the configuration and the provider's profile
 * allow. After a cancellation, the profile likewise decides which consult is made.
 */
#include "dfe/nfse/web_services.h"

#include "dfe/nfse/componente.h"
#include "dfe/nfse/erro.h"
#include "dfe/nfse/gerador.h"
#include "dfe/soap.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::nfse {

using dfe::taHomologacao;
using dfe::taProducao;
namespace {

const LinhaNFSe kGerarNFSe{
    stNFSeRecepcao, LayNfseGerar, {.Nome = "TNFSeGerarNFSe", .ArqEnv = "ger-nfse", .ArqResp = "lista-nfse"}};
const LinhaNFSe kEnvioWebService{
    stNFSeEnvioWebService, LayNfseRecepcaoLote, {.Nome = "TNFSeEnvioWebService", .MsgErro = ""}};

// Takes the bytes by value, because replace works in place. It removes each occurrence and not
// just a leading one, but only of the exact text of kDeclaracaoUtf8; a declaration spelled
// differently stays.
QByteArray SemDeclaracoes(QByteArray xml)
{
    return xml.replace(dfe::kDeclaracaoUtf8, "");
}

} // namespace

TNFSeGerarNFSe::TNFSeGerarNFSe(TVEVaNFSe& dono, TNotasFiscais& notas) : TNFSeWebService(dono, kGerarNFSe), notas_(notas)
{
}

// Leaves NumeroRps and NumeroLote as they are: Gera sets them as inputs before the run, while the
// fields emptied here are results.
void TNFSeGerarNFSe::Clear()
{
    TNFSeWebService::Clear();
    Protocolo.clear();
    Situacao.clear();
    DataRecebimento = {};
    aMsg.clear();
}

void TNFSeGerarNFSe::DefinirServicoEAction()
{
    Servico = "NFSeGerarNFSe";
    SoapAction = ComNomeURL(ConfiguracoesNFSe.Geral.ConfigSoapAction.Gerar);
}

void TNFSeGerarNFSe::DefinirDadosMsg()
{
    const TGeralConfNFSe& geral = ConfiguracoesNFSe.Geral;
    const qsizetype quantidade = qsizetype(notas_.size());
    const RaizesNFSe& raizes = Perfil(Provedor).Raizes;
    const qsizetype maximo = raizes.RpsPorGeracao;
    if (quantidade == 0)
        Componente.Recusar("ERRO: Nenhum RPS adicionado ao componente");
    // The limit itself is still accepted: with a maximum of 3, three RPS pass and a fourth is
    // refused.
    if (quantidade > maximo)
        Componente.Recusar(
            QString("ERRO: Conjunto de RPS transmitidos (máximo de %1 RPS) excedido. Quantidade atual: %2")
                .arg(maximo)
                .arg(quantidade));

    const TEnvelopeDoServico& envelope = geral.ConfigEnvelope.Gerar;
    CabecalhoStr = envelope.CabecalhoStr;
    DadosStr = envelope.DadosStr;
    xsdServico = geral.ConfigSchemas.ServicoGerar;
    PrepararDadosMsg(envelope.IncluiEncodingCab);

    TNFSeG gerador;
    TagGrupo = Prefixo3 + raizes.Gerar;
    // A generation without a signed group signs the request whole; only a group's name takes the prefix.
    const QString elementoRps = QByteArrayView(raizes.InfoDoGerar).isEmpty()
                                    ? QString()
                                    : (raizes.InfoDoGerarPrefixada ? Prefixo3 : QString()) + raizes.InfoDoGerar;

    // Either setting alone, RPS or RpsGerar, is enough to ask for signed notes.
    IncluirNotas(notas_, geral.ConfigAssinar.RPS || geral.ConfigAssinar.RpsGerar);
    DefinirTagsDadosMsg();
    ConfigurarGeradorDadosMsg(gerador);
    gerador.NumeroRps = NumeroRps;
    gerador.NumeroLote = NumeroLote;
    gerador.QtdeNotas = int(quantidade);
    gerador.Notas = vNotas;

    // Whether the provider offers the service is told by the generator's own output, before the tags go round it.
    const QByteArray mensagem = gerador.Gera_DadosMsgGerarNFSe();
    DadosEnvelope = geral.ConfigEnvelope.Gerar.Envelope;
    // Either half missing means no service: a message without an envelope cannot be posted, and an
    // envelope without a message has nothing to carry.
    if (mensagem.isEmpty() || DadosEnvelope.isEmpty())
        RecusarServicoAusente("Gerar NFSe");
    DadosMsg = TagI + mensagem + TagF;

    // The RPS are signed before the request as a whole, since a signature no longer matches its
    // element once something is added inside it.
    AssinarRpsNoPedido(notas_);
    DefinirAssinaturaLote();
    // The signature that goes in the last RPS goes under the prefix that the RPS travels with.
    if (raizes.GerarAssinadoNoRps) {
        // The bare name is the fallback when no prefixed closing tag turns up below.
        TagGrupo = "Rps";
        // The closing tag is searched because it carries no attributes and cannot match a longer
        // name. An empty prefix is skipped, since the fallback already covers it, and Prefixo3
        // wins when both occur. If Prefixo3 is "ns3:" and the message holds "</ns3:Rps>", the
        // group becomes "ns3:Rps".
        for (const QString& prefixo : {Prefixo3, Prefixo4})
            if (!prefixo.isEmpty() && DadosMsg.contains(("</" + prefixo + "Rps>").toUtf8())) {
                TagGrupo = prefixo + "Rps";
                break;
            }
    }
    AssinarOndeViaja("LoteGerar", [&] {
        try {
            DadosMsg = notas_.AssinarLote(DadosMsg, {TagGrupo.toUtf8(), elementoRps.toUtf8(), xIdSignature},
                                          geral.ConfigAssinar.LoteGerar);
        } catch (const dfe::EVEVaDFeErro& erro) {
            // The generation signs the RPS that it carries, which such a layout gives nothing to refer to.
            const char* motivo = Perfil(Provedor).Transacoes.SemAssinaturaDoRps;
            // The error goes on unchanged unless the profile gives a reason for the absent RPS
            // signature and the signing of the generation was switched on.
            if (!motivo || !geral.ConfigAssinar.LoteGerar)
                throw;
            // The three values go in with one arg call, so a "%1" inside the reason or the earlier
            // message is not taken for a placeholder. That earlier message stays in the
            // parentheses.
            throw dfe::EVEVaDFeErro(QString("O leiaute do provedor %1 não tem assinatura do RPS, que a geração "
                                            "assina: %2 (%3).")
                                        .arg(geral.Municipio().xProvedor, QString::fromUtf8(motivo), erro.Mensagem()));
        }
    });
    if (geral.ConfigSchemas.Validar)
        notas_.ValidarLote(DadosMsg, Componente.PathSchemas() + geral.ConfigSchemas.ServicoGerar);

    // XML allows a declaration only at the very start of a document. Those that came in with the
    // parts are therefore all removed first, and at most one is put back in front. Doing it in the
    // other order would remove the new one too.
    DadosMsg = SemDeclaracoes(DadosMsg);
    if (envelope.IncluiEncodingDados)
        DadosMsg.prepend(dfe::kDeclaracaoUtf8);
}

bool TNFSeGerarNFSe::LerResposta()
{
    // Both texts are emptied before reading, so that a message left by an earlier run cannot pass
    // for the reason of this one in the test of Msg below.
    Msg.clear();
    aMsg.clear();
    const TConfigGrupoMsgRet& grupos = ConfiguracoesNFSe.Geral.ConfigGrupoMsgRet;
    RetWS = ExtrairRetornoWS(grupos.GrupoMsg);
    // RetWS ends up with the group of the generation; the text from the general group is only a
    // step on the way to it.
    RetWS = ExtrairGrupoResposta(grupos.Gerar);
    const bool gerada = ProcessarListaNFSe(notas_);
    // A failure always says why: the SOAP fault's reason, or else what the answer held.
    if (!gerada && Msg.isEmpty())
        Msg = MotivoDaFalha().isEmpty() ? aMsg : MotivoDaFalha();
    return gerada;
}

TNFSeEnvioWebService::TNFSeEnvioWebService(TVEVaNFSe& dono) : TNFSeWebService(dono, kEnvioWebService) {}

// The caller's XMLEnvio, URLEnvio and SoapActionEnvio are inputs and are not emptied here.
void TNFSeEnvioWebService::Clear()
{
    TNFSeWebService::Clear();
    Versao.clear();
}

void TNFSeEnvioWebService::DefinirServicoEAction()
{
    // The caller's action serves as the service name too, so it is also what GerarMsgErro shows.
    Servico = SoapActionEnvio;
    SoapAction = ComNomeURL(SoapActionEnvio);
}

void TNFSeEnvioWebService::DefinirDadosMsg()
{
    CabecalhoStr = ConfiguracoesNFSe.Geral.ConfigXML.CabecalhoStr;
    DadosStr = ConfiguracoesNFSe.Geral.ConfigXML.DadosStr;
    // The version is read from the caller's own document, for GerarVersaoDadosSoap to repeat; the
    // document itself goes on unchanged.
    Versao = dfe::VersaoDoPedido(XMLEnvio);
    DadosMsg = XMLEnvio;
}

void TNFSeEnvioWebService::DefinirEnvelopeSoap()
{
    // Set before the base method runs, so that it starts from this plain SOAP 1.1 envelope. The
    // request takes the place of %DadosMsg%.
    DadosEnvelope = R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">)"
                    "<soap:Body>%DadosMsg%</soap:Body></soap:Envelope>";
    TNFSeWebService::DefinirEnvelopeSoap();
}

// Does not judge the content: the result is true whatever the body says, so the outcome has to be
// read from RetWS.
bool TNFSeEnvioWebService::LerResposta()
{
    RetWS = dfe::CorpoDaResposta(RetornoWS);
    return true;
}

QString TNFSeEnvioWebService::GerarMsgErro()
{
    return "WebService: " + Servico + "\r\n- Inativo ou Inoperante tente novamente.";
}

// The free send is the one service that gets no list of notes. The initialisers use the parameter
// dono because dono_ is declared last and is not yet bound while the services are built. The
// reference is kept, so the component must outlive this container.
TWebServices::TWebServices(TVEVaNFSe& dono)
    : TWebServicesDFe(dono), GerarNFSe(dono, dono.NotasFiscais), EnvioWebService(dono),
      GerarLoteRPS(dono, dono.NotasFiscais), EnviarLote(dono, dono.NotasFiscais),
      EnviarSincrono(dono, dono.NotasFiscais), ConsSitLoteRPS(dono, dono.NotasFiscais),
      ConsLote(dono, dono.NotasFiscais), ConsNfseRps(dono, dono.NotasFiscais), ConsNfse(dono, dono.NotasFiscais),
      AbrirSessao(dono, dono.NotasFiscais), FecharSessao(dono, dono.NotasFiscais), CancNfse(dono, dono.NotasFiscais),
      SubNfse(dono, dono.NotasFiscais), dono_(dono)
{
}

bool TWebServices::Gera(int ARps, int ALote)
{
    GerarNFSe.NumeroRps = QString::number(ARps);
    GerarNFSe.NumeroLote = QString::number(ALote);
    return Exigir(GerarNFSe);
}

bool TWebServices::GeraLote(const QString& ALote)
{
    GerarLoteRPS.NumeroLote = ALote;
    return Exigir(GerarLoteRPS);
}

// Runs up to five services in order: open the session, send, close the session, ask the situation,
// fetch the notes. The first and third run only for a provider with LoteEmSessao.
bool TWebServices::Envia(const QString& ALote)
{
    const TnfseProvedor provedor = dono_.Configuracoes.Geral.Provedor();
    const bool emSessao = Perfil(provedor).LoteEmSessao;
    // A batch that cannot be signed as the provider's layout takes it opens no session either.
    if (emSessao && !EnviarLote.AssinaturaCabeNoLeiaute()) {
        dono_.GerarException(EnviarLote.Msg);
        return false;
    }
    if (emSessao) {
        AbrirSessao.NumeroLote = ALote;
        const bool aberta = AbrirSessao.Executar();
        // HashIdent ties the three runs of a session together: it comes from the opening, travels
        // with the batch, and is handed on to the closing.
        EnviarLote.HashIdent = AbrirSessao.HashIdent;
        if (!aberta) {
            // A refusal that is already registered is not raised a second time.
            if (!AbrirSessao.RecusaRegistrada())
                dono_.GerarException(AbrirSessao.Msg);
            return false;
        }
    }
    // A session that was opened is closed whatever became of the batch.
    const auto fechar = [&] {
        FecharSessao.NumeroLote = ALote;
        FecharSessao.HashIdent = EnviarLote.HashIdent;
        // The result is dropped on purpose of the return value: a closing that fails does not
        // change whether the batch counts as sent.
        Exigir(FecharSessao);
    };
    EnviarLote.NumeroLote = ALote;
    bool enviado = false;
    try {
        enviado = Exigir(EnviarLote);
    } catch (...) {
        if (emSessao) {
            try {
                fechar();
            } catch (...) {
                // The batch's refusal is what the caller must see.
            }
        }
        // The inner handler has ended by now, so this raises the batch's exception again and not
        // one from the closing.
        throw;
    }
    if (emSessao)
        fechar();
    // Copied before the outcome is looked at, so that after a failed send the consults do not keep
    // the protocol of an earlier batch.
    ConsSitLoteRPS.Protocolo = ConsLote.Protocolo = EnviarLote.Protocolo;
    ConsSitLoteRPS.NumeroLote = ConsLote.NumeroLote = EnviarLote.NumeroLote;
    if (!enviado || !dono_.Configuracoes.Geral.ConsultaLoteAposEnvio)
        return enviado;
    // Governa answers the batch with its notes; the later layouts give no situation of a batch.
    const TransacoesNFSe& regras = Perfil(provedor).Transacoes;
    // Only ve100 providers are asked for the situation, and only without SemSituacaoAposLote. A
    // false answer ends the operation before the notes are fetched, even though the batch was
    // sent.
    if (ProvedorToVersaoNFSe(provedor) == ve100 && !regras.SemSituacaoAposLote &&
        !ConsultaSituacao(EnviarLote.Protocolo, EnviarLote.NumeroLote))
        return false;
    if (regras.SemConsultaAposLote)
        return true;
    return ConsultaLoteRps(EnviarLote.Protocolo, EnviarLote.NumeroLote);
}

// Follows Envia without the session. The situation depends on the version alone here, and a flag
// of its own, SemConsultaAposSincrono, can leave out the notes.
bool TWebServices::EnviaSincrono(const QString& ALote)
{
    const TnfseProvedor provedor = dono_.Configuracoes.Geral.Provedor();
    EnviarSincrono.NumeroLote = ALote;
    const bool enviado = Exigir(EnviarSincrono);
    ConsSitLoteRPS.Protocolo = ConsLote.Protocolo = EnviarSincrono.Protocolo;
    ConsSitLoteRPS.NumeroLote = ConsLote.NumeroLote = EnviarSincrono.NumeroLote;
    if (!enviado || !dono_.Configuracoes.Geral.ConsultaLoteAposEnvio)
        return enviado;
    if (ProvedorToVersaoNFSe(provedor) == ve100 &&
        !ConsultaSituacao(EnviarSincrono.Protocolo, EnviarSincrono.NumeroLote))
        return false;
    if (Perfil(provedor).Transacoes.SemConsultaAposSincrono)
        return true;
    return ConsultaLoteRps(EnviarSincrono.Protocolo, EnviarSincrono.NumeroLote);
}

bool TWebServices::ConsultaSituacao(const QString& AProtocolo, const QString& ANumLote)
{
    ConsSitLoteRPS.Protocolo = AProtocolo;
    ConsSitLoteRPS.NumeroLote = ANumLote;
    if (ConsSitLoteRPS.Executar())
        return true;
    // Runs with Executar instead of Exigir because false has two meanings: an empty Msg is a batch
    // still waiting and stays silent, while a Msg not yet registered as a refusal is raised.
    if (!ConsSitLoteRPS.Msg.isEmpty() && !ConsSitLoteRPS.RecusaRegistrada())
        dono_.GerarException(ConsSitLoteRPS.Msg);
    return false;
}

bool TWebServices::ConsultaLoteRps(const QString& AProtocolo, const QString& ANumLote)
{
    ConsLote.Protocolo = AProtocolo;
    ConsLote.NumeroLote = ANumLote;
    return Exigir(ConsLote);
}

bool TWebServices::CancelaNFSe(const QString& ACodigoCancelamento, const QString& ANumeroNFSe,
                               const QString& AMotivoCancelamento)
{
    CancNfse.CodigoCancelamento = ACodigoCancelamento;
    CancNfse.NumeroNFSe = ANumeroNFSe;
    CancNfse.MotivoCancelamento = AMotivoCancelamento;
    const bool cancelada = Exigir(CancNfse);
    // The note is consulted again, so that it comes back with the provider's record of its cancellation; once the
    // cancellation has failed, no consult makes it a success. A cancellation refused before it went asks nothing
    // more of the provider.
    const ConsultaAposCancelamento consulta = Perfil(dono_.Configuracoes.Geral.Provedor()).AposCancelamento;
    if (CancNfse.Recusado() || consulta == ConsultaAposCancelamento::Nenhuma || dono_.NotasFiscais.empty())
        return cancelada;
    // The consults below use the list's first note and not ANumeroNFSe, which may be empty.
    const TNFSe& nota = dono_.NotasFiscais[0].NFSe;
    if (consulta == ConsultaAposCancelamento::DaNFSe) {
        ConsNfse.NumeroNFSe = nota.Numero;
        ConsNfse.Pagina = 1;
        // The consult stands on the left so that it runs even after a failed cancellation; with
        // the operands swapped, && would skip it.
        return Exigir(ConsNfse) && cancelada;
    }
    ConsNfseRps.NumeroRps = nota.IdentificacaoRps.Numero;
    ConsNfseRps.Serie = nota.IdentificacaoRps.Serie;
    ConsNfseRps.Tipo = QString(ParaCodigo(nota.IdentificacaoRps.Tipo));
    return Exigir(ConsNfseRps) && cancelada;
}

bool TWebServices::SubstituiNFSe(const QString& ACodigoCancelamento, const QString& ANumeroNFSe,
                                 const QString& AMotivoCancelamento)
{
    // Must come before the first note is read further down, since an empty list has none.
    if (dono_.NotasFiscais.empty()) {
        dono_.GerarException("ERRO: Nenhum RPS adicionado ao Lote");
        return false;
    }
    SubNfse.CodigoCancelamento = ACodigoCancelamento;
    SubNfse.NumeroNFSe = ANumeroNFSe;
    SubNfse.MotivoCancelamento = AMotivoCancelamento;
    SubNfse.NumeroRps = dono_.NotasFiscais[0].NFSe.IdentificacaoRps.Numero;
    return Exigir(SubNfse);
}

bool TWebServices::ConsultaNFSeporRps(const QString& ANumero, const QString& ASerie, const QString& ATipo)
{
    ConsNfseRps.NumeroRps = ANumero;
    ConsNfseRps.Serie = ASerie;
    ConsNfseRps.Tipo = ATipo;
    return Exigir(ConsNfseRps);
}

bool TWebServices::ConsultaNFSe(const QDateTime& ADataInicial, const QDateTime& ADataFinal, const QString& NumeroNFSe,
                                int APagina, const FiltroDaConsulta& filtro)
{
    // Each criterion is assigned, empty ones included, so that no filter of an earlier call still
    // narrows this consult.
    ConsNfse.DataInicial = ADataInicial;
    ConsNfse.DataFinal = ADataFinal;
    ConsNfse.NumeroNFSe = NumeroNFSe;
    ConsNfse.Pagina = APagina;
    ConsNfse.CNPJTomador = filtro.CNPJTomador;
    ConsNfse.IMTomador = filtro.IMTomador;
    ConsNfse.NomeInter = filtro.NomeInter;
    ConsNfse.CNPJInter = filtro.CNPJInter;
    ConsNfse.IMInter = filtro.IMInter;
    ConsNfse.Serie = filtro.Serie;
    return Exigir(ConsNfse);
}

} // namespace velvora::nfse
