/*
 * Builds, signs and reads the requests that carry batches, consults, sessions, cancellations and
 * substitutions of NFS-e. Each transaction is driven by a constant row whose pointers to members
 * pick its own action, envelope, schema, answer group and signing flag out of the settings.
 * DefinirDadosMsg loads those settings, sets the tags, has a TNFSeG write the body, and leaves the
 * wrapped and signed request in DadosMsg. LerResposta then reads RetWS and, on a refusal, leaves
 * the reason in Msg. XML declarations are removed from a batch before it is signed, because what
 * is signed must be what is sent.
 */
#include "dfe/nfse/lotes.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/nfse/componente.h"
#include "dfe/nfse/gerador.h"
#include "dfe/soap.h"
#include "dfe/xml/gerador.h"
#include "dfe/xml/texto_xml.h"

#include <algorithm>

namespace velvora::nfse {

using dfe::taHomologacao;

namespace {

// The pointers to members are applied to the settings when a request is prepared, not here, so a
// row holds no configuration and a change in the settings reaches the next request.
const LinhaDaTransacao kEnviarLote{
    {stNFSeRecepcao, LayNfseRecepcaoLote, {.Nome = "TNFSeEnviarLoteRPS", .ArqEnv = "env-lot", .ArqResp = "rec"}},
    "EnviarLoteRPS",
    &TConfigSoapAction::Recepcionar,
    &TConfigEnvelope::Recepcionar,
    &TConfigSchemas::ServicoEnviar,
    &TConfigGrupoMsgRet::Recepcionar,
    &TConfigAssinar::Lote,
    "Enviar Lote"};
/// The batch built as it is sent, kept under a file word of its own and never answered.
const LinhaDaTransacao kGerarLote = [] {
    // Copying the row keeps layout, envelope and signing equal to those of the batch that is sent;
    // only the name and the file words differ. kEnviarLote must stay above this one, since objects
    // at namespace scope in one source are initialised in the order they are written.
    LinhaDaTransacao linha = kEnviarLote;
    linha.Linha.Descricao = {.Nome = "TNFSeGerarLoteRPS", .ArqEnv = "lot-rps", .ArqResp = ""};
    return linha;
}();
// Shares the signing flag Lote with the ordinary batch, but has its own action, envelope, schema
// and answer group.
const LinhaDaTransacao kEnviarSincrono{{stNFSeRecepcao,
                                        LayNfseRecepcaoLoteSincrono,
                                        {.Nome = "TNFSeEnviarSincrono", .ArqEnv = "env-lotS", .ArqResp = "recS"}},
                                       "NFSeEnviarSincrono",
                                       &TConfigSoapAction::RecSincrono,
                                       &TConfigEnvelope::RecSincrono,
                                       &TConfigSchemas::ServicoEnviarSincrono,
                                       &TConfigGrupoMsgRet::RecSincrono,
                                       &TConfigAssinar::Lote,
                                       "Enviar Sincrono"};
const LinhaDaTransacao kConsultarSituacao{
    {stNFSeConsultaSituacao,
     LayNfseConsultaSitLoteRps,
     {.Nome = "TNFSeConsultarSituacaoLoteRPS", .ArqEnv = "con-sit", .ArqResp = "sit"}},
    "NFSeConsSitLoteRPS",
    &TConfigSoapAction::ConsSit,
    &TConfigEnvelope::ConsSit,
    &TConfigSchemas::ServicoConSit,
    &TConfigGrupoMsgRet::ConsSit,
    &TConfigAssinar::ConsSit,
    "Consultar Situação do Lote"};
const LinhaDaTransacao kConsultarNFSeRPS{
    {stNFSeConsulta,
     LayNfseConsultaNfseRps,
     {.Nome = "TNFSeConsultarNFSeRPS", .ArqEnv = "con-nfse-rps", .ArqResp = "comp-nfse"}},
    "NFSeConsNfseRPS",
    &TConfigSoapAction::ConsNFSeRps,
    &TConfigEnvelope::ConsNFSeRps,
    &TConfigSchemas::ServicoConRps,
    &TConfigGrupoMsgRet::ConsNFSeRps,
    &TConfigAssinar::ConsNFSeRps,
    "Consultar NFSe por RPS"};
const LinhaDaTransacao kConsultarNFSe{{stNFSeConsulta,
                                       LayNfseConsultaNfse,
                                       {.Nome = "TNFSeConsultarNFSe", .ArqEnv = "con-nfse", .ArqResp = "lista-nfse"}},
                                      "NFSeConsNfse",
                                      &TConfigSoapAction::ConsNFSe,
                                      &TConfigEnvelope::ConsNFSe,
                                      &TConfigSchemas::ServicoConNfse,
                                      &TConfigGrupoMsgRet::ConsNFSe,
                                      &TConfigAssinar::ConsNFSe,
                                      "Consultar NFSe"};
const LinhaDaTransacao kAbrirSessao{
    {stNFSeAbrirSessao, LayNfseAbrirSessao, {.Nome = "TNFSeAbrirSessao", .ArqEnv = "abr-ses", .ArqResp = "sesA"}},
    "NFSeAbrirSessao",
    &TConfigSoapAction::AbrirSessao,
    &TConfigEnvelope::AbrirSessao,
    &TConfigSchemas::ServicoAbrirSessao,
    &TConfigGrupoMsgRet::AbrirSessao,
    &TConfigAssinar::AbrirSessao,
    "Abrir Sessão"};
const LinhaDaTransacao kFecharSessao{
    {stNFSeFecharSessao, LayNfseFecharSessao, {.Nome = "TNFSeFecharSessao", .ArqEnv = "fec-ses", .ArqResp = "sesF"}},
    "NFSeFecharSessao",
    &TConfigSoapAction::FecharSessao,
    &TConfigEnvelope::FecharSessao,
    &TConfigSchemas::ServicoFecharSessao,
    &TConfigGrupoMsgRet::FecharSessao,
    &TConfigAssinar::FecharSessao,
    "Fechar Sessão"};
const LinhaDaTransacao kCancelar{
    {stNFSeCancelamento, LayNfseCancelaNfse, {.Nome = "TNFSeCancelarNFSe", .ArqEnv = "ped-can", .ArqResp = "can"}},
    "NFSeCancNfse",
    &TConfigSoapAction::Cancelar,
    &TConfigEnvelope::Cancelar,
    &TConfigSchemas::ServicoCancelar,
    &TConfigGrupoMsgRet::Cancelar,
    &TConfigAssinar::Cancelar,
    "Cancelar NFSe"};
const LinhaDaTransacao kSubstituir{
    {stNFSeSubstituicao, LayNfseSubstituiNfse, {.Nome = "TNFSeSubstituirNFSe", .ArqEnv = "ped-sub", .ArqResp = "sub"}},
    "NFSeSubNfse",
    &TConfigSoapAction::Substituir,
    &TConfigEnvelope::Substituir,
    &TConfigSchemas::ServicoSubstituir,
    &TConfigGrupoMsgRet::Substituir,
    &TConfigAssinar::Substituir,
    "Substituir NFSe"};
// Uses the same answer word as the consult of notes, "lista-nfse", and the same status.
const LinhaDaTransacao kConsultarLote{{stNFSeConsulta,
                                       LayNfseConsultaLote,
                                       {.Nome = "TNFSeConsultarLoteRPS", .ArqEnv = "con-lot", .ArqResp = "lista-nfse"}},
                                      "NFSeConsLote",
                                      &TConfigSoapAction::ConsLote,
                                      &TConfigEnvelope::ConsLote,
                                      &TConfigSchemas::ServicoConLot,
                                      &TConfigGrupoMsgRet::ConsLote,
                                      &TConfigAssinar::ConsLote,
                                      "Consultar Lote"};

// The limit is inclusive: 50 RPS pass in ContarRps and 51 are refused.
constexpr qsizetype kMaximoDeRps = 50;
// 500 x 1024 characters, checked by TerminarPedido once the request is signed.
constexpr qsizetype kMaximoDoPedido = 512000;

// dfe::Elemento is also given ready-made elements as content, so plain text must be escaped before
// it goes in.
QByteArray Texto(const QString& valor)
{
    return EscaparXml(valor).toUtf8();
}

/// ISSDSF's entry for a note, in the consults and the cancellations: with the reason when one is given.
QByteArray NotaISSDSF(const TNFSe& nota, const QString& inscricao, const QString* motivo = nullptr)
{
    // The number goes in as digits only, while the Id keeps it as the note writes it: "12-3" gives
    // NumeroNota 123 and Id "nota:12-3".
    QByteArray campos = dfe::Elemento("InscricaoMunicipalPrestador", Texto(inscricao)) +
                        dfe::Elemento("NumeroNota", SomenteNumeros(nota.Numero).toUtf8()) +
                        dfe::Elemento("CodigoVerificacao", Texto(nota.CodigoVerificacao));
    // A null pointer means a consult, which has no reason; a cancellation passes its reason even
    // when that is empty.
    if (motivo)
        campos += dfe::Elemento("MotivoCancelamento", Texto(*motivo));
    return dfe::Elemento("Nota", campos, "Id=\"" + Texto("nota:" + nota.Numero) + '"');
}

/// The identifier of a cancellation request, in the provider's form. The substitution's knows fewer forms.
QString IdDoPedido(TnfseProvedor Provedor, TLayOutNFSe servico, const TEmitenteConfNFSe& emitente,
                   const QString& NumeroNFSe)
{
    // The identifier is an XML ID, which takes no "." or "/": the CNPJ goes in as its digits, however the settings
    // write it.
    const QString cnpj = SomenteNumeros(emitente.CNPJ);
    const TransacoesNFSe& regras = Perfil(Provedor).Transacoes;
    // A substitution goes back to the model's form only where the profile says so; otherwise it
    // uses the same form as the cancellation.
    const IdDoCancelamento forma = servico == LayNfseSubstituiNfse && regras.SubstituicaoComIdDoModelo
                                       ? IdDoCancelamento::Modelo
                                       : regras.IdDoPedido;
    switch (forma) {
    case IdDoCancelamento::Modelo: break;
    case IdDoCancelamento::Nenhum: return {};
    case IdDoCancelamento::CancelamentoNF: return "Cancelamento_NF" + NumeroNFSe;
    case IdDoCancelamento::CANC: return "CANC" + NumeroNFSe;
    case IdDoCancelamento::Cancelamento: return "Cancelamento_" + cnpj;
    case IdDoCancelamento::Numero: return NumeroNFSe;
    // The number is padded to 16 digits: with a CNPJ of 14 digits, note 42 gives "2", the CNPJ and
    // "0000000000000042", 31 characters in all. A number that is not an integer would go in as
    // zeros.
    case IdDoCancelamento::CnpjENumero:
        // A note's number may pass 32 bits.
        return "2" + cnpj + QString::number(NumeroNFSe.toLongLong()).rightJustified(16, '0');
    case IdDoCancelamento::Sdt: return "Sdt_cancelanfe";
    }
    // The model's form is the one that breaks out of the switch. It joins the CNPJ, the municipal
    // registration and the note's number with nothing between them.
    return "pedidoCancelamento_" + cnpj + emitente.InscMun + NumeroNFSe;
}

// Compares by value, so "0042" and " 42" are the same number. When either text is not a whole
// number of 64 bits the answer is false, even for equal texts, which is why some callers compare
// the texts as well.
bool MesmoNumero(const QString& a, const QString& b)
{
    bool numeroA = false, numeroB = false;
    const qint64 x = a.trimmed().toLongLong(&numeroA), y = b.trimmed().toLongLong(&numeroB);
    return numeroA && numeroB && x == y;
}

} // namespace

// TNFSeTransacao

TNFSeTransacao::TNFSeTransacao(TVEVaNFSe& dono, const LinhaDaTransacao& linha)
    : TNFSeWebService(dono, linha.Linha), Transacao(linha)
{
}

// The service name is fixed by the row; the action comes from the provider's settings.
void TNFSeTransacao::DefinirServicoEAction()
{
    Servico = Transacao.Servico;
    SoapAction = ComNomeURL(ConfiguracoesNFSe.Geral.ConfigSoapAction.*Transacao.Acao);
}

const TEnvelopeDoServico& TNFSeTransacao::Envelope() const
{
    return ConfiguracoesNFSe.Geral.ConfigEnvelope.*Transacao.Envelope;
}

// Names the element that the answer is reduced to once it has been read. The readers parse the
// wider return first, cut out by GrupoMsg, and only then keep this group in RetWS.
const QString& TNFSeTransacao::Grupo() const
{
    return ConfiguracoesNFSe.Geral.ConfigGrupoMsgRet.*Transacao.Grupo;
}

// Called at the start of every request here, before the tags and the generator. It copies the
// row's header, data and schema settings into the working members.
void TNFSeTransacao::PrepararPedido()
{
    CabecalhoStr = Envelope().CabecalhoStr;
    DadosStr = Envelope().DadosStr;
    xsdServico = ConfiguracoesNFSe.Geral.ConfigSchemas.*Transacao.Esquema;
    PrepararDadosMsg(Envelope().IncluiEncodingCab);
}

// A message already in Msg is never overwritten. Failing that, the reason is what MotivoDaFalha
// finds in the answer, and semMotivo serves only when it finds none.
void TNFSeTransacao::ExplicarFalha(const QString& semMotivo)
{
    if (!Msg.isEmpty())
        return;
    const QString motivo = MotivoDaFalha();
    Msg = motivo.isEmpty() ? semMotivo : motivo;
}

// An empty body or an empty envelope both mean that the provider does not offer the service.
// DadosMsg is cleared before the refusal so that callers, which test it afterwards, do not go on
// to sign or send anything.
void TNFSeTransacao::ExigirEnvelope()
{
    if (DadosEnvelope.isEmpty())
        DadosEnvelope = Envelope().Envelope;
    if (DadosMsg.isEmpty() || DadosEnvelope.isEmpty()) {
        DadosMsg.clear();
        RecusarServicoAusente(Transacao.Funcionalidade);
    }
}

// An empty body stays empty instead of becoming a pair of tags around nothing, so that
// ExigirEnvelope can recognise a service that the generator does not write.
void TNFSeTransacao::Envolver(const QByteArray& corpo)
{
    DadosMsg = corpo.isEmpty() ? QByteArray() : TagI + corpo + TagF;
}

// XML takes a declaration only at the very start, and the parts put together may each bring one.
// All are removed and at most one is put back in front, then the envelope is required.
void TNFSeTransacao::FecharPedido()
{
    DadosMsg.replace(dfe::kDeclaracaoUtf8, "");
    if (Envelope().IncluiEncodingDados && !DadosMsg.isEmpty())
        DadosMsg.prepend(dfe::kDeclaracaoUtf8);
    DadosEnvelope = Envelope().Envelope;
    ExigirEnvelope();
}

// The last step of a batch, after signing and validation. The declaration goes in front of the
// signed element, so it does not disturb the signature.
void TNFSeTransacao::TerminarPedido()
{
    DadosMsg.replace(dfe::kDeclaracaoUtf8, "");
    if (Envelope().IncluiEncodingDados)
        DadosMsg.prepend(dfe::kDeclaracaoUtf8);
    // The provider counts characters, not bytes.
    const qsizetype tamanho = QString::fromUtf8(DadosMsg).size();
    // Counting decoded text means that "ç" counts once although it takes two bytes in UTF-8. The
    // division is whole: 614400 characters are reported as 600 Kbytes. The message is cleared so
    // that a batch refused for its size cannot be sent.
    if (tamanho > kMaximoDoPedido) {
        DadosMsg.clear();
        Componente.Recusar(
            QString("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: %1 Kbytes").arg(tamanho / 1024));
    }
}

// TNFSeEnviarLoteRPS

TNFSeEnviarLoteRPS::TNFSeEnviarLoteRPS(TVEVaNFSe& dono, TNotasFiscais& notas)
    : TNFSeEnviarLoteRPS(dono, notas, kEnviarLote)
{
}

// Lets the classes derived from this one reuse its batch handling under a row of their own.
TNFSeEnviarLoteRPS::TNFSeEnviarLoteRPS(TVEVaNFSe& dono, TNotasFiscais& notas, const LinhaDaTransacao& linha)
    : TNFSeTransacao(dono, linha), Notas(notas)
{
}

void TNFSeEnviarLoteRPS::Clear()
{
    TNFSeTransacao::Clear();
    Protocolo.clear();
}

// The steps run in a fixed order: count and prepare, gather the notes, sum them for the generator,
// write the body, require the envelope, sign the RPS and then the batch, validate, and measure.
// Any change to the text of DadosMsg has to happen before the signatures.
void TNFSeEnviarLoteRPS::DefinirDadosMsg()
{
    const qsizetype quantidade = ContarRps();
    PrepararPedido();
    // The code below reads Notas[0], so an empty list must stop here.
    if (Notas.empty())
        return;

    const RaizesNFSe& raizes = Perfil(Provedor).Raizes;
    // The group's name is settled before DefinirTagsDadosMsg, as in every other request here.
    TagGrupo = Prefixo3 + raizes.Lote;
    const QString infElemento = InfoDoLote();

    IncluirNotas(Notas, ConfiguracoesNFSe.Geral.ConfigAssinar.RPS);
    DefinirTagsDadosMsg();

    TNFSeG gerador;
    ConfigurarGeradorDadosMsg(gerador);
    const TNFSe& primeira = Notas[0].NFSe;
    // Both ends start at the first note's day and widen over the list: notes issued on days 3, 1
    // and 7 of a month give the period from 1 to 7.
    gerador.DataInicial = gerador.DataFinal = primeira.DataEmissao.date();
    // Sums over the whole batch. They reach the generator whole only where the profile asks for
    // totals; the services and the deductions always do.
    Currency servicos, deducoes, iss, issRetido, tributos;
    int comAliquota = 0;
    for (const NotaFiscal& nota : Notas) {
        const TNFSe& nfse = nota.NFSe;
        gerador.DataInicial = std::min(gerador.DataInicial, nfse.DataEmissao.date());
        gerador.DataFinal = std::max(gerador.DataFinal, nfse.DataEmissao.date());
        const TValores& valores = nfse.Servico.Valores;
        servicos += valores.ValorServicos;
        deducoes += valores.ValorDeducoes;
        iss += valores.ValorIss;
        issRetido += valores.ValorIssRetido;
        tributos += valores.ValorIr + valores.ValorCofins + valores.ValorPis + valores.ValorInss + valores.ValorCsll;
        // Counts positive rates over all the notes, not distinct taxes: two notes that each have
        // PIS and COFINS make 4.
        for (Currency aliquota : {valores.AliquotaPis, valores.AliquotaCofins, valores.AliquotaCsll,
                                  valores.AliquotaInss, valores.AliquotaIr})
            comAliquota += aliquota > Currency() ? 1 : 0;
    }
    gerador.NumeroLote = NumeroLote;
    gerador.QtdeNotas = int(quantidade);
    gerador.Notas = vNotas;
    gerador.Transacao = Notas.Transacao;
    gerador.ValorTotalServicos = servicos;
    gerador.ValorTotalDeducoes = deducoes;
    // Number, series and tax option are those of the first RPS, which stands for the whole batch.
    gerador.NumeroRps = primeira.IdentificacaoRps.Numero;
    gerador.SerieRps = primeira.IdentificacaoRps.Serie;
    gerador.OptanteSimples = primeira.OptanteSimplesNacional;
    // A note without a key of its own keeps the issuer's.
    if (!primeira.Prestador.ChaveAcesso.isEmpty())
        gerador.ChaveAcessoPrefeitura = primeira.Prestador.ChaveAcesso;
    // The sums belong to the batch, but the ISS rate, its enforceability and the date of the tax
    // option are the first note's.
    if (Perfil(Provedor).Transacoes.TotaisNoLote) {
        gerador.AliquotaIss = primeira.Servico.Valores.Aliquota;
        gerador.QtdTributos = comAliquota;
        gerador.ValorNota = servicos;
        gerador.ValorIss = iss;
        gerador.ValorIssRetido = issRetido;
        gerador.ValorTotalTributos = tributos;
        gerador.ExigibilidadeISS = primeira.Servico.ExigibilidadeISS;
        gerador.DataOptanteSimples = primeira.DataOptanteSimplesNacional.date();
    }

    const QByteArray lote = gerador.Gera_DadosMsgEnviarLote();
    const TGeralConfNFSe& geral = ConfiguracoesNFSe.Geral;
    // EL takes the batch as the text of one element, beside the session that the container opened: the batch is
    // signed as the document it is, and then escaped whole.
    const bool comoTexto = Perfil(Provedor).Transacoes.LoteComoTexto;
    // An empty batch is left empty, so that ExigirEnvelope below refuses the service as absent.
    if (lote.isEmpty())
        DadosMsg.clear();
    else if (comoTexto) {
        QByteArray arquivo;
        Componente.AssinarPor("Lote", [&] {
            // The batch is signed here on its own, before it becomes text: once escaped, it has no
            // elements left to sign.
            arquivo = Notas.AssinarLote(QByteArray(lote).replace(dfe::kDeclaracaoUtf8, ""), {"LoteRps", "LoteRps"},
                                        geral.ConfigAssinar.Lote);
        });
        arquivo.replace(dfe::kDeclaracaoUtf8, "");
        // The ampersand must be replaced first. In another order the "&lt;" made from "<" would
        // itself be escaped, into "&amp;lt;".
        arquivo.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;");
        DadosMsg = TagI + dfe::Elemento("identificacaoPrestador", EscaparXml(geral.Emitente.CNPJ).toUtf8()) +
                   dfe::Elemento("hashIdentificador", EscaparXml(HashIdent).toUtf8()) +
                   dfe::Elemento("arquivo", arquivo) + TagF;
    } else
        DadosMsg = TagI + lote + TagF;

    DadosEnvelope = Envelope().Envelope;
    // The comparison is strict: with a limit of 4, a batch of 3 RPS goes to the limited operation
    // and one of 4 does not; a limit of 0 never applies. The envelope and the action change
    // together because both must name the same operation.
    if (quantidade < Perfil(Provedor).Transacoes.LoteLimitadoAbaixoDe) {
        DadosEnvelope.replace("recepcionarLoteRps", "recepcionarLoteRpsLimitado");
        SoapAction.replace("recepcionarLoteRps", "recepcionarLoteRpsLimitado");
    }
    ExigirEnvelope();
    if (DadosMsg.isEmpty())
        return;

    DefinirAssinaturaLote();
    // What is signed must be what is sent: without the declarations of the RPS inside, which go before sending.
    DadosMsg.replace(dfe::kDeclaracaoUtf8, "");
    // Empty namespace declarations are removed before signing, since taking them out later would
    // change the signed bytes. The form with the leading space goes first, so that no stray space
    // is left inside the tag.
    if (!Perfil(Provedor).Transacoes.NameSpaceVazioNoLote)
        DadosMsg.replace(R"( xmlns="")", "").replace(R"(xmlns="")", "");
    // The RPS are signed before the batch that holds them, because adding their signatures
    // afterwards would change what the batch's signature covers.
    AssinarRpsNoPedido(Notas);
    // A batch that travels as text already has its signature inside the escaped element.
    if (!comoTexto)
        AssinarOndeViaja("Lote", [&] {
            DadosMsg = Notas.AssinarLote(
                DadosMsg, {RaizAssinada(DadosMsg, TagGrupo.toUtf8()), infElemento.toUtf8(), xIdSignature},
                geral.ConfigAssinar.Lote);
        });
    // Validation comes after signing, so the schema sees the signatures too.
    if (geral.ConfigSchemas.Validar)
        Notas.ValidarLote(DadosMsg, Componente.PathSchemas() + geral.ConfigSchemas.ServicoEnviar);
    TerminarPedido();
}

// Reads the receipt shared by the ordinary and the synchronous sending, and is true only when
// there is a protocol. Every check comes before the first change to the notes, so a refused
// receipt leaves them as they were.
bool TNFSeEnviarLoteRPS::LerRecibo()
{
    // The wider return is needed for parsing; RetWS is cut down to the transaction's group only at
    // the end, on a refusal as well.
    RetWS = ExtrairRetornoWS(ConfiguracoesNFSe.Geral.ConfigGrupoMsgRet.GrupoMsg);
    RetEnvLote = TretEnvLote();
    Msg.clear();
    aMsg.clear();
    // A receipt in another namespace, cut, or that is no receipt gives the notes nothing.
    const auto recusar = [&] {
        // The parsed receipt is thrown away, so that callers reading RetEnvLote afterwards find no
        // data from an answer that was refused. Msg is kept.
        RetEnvLote = TretEnvLote();
        RetWS = ExtrairGrupoResposta(Grupo());
        return false;
    };
    if (!RespostaLegivel({}))
        return recusar();
    EntregarResposta(RetEnvLote.Leitor);
    RetEnvLote.Provedor = Provedor;
    RetEnvLote.NameSpaces = NameSpacesDaResposta();
    RetEnvLote.LerXml();
    if (!RetEnvLote.Recusa.isEmpty()) {
        Msg = "A resposta do provedor não pôde ser lida: " + RetEnvLote.Recusa;
        return recusar();
    }
    const TInfRec& recibo = RetEnvLote.InfRec;
    // Only an answer that gave no protocol and no message, and that the reader did not recognise,
    // is tested again, this time as something that should have been a batch receipt.
    if (recibo.Protocolo.isEmpty() && recibo.MsgRetorno.empty() && !RetEnvLote.Reconhecida &&
        !RespostaLegivel(u"um recibo de lote"))
        return recusar();
    // A receipt of another batch says nothing of this one.
    const QString enviado = NumeroLote.trimmed(), recebido = recibo.NumeroLote.trimmed();
    // Two numbers are in conflict only if both are present and differ as text and as value: "0015"
    // answers batch 15, and an empty number on either side passes.
    if (!enviado.isEmpty() && !recebido.isEmpty() && recebido != enviado && !MesmoNumero(recebido, enviado)) {
        Msg = QString("O recibo da resposta é do lote %1, e não do lote %2 enviado.").arg(recebido, enviado);
        return recusar();
    }
    // A receipt that names the note of each RPS names the batch's RPS alone.
    const bool notasNoRecibo = Perfil(Provedor).Transacoes.NotasNoRecibo && Layout() == LayNfseRecepcaoLote;
    for (const TChaveNFeRPS& chave : notasNoRecibo ? recibo.ListaChaveNFeRPS : std::vector<TChaveNFeRPS>()) {
        // One RPS from outside the batch refuses the whole receipt, and this is settled before any
        // note receives its number.
        if (std::ranges::none_of(Notas, [&](const NotaFiscal& nota) {
                return MesmoNumero(nota.NFSe.IdentificacaoRps.Numero, chave.NumeroRPS);
            })) {
            // The numbers sent are gathered only for the message, so that the user can compare
            // them with the one in the receipt.
            QStringList enviados;
            for (const NotaFiscal& nota : Notas)
                enviados << nota.NFSe.IdentificacaoRps.Numero;
            Msg = QString("O recibo traz a NFS-e %1 para o RPS %2, e o lote enviado é do RPS %3; nenhuma NFS-e foi "
                          "aceita.")
                      .arg(chave.Numero, chave.NumeroRPS, enviados.join(", "));
            return recusar();
        }
    }
    RetWS = ExtrairGrupoResposta(Grupo());
    DataRecebimento = recibo.DataRecebimento;
    Protocolo = recibo.Protocolo;
    // The provider's own number replaces the one sent, so later consults use it; an empty one
    // keeps ours.
    if (!recibo.NumeroLote.isEmpty())
        NumeroLote = recibo.NumeroLote;
    Msg.clear();
    aMsg.clear();
    // Without a protocol the notes are left alone, even if the receipt brought a batch number or a
    // date.
    if (!Protocolo.isEmpty()) {
        for (NotaFiscal& nota : Notas) {
            nota.NFSe.Protocolo = Protocolo;
            nota.NFSe.dhRecebimento = DataRecebimento;
        }
        // Governa answers with the note that each RPS became, by the RPS's number.
        if (notasNoRecibo)
            for (const TChaveNFeRPS& chave : recibo.ListaChaveNFeRPS)
                for (NotaFiscal& nota : Notas)
                    if (MesmoNumero(nota.NFSe.IdentificacaoRps.Numero, chave.NumeroRPS))
                        nota.NFSe.Numero = chave.Numero;
        const QString recebimento =
            DataRecebimento.isValid() ? DataRecebimento.toString("dd/MM/yyyy HH:mm:ss") : QString();
        aMsg = "Método........ : " + Legenda() + "\r\n" + "Numero do Lote : " + recibo.NumeroLote + "\r\n" +
               "Recebimento... : " + recebimento + "\r\n" + "Protocolo..... : " + Protocolo + "\r\n" +
               "Provedor...... : " + ConfiguracoesNFSe.Geral.Municipio().xProvedor + "\r\n";
    }
    return !Protocolo.isEmpty();
}

// The checks that every batch passes before it is built: at least one RPS, at most the limit, and,
// where the provider takes a single note per batch, exactly one without blocking alerts.
qsizetype TNFSeEnviarLoteRPS::ContarRps()
{
    const qsizetype quantidade = qsizetype(Notas.size());
    if (quantidade < 1)
        Componente.Recusar("ERRO: Nenhum RPS adicionado ao Lote");
    if (quantidade > kMaximoDeRps)
        Componente.Recusar(
            QString("ERRO: Conjunto de RPS transmitidos (máximo de 50 RPS) excedido. Quantidade atual: %1")
                .arg(quantidade));
    if (Perfil(Provedor).UmaNFSePorLote) {
        // The batch holds one NFS-e, and the provider's schema refuses one that its writer found too long, too short
        // or malformed (an empty field it may take).
        if (quantidade > 1)
            Componente.Recusar(
                QString("ERRO: O lote do %1 leva uma única NFS-e: envie cada um dos %2 RPS num lote seu.")
                    .arg(ConfiguracoesNFSe.Geral.Municipio().xProvedor)
                    .arg(quantidade));
        for (const NotaFiscal& nota : Notas) {
            // The alerts are one text with a line for each. Those about an empty field are
            // dropped, and any that remains refuses the RPS.
            QStringList invalidos = nota.Alertas.split("\r\n", Qt::SkipEmptyParts);
            invalidos.removeIf([](const QString& alerta) { return alerta.contains(dfe::alerta::kVazio); });
            if (!invalidos.isEmpty())
                Componente.Recusar(QString("ERRO: O RPS %1 não forma uma NFS-e válida: %2")
                                       .arg(nota.NFSe.IdentificacaoRps.Numero, invalidos.join("\r\n")));
        }
    }
    return quantidade;
}

QString TNFSeEnviarLoteRPS::InfoDoLote() const
{
    const RaizesNFSe& raizes = Perfil(Provedor).Raizes;
    if (QByteArrayView(raizes.InfoDoLote).isEmpty())
        return {}; // signed whole: no group to prefix
    // The prefix is added only where the profile says that the provider writes one on this
    // element.
    return (raizes.InfoPrefixada ? Prefixo3 : QString()) + raizes.InfoDoLote;
}

// Starts from the protocol found by LerRecibo; the profile may then require an explicit success,
// or let the provider's messages turn acceptance into a refusal.
bool TNFSeEnviarLoteRPS::LerResposta()
{
    bool aceito = LerRecibo();
    const TransacoesNFSe& regras = Perfil(Provedor).Transacoes;
    // A batch taken is named by its number: a success without it gives the notes nothing to be consulted by.
    if (regras.AceitoPeloSucesso)
        aceito = RetEnvLote.InfRec.Sucesso.compare("true", Qt::CaseInsensitive) == 0 && !Protocolo.isEmpty();
    // AnotarMensagens stands first in the condition so that the messages are always noted,
    // including for providers where they do not refuse the batch.
    if (AnotarMensagens(RetEnvLote.InfRec.MsgRetorno) > 0 && regras.MensagemRecusaLote)
        aceito = false;
    // A refusal always says why.
    if (!aceito)
        ExplicarFalha("O provedor não deu o protocolo do lote.");
    return aceito;
}

// TNFSeGerarLoteRPS

TNFSeGerarLoteRPS::TNFSeGerarLoteRPS(TVEVaNFSe& dono, TNotasFiscais& notas)
    : TNFSeEnviarLoteRPS(dono, notas, kGerarLote)
{
}

// Builds, signs and saves the batch without a sending step. It ends in this class's own
// LerResposta, which reads no answer.
bool TNFSeGerarLoteRPS::Executar()
{
    if (!AssinaturaCabeNoLeiaute())
        return false;
    return EntreInicioEFim([this] {
        DefinirDadosMsg();
        DefinirEnvelopeSoap();
        SalvarEnvio();
        LerResposta();
        return true;
    });
}

bool TNFSeGerarLoteRPS::LerResposta()
{
    Msg.clear();
    aMsg.clear();
    // Batch 15 gives "15-lot-rps.xml" in the saving folder, with the file word of this
    // transaction's row. Only the first note gets the path, as there is one file for the whole
    // batch.
    if (!Notas.empty())
        Notas[0].NomeArq = JuntarCaminho(Componente.PathSalvar(), NomeSeguro(NumeroLote + "-lot-rps") + ".xml");
    return true;
}

// TNFSeEnviarSincrono

TNFSeEnviarSincrono::TNFSeEnviarSincrono(TVEVaNFSe& dono, TNotasFiscais& notas)
    : TNFSeEnviarLoteRPS(dono, notas, kEnviarSincrono)
{
}

// Follows the same order as the ordinary batch, but its root is the same for every provider and
// the generator receives no totals or period.
void TNFSeEnviarSincrono::DefinirDadosMsg()
{
    const qsizetype quantidade = ContarRps();
    PrepararPedido();

    const QString infElemento = InfoDoLote();
    TagGrupo = Prefixo3 + "EnviarLoteRpsSincronoEnvio";
    IncluirNotas(Notas, ConfiguracoesNFSe.Geral.ConfigAssinar.RPS);
    DefinirTagsDadosMsg();

    TNFSeG gerador;
    ConfigurarGeradorDadosMsg(gerador);
    gerador.NumeroLote = NumeroLote;
    gerador.QtdeNotas = int(quantidade);
    gerador.Notas = vNotas;
    const QByteArray lote = gerador.Gera_DadosMsgEnviarSincrono();
    // The wrapped form is made even for the families signed apart below, since the envelope check
    // and the signing of the RPS work on DadosMsg.
    Envolver(lote);

    DadosEnvelope = Envelope().Envelope;
    ExigirEnvelope();
    if (DadosMsg.isEmpty())
        return;
    DefinirAssinaturaLote();
    const TGeralConfNFSe& geral = ConfiguracoesNFSe.Geral;
    DadosMsg.replace(dfe::kDeclaracaoUtf8, ""); // what is signed must be what is sent
    AssinarRpsNoPedido(Notas);
    // SemRaiz is a set of flags by service, and svLote is the one for batches.
    if (const PerfilNFSe& perfil = Perfil(Provedor); (perfil.SemRaiz & svLote) != 0) {
        // A family whose batch the generator writes whole, root included, signs that batch as the document that its
        // reception takes: the request only carries it.
        QByteArray assinado;
        // Under the namespaces that the envelope has in scope where it travels, as its receiver verifies it.
        AssinarOndeViaja("Lote", [&] {
            const QByteArray documento = QByteArray(lote).replace(dfe::kDeclaracaoUtf8, "");
            assinado = Notas.AssinarLote(
                documento,
                {RaizAssinada(documento, (Prefixo3 + perfil.Raizes.Lote).toUtf8()), infElemento.toUtf8(), xIdSignature},
                geral.ConfigAssinar.Lote);
            // Compares the batch before and after signing, within the same step that signs it; the
            // last argument tells whether tags go around it in the request.
            ExigirReferenciaQueViaja(lote, assinado, !TagI.isEmpty());
        });
        // Wraps the signed document anew, replacing what DadosMsg held until now.
        Envolver(SemNameSpaceHerdado(assinado.replace(dfe::kDeclaracaoUtf8, "")));
    } else
        AssinarOndeViaja("Lote", [&] {
            DadosMsg = Notas.AssinarLote(
                DadosMsg, {RaizAssinada(DadosMsg, TagGrupo.toUtf8()), infElemento.toUtf8(), xIdSignature},
                geral.ConfigAssinar.Lote);
        });
    if (geral.ConfigSchemas.Validar)
        Notas.ValidarLote(DadosMsg, Componente.PathSchemas() + geral.ConfigSchemas.ServicoEnviarSincrono);
    TerminarPedido();
}

// Here the protocol alone decides. The provider's messages are noted but, unlike in the ordinary
// sending, do not turn an accepted batch into a refusal.
bool TNFSeEnviarSincrono::LerResposta()
{
    const bool aceito = LerRecibo();
    AnotarMensagens(RetEnvLote.InfRec.MsgRetorno);
    if (!aceito)
        ExplicarFalha("O provedor não deu o protocolo do lote.");
    return aceito;
}

// TNFSePedido

TNFSePedido::TNFSePedido(TVEVaNFSe& dono, TNotasFiscais& notas, const LinhaDaTransacao& linha)
    : TNFSeTransacao(dono, linha), Notas(notas)
{
}

// The common course of the consults and sessions. Derived classes supply the root, the body, the
// simple body and the signing texts, and this method keeps the order: prepare, tag, write, sign,
// close.
void TNFSePedido::DefinirDadosMsg()
{
    PrepararPedido();
    TagGrupo = Raiz();
    DefinirTagsDadosMsg();
    {
        TNFSeG gerador;
        ConfigurarGeradorDadosMsg(gerador);
        const QByteArray corpo = Corpo(gerador);
        Envolver(corpo);
    }
    // Some providers take a bare value instead of XML; a simple body that is not empty replaces
    // the whole tagged request.
    if (const QByteArray simples = CorpoSimples(); !simples.isEmpty())
        DadosMsg = simples;
    // The conditions are tested from left to right, so nothing is signed when the flag is off or
    // the request is empty. If signing fails, the request is left unclosed.
    if (ConfiguracoesNFSe.Geral.ConfigAssinar.*Transacao.Assinar && !DadosMsg.isEmpty() &&
        !AssinarPedido(ChaveDaAssinatura(), {TagGrupo.toUtf8()}, FalhaAoAssinar()))
        return;
    FecharPedido();
}

// The notes are read from the wider return, and RetWS is reduced to the transaction's group
// afterwards. On failure, what the reading left in aMsg serves as the reason if no better one is
// found.
bool TNFSePedido::LerListaNFSe()
{
    Msg.clear();
    aMsg.clear();
    RetWS = ExtrairRetornoWS(ConfiguracoesNFSe.Geral.ConfigGrupoMsgRet.GrupoMsg);
    const bool lidas = ProcessarListaNFSe(Notas);
    RetWS = ExtrairGrupoResposta(Grupo());
    if (!lidas)
        ExplicarFalha(aMsg);
    return lidas;
}

// Fills in what identifies the batch, protocol and number, and leaves the choice of message to the
// two consults derived from it.
QByteArray TNFSeConsultaDeLote::Corpo(TNFSeG& gerador)
{
    gerador.Protocolo = Protocolo;
    gerador.NumeroLote = NumeroLote;
    return Mensagem(gerador);
}

// TNFSeConsultarSituacaoLoteRPS

TNFSeConsultarSituacaoLoteRPS::TNFSeConsultarSituacaoLoteRPS(TVEVaNFSe& dono, TNotasFiscais& notas)
    : TNFSeConsultaDeLote(dono, notas, kConsultarSituacao)
{
}

void TNFSeConsultarSituacaoLoteRPS::Clear()
{
    TNFSeConsultaDeLote::Clear();
    Situacao.clear();
    Recusa.clear();
}

QString TNFSeConsultarSituacaoLoteRPS::Raiz() const
{
    return Prefixo3 + Perfil(Provedor).Raizes.Situacao;
}

QByteArray TNFSeConsultarSituacaoLoteRPS::Mensagem(TNFSeG& gerador) const
{
    return gerador.Gera_DadosMsgConsSitLote();
}

// The result means "still being processed, ask again", not success: Executar repeats the consult
// while it is true. A final situation, a refusal and an unreadable answer all return false, and
// are told apart by Recusa and Situacao.
bool TNFSeConsultarSituacaoLoteRPS::LerResposta()
{
    Msg.clear();
    aMsg.clear();
    Recusa.clear();
    RetWS = ExtrairRetornoWS(ConfiguracoesNFSe.Geral.ConfigGrupoMsgRet.GrupoMsg);
    RetSitLote = TretSitLote();
    Situacao.clear();
    // An answer in another namespace, cut, or that is no situation says so, and asks no more.
    const auto recusar = [&] {
        // The reason is kept apart from Msg so that Executar can tell a refused answer from a
        // batch that has reached its end.
        Recusa = Msg;
        RetSitLote = TretSitLote();
        RetWS = ExtrairGrupoResposta(Grupo());
        return false;
    };
    if (!RespostaLegivel({}))
        return recusar();
    EntregarResposta(RetSitLote.Leitor);
    RetSitLote.Provedor = Provedor;
    RetSitLote.NameSpaces = NameSpacesDaResposta();
    RetSitLote.LerXml();
    if (!RetSitLote.Recusa.isEmpty()) {
        Msg = "A resposta do provedor não pôde ser lida: " + RetSitLote.Recusa;
        return recusar();
    }
    const TInfSit& lida = RetSitLote.InfSit;
    if (lida.Situacao.isEmpty() && lida.MsgRetorno.empty() && !RetSitLote.Reconhecida &&
        !RespostaLegivel(u"uma situação de lote"))
        return recusar();
    // The situation of another batch says nothing of this one; CONAM names the batch by its protocol.
    const QString consultado = NumeroLote.trimmed(), respondido = lida.NumeroLote.trimmed();
    // Leading zeros make no difference, and a missing number on either side is accepted.
    if (Perfil(Provedor).Transacoes.Respostas != RespostasNFSe::CONAM && !consultado.isEmpty() &&
        !respondido.isEmpty() && respondido != consultado && !MesmoNumero(respondido, consultado)) {
        Msg = QString("A situação da resposta é do lote %1, e não do lote %2 consultado.").arg(respondido, consultado);
        return recusar();
    }
    RetWS = ExtrairGrupoResposta(Grupo());
    Situacao = lida.Situacao;
    // The code for waiting depends on the provider: "2" in the model's numbering and "1" in the
    // others.
    return Situacao == (Perfil(Provedor).Situacoes == SituacoesDoLote::Modelo ? "2" : "1");
}

// Asks for the situation until the batch leaves processing or the tries run out, then gives a
// final situation to ProcessarSituacaoLote. It is false when the answer was refused, when the
// batch is still waiting, and when the provider sent messages.
bool TNFSeConsultarSituacaoLoteRPS::Executar()
{
    using namespace std::chrono_literals;
    if (!AssinaturaCabeNoLeiaute())
        return false;
    Componente.SetStatus(stNFSeConsultaSituacao);
    // The destructor puts the component back to idle on every way out, exceptions included.
    struct AoFim {
        TVEVaNFSe& componente;
        ~AoFim() { componente.SetStatus(stNFSeIdle); }
    } aoFim{Componente};

    const dfe::TWebServicesConf& servicos = ConfiguracoesNFSe.WebServices;
    velvora::Relogio& relogio = Componente.Externo.relogio;
    // A wait before the first consult, separate from the pause between tries.
    if (servicos.AguardarConsultaRet > 0ms)
        relogio.Dormir(servicos.AguardarConsultaRet);
    // Never less than a second: an interval of 200 ms becomes 1000 ms, while one of 5000 ms stays.
    const std::chrono::milliseconds pausa = std::max(servicos.IntervaloTentativas, std::chrono::milliseconds(1000));
    // The consult runs before the count is tested, so 3 tries allow up to 4 requests with 3
    // pauses. A false result ends the loop at once, without a pause.
    for (int tentativa = 0; TNFSeConsultaDeLote::Executar() && tentativa < servicos.Tentativas; ++tentativa)
        relogio.Dormir(pausa);

    if (!Recusa.isEmpty()) {
        Msg = Recusa;
        return false;
    }
    const bool porPrimeiro = Perfil(Provedor).Situacoes != SituacoesDoLote::Modelo;
    // Code "1" is final in the model's numbering (not received) but means waiting in the others,
    // where "2" takes its place among the final codes.
    const QStringList finais{porPrimeiro ? "2" : "1", "3", "4", "5", "Erro"};
    if (!finais.contains(Situacao)) {
        // Still waiting after the last try, or no situation at all: the caller decides whether to ask again.
        Msg.clear();
        return false;
    }
    return ProcessarSituacaoLote();
}

bool TNFSeConsultarSituacaoLoteRPS::ProcessarSituacaoLote()
{
    Msg.clear();
    aMsg.clear();
    const TInfSit& resposta = RetSitLote.InfSit;
    // Messages from the provider take precedence: they are noted and the notes keep the situation
    // they had.
    if (!resposta.MsgRetorno.empty()) {
        AnotarMensagens(resposta.MsgRetorno, true);
        return false;
    }
    for (NotaFiscal& nota : Notas)
        nota.NFSe.Situacao = Situacao;

    QString descricao;
    if (const SituacoesDoLote situacoes = Perfil(Provedor).Situacoes; situacoes != SituacoesDoLote::Modelo) {
        // Outside the model, codes 3 and 4 trade meanings between providers: where success is 3,
        // the warnings are 4, and the reverse elsewhere.
        const bool em3 = situacoes == SituacoesDoLote::ProcessadoEm3;
        // Only the first character is compared. An empty situation gives a null character, which
        // matches no code and leaves the description empty.
        const QChar codigo = Situacao.isEmpty() ? QChar() : Situacao[0];
        if (codigo == '1')
            descricao = "Aguardando processamento";
        else if (codigo == '2')
            descricao = "Não Processado, lote com erro";
        else if (codigo == '3')
            descricao = em3 ? "Lote Processado com sucesso" : "Lote Processado com avisos";
        else if (codigo == '4')
            descricao = em3 ? "Lote Processado com avisos" : "Lote Processado com sucesso";
    } else {
        // Indexed by the enumeration's value, so the order of these texts must follow that of
        // TnfseSituacaoLoteRps.
        static const char* const kDescricoes[] = {"Lote não Recebido.", "Lote não Processado.",
                                                  "Lote Processado com Erro.", "Lote Processado com Sucesso."};
        descricao = kDescricoes[DoCodigo<TnfseSituacaoLoteRps>(Situacao)];
    }
    aMsg = "Método........ : " + Legenda() + "\r\n" + "Numero do Lote : " + resposta.NumeroLote + "\r\n" +
           "Situação...... : " + Situacao + "-" + descricao + "\r\n";
    return true;
}

// TNFSeConsultarLoteRPS

TNFSeConsultarLoteRPS::TNFSeConsultarLoteRPS(TVEVaNFSe& dono, TNotasFiscais& notas)
    : TNFSeConsultaDeLote(dono, notas, kConsultarLote)
{
}

QString TNFSeConsultarLoteRPS::Raiz() const
{
    return Prefixo3 + Perfil(Provedor).Raizes.ConsultaDeLote;
}

QByteArray TNFSeConsultarLoteRPS::Mensagem(TNFSeG& gerador) const
{
    return gerador.Gera_DadosMsgConsLote();
}

QByteArray TNFSeConsultarLoteRPS::CorpoSimples() const
{
    // An empty result tells TNFSePedido to keep the tagged request; providers consulted by value
    // receive the escaped protocol alone.
    return Perfil(Provedor).Transacoes.ConsultasPorValor ? EscaparXml(Protocolo).toUtf8() : QByteArray();
}

// TNFSeConsultarNFSeRPS

TNFSeConsultarNFSeRPS::TNFSeConsultarNFSeRPS(TVEVaNFSe& dono, TNotasFiscais& notas)
    : TNFSePedido(dono, notas, kConsultarNFSeRPS)
{
}

// Only providers whose request is filled from the loaded notes need any; the others are consulted
// by the number, series and type given.
void TNFSeConsultarNFSeRPS::DefinirDadosMsg()
{
    if (Notas.empty() && Perfil(Provedor).Transacoes.PorRpsDasNotas != NotasDoPedido::Nenhuma)
        Componente.Recusar("ERRO: Nenhum RPS carregado ao componente");
    TNFSePedido::DefinirDadosMsg();
}

QString TNFSeConsultarNFSeRPS::Raiz() const
{
    return Prefixo3 + Perfil(Provedor).Raizes.PorRps;
}

// The first note decides whether the whole list goes by note or by RPS. Entries without the number
// that the chosen form needs are left out: if the first has a note number and the second only an
// RPS number, the second is skipped.
QByteArray TNFSeConsultarNFSeRPS::ListaISSDSF() const
{
    if (Notas.empty())
        return {};
    const auto texto = [](const QString& valor) { return EscaparXml(valor).toUtf8(); };
    const auto id = [&](const char* prefixo, const QString& numero) { return "Id=\"" + texto(prefixo + numero) + '"'; };
    // The two forms take the municipal registration from different places: by note it is the
    // issuer's in the settings, by RPS it is that of the provider in each RPS.
    const bool porNota = !Notas[0].NFSe.Numero.isEmpty();
    QByteArray lista;
    for (const NotaFiscal& nota : Notas) {
        const TNFSe& nfse = nota.NFSe;
        if (porNota && !nfse.Numero.isEmpty())
            lista += dfe::Elemento(
                "Nota",
                dfe::Elemento("InscricaoMunicipalPrestador", texto(ConfiguracoesNFSe.Geral.Emitente.InscMun)) +
                    dfe::Elemento("NumeroNota", SomenteNumeros(nfse.Numero).toUtf8()) +
                    dfe::Elemento("CodigoVerificacao", texto(nfse.CodigoVerificacao)),
                id("nota:", nfse.Numero));
        else if (!porNota && !nfse.IdentificacaoRps.Numero.isEmpty())
            lista +=
                dfe::Elemento("RPS",
                              dfe::Elemento("InscricaoMunicipalPrestador", texto(nfse.Prestador.InscricaoMunicipal)) +
                                  dfe::Elemento("NumeroRPS", SomenteNumeros(nfse.IdentificacaoRps.Numero).toUtf8()) +
                                  dfe::Elemento("SeriePrestacao", texto(nfse.SeriePrestacao)),
                              id("rps:", nfse.IdentificacaoRps.Numero));
    }
    return dfe::Elemento(porNota ? "NotaConsulta" : "RPSConsulta", lista);
}

// The identification of the RPS goes in for every family; ISSDSF adds the list made from the
// notes, and Governa the access key and verification code of the first one.
QByteArray TNFSeConsultarNFSeRPS::Corpo(TNFSeG& gerador)
{
    gerador.NumeroRps = NumeroRps;
    gerador.SerieRps = Serie;
    gerador.TipoRps = Tipo;
    const NotasDoPedido notas = Perfil(Provedor).Transacoes.PorRpsDasNotas;
    if (notas == NotasDoPedido::ISSDSF) {
        gerador.Transacao = Notas.Transacao;
        gerador.Notas = ListaISSDSF();
    }
    if (notas == NotasDoPedido::Governa && !Notas.empty()) {
        gerador.ChaveAcessoPrefeitura = Notas[0].NFSe.Prestador.ChaveAcesso;
        gerador.CodVerificacaoRPS = Notas[0].NFSe.CodigoVerificacao;
    }
    return gerador.Gera_DadosMsgConsNFSeRPS();
}

QByteArray TNFSeConsultarNFSeRPS::CorpoSimples() const
{
    // As in the consult of a batch, the value travels alone, here the number of the RPS.
    return Perfil(Provedor).Transacoes.ConsultasPorValor ? EscaparXml(NumeroRps).toUtf8() : QByteArray();
}

// TNFSeConsultarNFSe

TNFSeConsultarNFSe::TNFSeConsultarNFSe(TVEVaNFSe& dono, TNotasFiscais& notas) : TNFSePedido(dono, notas, kConsultarNFSe)
{
}

// The name has eight digits for each end of the period, the initial date first; with neither date
// it is "1899123018991230".
QString TNFSeConsultarNFSe::GerarPrefixoArquivo()
{
    // A period without dates is named by the day that counts as none.
    const auto dia = [](const QDateTime& data) {
        return data.isValid() ? data.toString("yyyyMMdd") : QString("18991230");
    };
    return dia(DataInicial) + dia(DataFinal);
}

QString TNFSeConsultarNFSe::Raiz() const
{
    const RaizesNFSe& raizes = Perfil(Provedor).Raizes;
    const QString& prefixo = raizes.ConsultaDeNFSeNoPrefixo4 ? Prefixo4 : Prefixo3;
    // The profile's own name for the root wins; only where it is null does the layout decide.
    if (raizes.ConsultaDeNFSe)
        return prefixo + raizes.ConsultaDeNFSe;
    // The second layout names the consult of the notes that the provider issued.
    return prefixo +
           (ProvedorToLayoutXML(Provedor) == loABRASFv2 ? "ConsultarNfseServicoPrestadoEnvio" : "ConsultarNfseEnvio");
}

// The search criteria go in as the caller set them, except that CNPJs are reduced to digits and
// the moments lose their time of day.
QByteArray TNFSeConsultarNFSe::Corpo(TNFSeG& gerador)
{
    gerador.DataInicial = DataInicial.date();
    gerador.DataFinal = DataFinal.date();
    gerador.NumeroNFSe = NumeroNFSe;
    gerador.Pagina = Pagina;
    gerador.IMTomador = IMTomador;
    gerador.NomeInter = NomeInter;
    gerador.IMInter = IMInter;
    gerador.SerieNFSe = Serie;
    gerador.CNPJTomador = SomenteNumeros(CNPJTomador);
    gerador.CNPJInter = SomenteNumeros(CNPJInter);
    return gerador.Gera_DadosMsgConsNFSe();
}

// TNFSeAbrirSessao

TNFSeAbrirSessao::TNFSeAbrirSessao(TVEVaNFSe& dono, TNotasFiscais& notas) : TNFSePedido(dono, notas, kAbrirSessao) {}

// The identifier is dropped with the rest, so that a session that fails to open cannot leave the
// previous one's in use.
void TNFSeAbrirSessao::Clear()
{
    TNFSePedido::Clear();
    HashIdent.clear();
}

QByteArray TNFSeAbrirSessao::Corpo(TNFSeG& gerador)
{
    return gerador.Gera_DadosMsgAbrirSessao();
}

// The identifier is stored before the answer is judged, which is why a refused answer has to clear
// it again.
bool TNFSeAbrirSessao::LerResposta()
{
    RetWS = ExtrairRetornoWS(ConfiguracoesNFSe.Geral.ConfigGrupoMsgRet.GrupoMsg);
    TretAbrirSessao sessao;
    EntregarResposta(sessao.Leitor);
    sessao.Provedor = Provedor;
    sessao.NameSpaces = NameSpacesDaResposta();
    sessao.LerXml();
    HashIdent = sessao.InfAbrirSessao.HashIdent;
    RetWS = ExtrairGrupoResposta(Grupo());
    Msg.clear();
    aMsg.clear();
    if (!sessao.Recusa.isEmpty()) {
        HashIdent.clear();
        Msg = "A resposta do provedor não pôde ser lida: " + sessao.Recusa;
        return false;
    }
    AnotarMensagens(sessao.InfAbrirSessao.MsgRetorno, true);
    // A session without an identifier cannot carry a batch.
    if (HashIdent.isEmpty())
        ExplicarFalha("O provedor não deu o identificador da sessão.");
    // Success is an empty Msg, so a message noted there fails the opening even when an identifier
    // came with it.
    return Msg.isEmpty();
}

// TNFSeFecharSessao

TNFSeFecharSessao::TNFSeFecharSessao(TVEVaNFSe& dono, TNotasFiscais& notas) : TNFSePedido(dono, notas, kFecharSessao) {}

QByteArray TNFSeFecharSessao::Corpo(TNFSeG& gerador)
{
    // The session to close is named by the identifier that its opening returned, which must be in
    // HashIdent by now.
    gerador.HashIdent = HashIdent;
    return gerador.Gera_DadosMsgFecharSessao();
}

// Closing is not judged: the answer is only reduced to its group, and the result is true whatever
// it says.
bool TNFSeFecharSessao::LerResposta()
{
    RetWS = ExtrairRetornoWS(ConfiguracoesNFSe.Geral.ConfigGrupoMsgRet.GrupoMsg);
    RetWS = ExtrairGrupoResposta(Grupo());
    Msg.clear();
    aMsg.clear();
    return true;
}

// TNFSeCancelarNFSe

TNFSeCancelarNFSe::TNFSeCancelarNFSe(TVEVaNFSe& dono, TNotasFiscais& notas)
    : TNFSeTransacao(dono, kCancelar), Notas(notas)
{
}

void TNFSeCancelarNFSe::Clear()
{
    TNFSeTransacao::Clear();
    DataHora = {};
}

// Writes every loaded note in the shape that the provider's family expects. Families that name the
// note by fields of the request instead get an empty list.
QByteArray TNFSeCancelarNFSe::NotasACancelar() const
{
    QByteArray lista;
    const QByteArray p3 = Prefixo3.toUtf8(), p4 = Prefixo4.toUtf8();
    for (const NotaFiscal& nota : Notas) {
        const TNFSe& nfse = nota.NFSe;
        switch (Perfil(Provedor).Transacoes.NotasACancelar) {
        case NotasDoPedido::Nenhuma: break;
        case NotasDoPedido::ISSDSF:
            lista += NotaISSDSF(nfse, ConfiguracoesNFSe.Geral.Emitente.InscMun, &MotivoCancelamento);
            break;
        // Two sibling elements for each note with nothing around them, so the order, key and then
        // reason, is what keeps the pairs together.
        case NotasDoPedido::Infisc:
            lista += dfe::Elemento("chvAcessoNFS-e", Texto(nfse.ChaveNFSe)) +
                     dfe::Elemento("motivo", Texto(CodigoCancelamento));
            break;
        case NotasDoPedido::Governa:
            lista += dfe::Elemento(
                p4 + "NotCan",
                dfe::Elemento(p4 + "InfNotCan", dfe::Elemento(p3 + "NumNot", SomenteNumeros(nfse.Numero).toUtf8()) +
                                                    dfe::Elemento(p3 + "CodVer", Texto(nfse.CodigoVerificacao)) +
                                                    dfe::Elemento(p3 + "DesMotCan", Texto(MotivoCancelamento))));
            break;
        }
    }
    return lista;
}

// The request is about the first note loaded, which supplies its number, series, RPS, value and
// key. Then come the family's list, the body, the extra envelope where there is one, and the
// signature.
void TNFSeCancelarNFSe::DefinirDadosMsg()
{
    if (Notas.empty()) {
        Componente.Recusar("ERRO: Nenhuma NFS-e carregada ao componente");
    }
    const TNFSe& primeira = Notas[0].NFSe;
    // The request names the note of the list; a number given for another note is not silently replaced.
    if (!NumeroNFSe.trimmed().isEmpty() && !MesmoNumero(NumeroNFSe, primeira.Numero) &&
        NumeroNFSe.trimmed() != primeira.Numero.trimmed()) {
        Componente.Recusar(
            QString("ERRO: A NFS-e %1 não é a nota carregada ao componente (%2)").arg(NumeroNFSe, primeira.Numero));
    }
    PrepararPedido();
    const RaizesNFSe& raizes = Perfil(Provedor).Raizes;
    TagGrupo = (raizes.CancelamentoSemPrefixo ? QString() : Prefixo3) + raizes.Cancelamento;
    // From here on the number is written as the note has it: a caller's "0042" was accepted for
    // note "42", and "42" is what travels.
    NumeroNFSe = primeira.Numero;
    // Depends on NumeroNFSe having been settled just above, and comes before the tags are defined.
    URI = IdDoPedido(Provedor, Layout(), ConfiguracoesNFSe.Geral.Emitente, NumeroNFSe);
    DefinirTagsDadosMsg();
    vNotas = NotasACancelar();

    TNFSeG gerador;
    ConfigurarGeradorDadosMsg(gerador);
    const TransacoesNFSe& regras = Perfil(Provedor).Transacoes;
    // The text that is signed has fixed widths, 8 for the registration and 12 for the number:
    // "1234" and "57" give "00001234000000000057". Longer values are cut to their first
    // characters.
    if (regras.AssinaturaPorDigest) {
        const QString im = gerador.IM.trimmed().rightJustified(8, '0').left(8);
        const QString numero = NumeroNFSe.trimmed().rightJustified(12, '0').left(12);
        gerador.AssinaturaCan = QString::fromLatin1(Componente.SSL.CalcHash(
            (im + numero).toLatin1(), dfe::dgstSHA1, dfe::outBase64, dfe::TDFeSSL::Hash::Assinado));
    }
    // The test municipality applies only in the test environment and when the profile has one.
    // Otherwise the note's own municipality is used where asked for, and in the remaining cases
    // the code already in the generator stays.
    if (regras.MunicipioDeTeste != 0 && ConfiguracoesNFSe.WebServices.Ambiente == taHomologacao)
        gerador.CodMunicipio = regras.MunicipioDeTeste;
    else if (regras.MunicipioDoPrestador)
        gerador.CodMunicipio = primeira.PrestadorServico.Endereco.CodigoMunicipio.toInt();
    gerador.NumeroNFSe = NumeroNFSe;
    gerador.CodigoCanc = CodigoCancelamento;
    gerador.MotivoCanc = MotivoCancelamento;
    gerador.SerieNFSe = primeira.SeriePrestacao;
    gerador.NumeroRps = primeira.IdentificacaoRps.Numero;
    gerador.SerieRps = primeira.IdentificacaoRps.Serie;
    gerador.ValorNota = primeira.ValoresNfse.ValorLiquidoNfse;
    gerador.Transacao = Notas.Transacao;
    gerador.NumeroLote = Notas.NumeroLote;
    gerador.Notas = vNotas;
    // For these providers the test flag comes from the note itself and replaces the value taken
    // from the list above.
    if (regras.TransacaoDeTeste)
        gerador.Transacao = primeira.Producao == snNao;
    // A note without a key of its own keeps the issuer's.
    if (!primeira.Prestador.ChaveAcesso.isEmpty())
        gerador.ChaveAcessoPrefeitura = primeira.Prestador.ChaveAcesso;
    const QByteArray corpo = gerador.Gera_DadosMsgCancelarNFSe();
    Envolver(corpo);
    // Betha's request goes round the Pedido that the tags hold.
    if (regras.CancelamentoEnvolto && !DadosMsg.isEmpty())
        DadosMsg = '<' + TagGrupo.toUtf8() + NameSpaceDad + '>' + DadosMsg + "</" + TagGrupo.toUtf8() + '>';

    // Signing comes after the extra envelope, so that the signature is made over the structure
    // that travels.
    if (ConfiguracoesNFSe.Geral.ConfigAssinar.Cancelar && !DadosMsg.isEmpty()) {
        // Some families sign the request whole; the common model signs its InfPedidoCancelamento, the signature
        // closing the Pedido (Betha's has no prefix).
        const QString pedido = regras.CancelamentoEnvolto ? QString("Pedido") : Prefixo3 + "Pedido";
        // A family whose cancellation has no Pedido of the common model signs its request whole, as its consults.
        const bool inteiro = regras.CancelamentoInteiro || !DadosMsg.contains("</" + pedido.toUtf8() + '>');
        // When the request is signed whole the signature closes the root, otherwise the Pedido
        // inside it. Looking for the closing tag in the finished body covers families whose body
        // has no such element.
        const QString elemento = inteiro ? TagGrupo : pedido;
        const QByteArray assinado = inteiro ? "" : "InfPedidoCancelamento";
        if (!AssinarPedido("Cancelar", {elemento.toUtf8(), assinado}, "Falha ao Assinar - Cancelar NFS-e: "))
            return;
    }
    FecharPedido();
}

// A valid date of cancellation is the proof that the note was cancelled, and the result is true
// only with one. Answers that cannot be read, or that confirm another note, leave DataHora
// invalid.
bool TNFSeCancelarNFSe::LerResposta()
{
    RetWS = ExtrairRetornoWS(ConfiguracoesNFSe.Geral.ConfigGrupoMsgRet.GrupoMsg);
    RetCancNFSe = TretCancNFSe();
    DataHora = {};
    Msg.clear();
    aMsg.clear();
    if (!RespostaLegivel({}))
        return false;
    EntregarResposta(RetCancNFSe.Leitor);
    RetCancNFSe.Provedor = Provedor;
    RetCancNFSe.NameSpaces = NameSpacesDaResposta();
    // The version is passed to the reader here as well, which the other readers in these
    // transactions do not receive.
    RetCancNFSe.VersaoXML = VersaoXML;
    RetCancNFSe.LerXml();
    if (!RetCancNFSe.Recusa.isEmpty()) {
        Msg = "A resposta do provedor não pôde ser lida: " + RetCancNFSe.Recusa;
        RetCancNFSe = TretCancNFSe();
        return false;
    }
    RetWS = ExtrairGrupoResposta(Grupo());
    DataHora = RetCancNFSe.InfCanc.DataHora;

    Msg.clear();
    aMsg.clear();
    // The summary for the user is written only when the provider sent no messages, and its date is
    // left blank when there is none.
    if (AnotarMensagens(RetCancNFSe.InfCanc.MsgRetorno, true) == 0)
        aMsg = "Método........ : " + Legenda() + "\r\n" + "Numero da NFSe : " + NumeroNFSe + "\r\n" +
               "Data Hora..... : " + (DataHora.isValid() ? DataHora.toString("dd/MM/yyyy HH:mm:ss") : QString()) +
               "\r\n";
    // A confirmation that names another note cancelled that one, not this. Infisc's names the note by its access
    // key, which is no number.
    QStringList nomeadas;
    if (Perfil(Provedor).Transacoes.Respostas != RespostasNFSe::Infisc &&
        !RetCancNFSe.InfCanc.Pedido.IdentificacaoNfse.Numero.trimmed().isEmpty())
        nomeadas << RetCancNFSe.InfCanc.Pedido.IdentificacaoNfse.Numero.trimmed();
    for (const TNotaCancelada& nota : RetCancNFSe.InfCanc.NotasCanceladas)
        if (!nota.NumeroNota.trimmed().isEmpty())
            nomeadas << nota.NumeroNota.trimmed();
    // Equal text is enough, so numbers that are not integers can match too; otherwise they are
    // compared by value, ignoring leading zeros.
    const auto desta = [&](const QString& numero) {
        return numero == NumeroNFSe.trimmed() || MesmoNumero(numero, NumeroNFSe);
    };
    // The names matter only when the answer confirms a cancellation. One match among them is
    // enough, and a confirmation that names no note is accepted on its date alone.
    if (DataHora.isValid() && !nomeadas.isEmpty() && std::ranges::none_of(nomeadas, desta)) {
        Msg = QString("A resposta confirma o cancelamento da NFS-e %1, e não o da NFS-e %2 pedida; nada foi "
                      "cancelado.")
                  .arg(nomeadas.join(", "), NumeroNFSe);
        // Both are cleared so that a caller looking at the date or at the parsed answer does not
        // take the note for cancelled.
        DataHora = {};
        RetCancNFSe = TretCancNFSe();
        return false;
    }
    const bool cancelada = DataHora.isValid();
    // A failure always says why.
    if (!cancelada)
        ExplicarFalha("O provedor não confirmou o cancelamento da NFS-e " + NumeroNFSe + '.');
    return cancelada;
}

// When files are to be saved, a second copy of the answer goes to the folder of the notes, under
// the transaction's prefix and "-can.xml", besides what the base class writes.
void TNFSeCancelarNFSe::SalvarResposta()
{
    TNFSeTransacao::SalvarResposta();
    if (ConfiguracoesNFSe.Arquivos.Salvar)
        Componente.Gravar(JuntarCaminho(GetPathNFSe(Componente), NomeSeguro(GerarPrefixoArquivo() + "-can.xml")),
                          RetWS);
}

// TNFSeSubstituirNFSe

TNFSeSubstituirNFSe::TNFSeSubstituirNFSe(TVEVaNFSe& dono, TNotasFiscais& notas)
    : TNFSeTransacao(dono, kSubstituir), Notas(notas)
{
}

// Joins two documents in one request: the cancellation of NumeroNFSe and the RPS that take its
// place. The RPS are signed first and the Pedido after them.
void TNFSeSubstituirNFSe::DefinirDadosMsg()
{
    PrepararPedido();
    // The component signed the RPS as Substituir says.
    const TConfigAssinar& assinar = ConfiguracoesNFSe.Geral.ConfigAssinar;
    IncluirNotas(Notas, assinar.RPS || assinar.Substituir);
    TagGrupo = Prefixo3 + "SubstituirNfseEnvio";
    URI = IdDoPedido(Provedor, Layout(), ConfiguracoesNFSe.Geral.Emitente, NumeroNFSe);
    DefinirTagsDadosMsg();
    // These entries, each with the reason, replace the notes that IncluirNotas gathered.
    if (Perfil(Provedor).Transacoes.NotasACancelar == NotasDoPedido::ISSDSF) {
        vNotas.clear();
        for (const NotaFiscal& nota : Notas)
            vNotas += NotaISSDSF(nota.NFSe, ConfiguracoesNFSe.Geral.Emitente.InscMun, &MotivoCancelamento);
    }
    {
        TNFSeG gerador;
        ConfigurarGeradorDadosMsg(gerador);
        gerador.NumeroNFSe = NumeroNFSe;
        gerador.CodigoCanc = CodigoCancelamento;
        gerador.MotivoCanc = MotivoCancelamento;
        gerador.NumeroRps = NumeroRps;
        gerador.QtdeNotas = int(Notas.size());
        gerador.Notas = vNotas;
        gerador.NumeroLote = Notas.NumeroLote;
        gerador.Transacao = Notas.Transacao;
        const QByteArray corpo = gerador.Gera_DadosMsgSubstituirNFSe();
        Envolver(corpo);
    }
    DadosMsg.replace(dfe::kDeclaracaoUtf8, ""); // what is signed must be what is sent
    AssinarRpsNoPedido(Notas);
    if (ConfiguracoesNFSe.Geral.ConfigAssinar.Substituir && !DadosMsg.isEmpty() &&
        !AssinarPedido("Substituir", {(Prefixo3 + "Pedido").toUtf8(), "InfPedidoCancelamento"},
                       "Falha ao Assinar - Cancelar NFS-e: "))
        return;
    FecharPedido();
}

// True only when Msg ends empty, which takes both an answer recognised as the substitution's own
// and no message noted in Msg.
bool TNFSeSubstituirNFSe::LerResposta()
{
    RetWS = ExtrairRetornoWS(ConfiguracoesNFSe.Geral.ConfigGrupoMsgRet.GrupoMsg);
    TretSubsNFSe resposta;
    EntregarResposta(resposta.Leitor);
    resposta.Provedor = Provedor;
    resposta.NameSpaces = NameSpacesDaResposta();
    resposta.LerXml();
    if (!resposta.Recusa.isEmpty()) {
        Msg = "A resposta do provedor não pôde ser lida: " + resposta.Recusa;
        return false;
    }
    RetWS = ExtrairGrupoResposta(Grupo());
    Msg.clear();
    aMsg.clear();
    AnotarMensagens(resposta.MsgRetorno, true);
    // No message is a success only in the substitution's own answer.
    if (!resposta.Respondida)
        ExplicarFalha("O provedor não respondeu à substituição da NFS-e " + NumeroNFSe + '.');
    return Msg.isEmpty();
}

} // namespace velvora::nfse
