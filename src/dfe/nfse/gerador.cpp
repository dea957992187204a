/*
 * Builds the bodies of the NFS-e requests, one function per request and family of providers. A
 * Gera_ method names a request by a pointer to a member of PedidosDaFamilia; Mensagem and Corpo
 * look it up in the provider's table, run the function found there between Iniciar and Terminar,
 * and return the text gathered in Gerador. The functions share that generator, its current prefix
 * and the attributes that PrepararAtributos derives, so the order of their calls is the order of
 * the XML. The request's data, Notas with its ready XML among them, must be set before a Gera_
 * method is called.
 */
#include "dfe/nfse/gerador.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "dfe/municipios/siafi.h"
#include "dfe/nfse/escritores/escrita.h"
#include "dfe/nfse/familias.h"
#include "dfe/xml/texto_xml.h"

#include <QDate>
#include <QDateTime>

namespace velvora::nfse {

// Keeps the digits alone, which later code relies on: LoteEL and GerarSP tell a CNPJ from a CPF by
// the length of cnpj_.
void TNFSeG::SetCNPJ(const QString& valor)
{
    cnpj_ = SomenteNumeros(valor);
}

void TNFSeG::SetCNPJPrefeitura(const QString& valor)
{
    cnpjPrefeitura_ = SomenteNumeros(valor);
}

namespace {

QString VerdadeiroOuFalso(bool valor)
{
    return valor ? "true" : "false";
}

/// The entity number that Equiplano gives each of its cities; empty for any other.
QString CodIBGEToIdEntidade(int codigo)
{
    // Searched from first to last. For a city outside the table the empty result still goes to the
    // idEntidade field, which its callers declare Obrigatorio.
    static constexpr std::pair<int, const char*> entidades[] = {
        {4102307, "23"}, {4104501, "50"}, {4104659, "141"}, {4107207, "68"}, {4108403, "35"},  {4109807, "332"},
        {4120606, "28"}, {4122008, "19"}, {4123501, "54"},  {4126306, "61"}, {4127106, "260"}, {4127700, "136"}};
    for (const auto& [ibge, entidade] : entidades)
        if (ibge == codigo)
            return entidade;
    return {};
}

/// A number in its shortest decimal form, with "." and without thousands: "1500", "1500.5", "0.1".
QString DecimalCurto(Currency valor)
{
    // FloatingPointShortest asks for the fewest digits that read back as the same double, so no
    // padding zeros and no binary tail such as 0.1000000000000000055 appear.
    return QString::number(valor.ToDouble(), 'f', QLocale::FloatingPointShortest);
}

/// The layout version as ISSDSF's header takes it, a whole number of one to three digits: "1.00" is "1".
QString VersaoDSF(const QString& versao)
{
    // Only the text before the first point counts. Taking the digits of the whole version would
    // turn 1.00 into 100; a version without a point passes entire.
    return SomenteNumeros(versao.section('.', 0, 0));
}

/// The identifier of an EL batch: the RPS's number and series, zero-filled on the left to 15 characters.
QString IdLoteEL(const QString& numeroRps, const QString& serieRps)
{
    // Fifteen zeros go in front and the last 15 characters are kept: number 123 and series 1 give
    // 000000000001231. A longer text loses characters at its left end, so the series outlives the
    // number's first digits. The number is cut down to digits, the series is not.
    return (QString(15, '0') + SomenteNumeros(numeroRps) + serieRps).right(15);
}

/// The identifier of a Tecnos batch: "1", the year, the CNPJ and the batch number padded to 16 digits.
QString IdLoteTecnos(const QString& cnpj, const QString& numeroLote)
{
    // The conversion drops leading zeros and tells whether the batch number is a number at all;
    // one that is not counts as 1. Batch 42 ends the identifier as 0000000000000042, and with a
    // CNPJ of 14 digits the whole has 1 + 4 + 14 + 16 = 35 characters. The year is that of the
    // local clock, so the same batch gets another identifier in another year.
    bool numero = false;
    const qint64 lote = numeroLote.toLongLong(&numero);
    const QString digitos = QString::number(numero ? lote : 1).rightJustified(16, '0', true);
    return '1' + QString::number(QDate::currentDate().year()).rightJustified(4, '0') + cnpj + digitos;
}

} // namespace

// Derives the attribute texts and the batch identifier from the provider's profile and the fields
// set by the caller. Iniciar runs it for each request, so every value is assigned afresh and
// nothing piles up from one request to the next. Each attribute text is either empty or ready to
// stand right behind an element's name.
void TNFSeG::PrepararAtributos()
{
    const PedidosNFSe& regras = Perfil(Provedor).Pedidos;
    aVersao.clear();
    if (!VersaoDados.isEmpty() && !Perfil(Provedor).SemVersaoNoPedido)
        aVersao = AtributoXml(QString(regras.AtributoDeVersao), VersaoDados).toUtf8();

    // The blank in front separates the namespace from the element name that the bodies put before
    // it.
    aNameSpace = regras.NameSpaceNosGrupos ? ' ' + NameSpaceDad.toUtf8() : QByteArray();

    // Assigned, not appended: the prefix starts the identifier again and the switch adds the part
    // that the provider's form asks for.
    IdLote = regras.PrefixoDoIdDoLote;
    switch (regras.FormaDoIdDoLote) {
    case IdDoLote::Numero: IdLote += NumeroLote; break;
    case IdDoLote::ComCnpjEIM: IdLote += cnpj_ + IM + NumeroLote; break;
    case IdDoLote::Tecnos: IdLote += IdLoteTecnos(cnpj_, NumeroLote); break;
    case IdDoLote::DoRps: IdLote += IdLoteEL(NumeroRps, SerieRps); break;
    // The local time to the second is part of the identifier, so the same batch built again a
    // second later carries another one.
    case IdDoLote::ComHora:
        IdLote += NumeroLote + '_' + QDateTime::currentDateTime().toString("ddMMyyyy_HHmmss");
        break;
    }

    // Has to come after the switch, since it quotes the finished IdLote. The attribute needs both
    // a configured name and a provider whose batch takes it; otherwise the element is written
    // without one.
    aIdentificador.clear();
    if (!Identificador.isEmpty() && !regras.LoteSemIdentificador)
        aIdentificador = AtributoXml(Identificador, IdLote).toUtf8();

    // Keeps the prefix as it was at the first request, before the lines below may clear it. The
    // substitution needs it to close an element that was opened with the configured prefix. The
    // test is for null and not for empty, so a configured prefix that is empty but set counts as
    // kept.
    if (Prefixo3Configurado.isNull())
        Prefixo3Configurado = Prefixo3;
    if (regras.SemPrefixo3)
        Prefixo3.clear();
}

// Publishes the alerts along with the text: PossuiAlertas is true when the generator's list holds
// any, and the text is returned in either case.
QByteArray TNFSeG::Terminar()
{
    PossuiAlertas = !Gerador.ListaDeAlertas.isEmpty();
    return Gerador.ArquivoFormatoXML;
}

// The attributes come first, then the emptied buffer, so that the body function starts with no
// text from the request before.
void TNFSeG::Iniciar()
{
    PrepararAtributos();
    Gerador.ArquivoFormatoXML.clear();
}

// The tables are constants with static storage, so the returned reference stays good for the whole
// run. Their lambdas capture nothing, which lets them turn into plain function pointers; the
// TNFSeG to work on comes as the argument. A member that a table leaves out takes the default of
// the struct: InfRps for the notes, no session, no openings of its own. The common model's table
// stands first because others copy its pointers.
const PedidosDaFamilia& DescricaoDosPedidos(TnfseProvedor provedor)
{
    // The common model's requests, which the other families take where they have none of their own.
    static constexpr PedidosDaFamilia abrasf = {
        .Lote = [](TNFSeG& g) { g.LoteABRASF(); },
        .Gerar = [](TNFSeG& g) { g.GerarABRASF(); },
        .Situacao = [](TNFSeG& g) { g.ConsultaDeLoteABRASF(false); },
        .ConsultaDeLote = [](TNFSeG& g) { g.ConsultaDeLoteABRASF(true); },
        .PorRps = [](TNFSeG& g) { g.PorRpsABRASF(); },
        .ConsultaDeNFSe = [](TNFSeG& g) { g.ConsultaDeNFSeABRASF(); },
        .Cancelamento = [](TNFSeG& g) { g.CancelamentoABRASF(); },
    };
    // The status and the batch consult are the same text, the protocol. The null entry for the
    // consult by RPS makes Corpo return an empty body.
    static constexpr PedidosDaFamilia nfseBrasil = {
        .Lote = [](TNFSeG& g) { g.LoteNFSeBrasil(); },
        .Gerar = abrasf.Gerar,
        .Situacao = [](TNFSeG& g) { g.TextoNFSeBrasil(g.Protocolo); },
        .ConsultaDeLote = [](TNFSeG& g) { g.TextoNFSeBrasil(g.Protocolo); },
        .PorRps = nullptr,
        .ConsultaDeNFSe = abrasf.ConsultaDeNFSe,
        .Cancelamento = [](TNFSeG& g) { g.TextoNFSeBrasil(g.NumeroRps); },
        .rps = &kRpsNFSeBrasil,
        // Its cancellation is the bare RPS number, which no Pedido could close.
        .cancelamento = PedidoDoCancelamento::Nenhum,
    };
    // The batch, the consult by RPS and the cancellation here all carry Notas inside a Lote, so
    // the caller has to fill Notas for each of them with what that request lists.
    static constexpr PedidosDaFamilia dsf = {
        .Lote = [](TNFSeG& g) { g.LoteDSF(); },
        .Gerar = nullptr,
        .Situacao = nullptr,
        .ConsultaDeLote = [](TNFSeG& g) { g.ConsultaDeLoteDSF(); },
        .PorRps = [](TNFSeG& g) { g.PorRpsDSF(); },
        .ConsultaDeNFSe = [](TNFSeG& g) { g.ConsultaDeNFSeDSF(); },
        .Cancelamento = [](TNFSeG& g) { g.CancelamentoISSDSF(); },
        .rps = &kRpsInteiro,
        .rpsAssinado = nullptr,
        .cancelamento = PedidoDoCancelamento::Nenhum,
    };
    // The status and the batch consult share one body; what tells them apart is the schema named
    // in their openings, so the two rows must not be merged.
    static constexpr PedidosDaFamilia equiplano = {
        .Lote = [](TNFSeG& g) { g.LoteEquiplano(); },
        .Gerar = nullptr,
        .Situacao = [](TNFSeG& g) { g.ConsultaDeLoteEquiplano(); },
        .ConsultaDeLote = [](TNFSeG& g) { g.ConsultaDeLoteEquiplano(); },
        .PorRps = [](TNFSeG& g) { g.PorRpsEquiplano(); },
        .ConsultaDeNFSe = nullptr,
        .Cancelamento = [](TNFSeG& g) { g.CancelamentoEquiplano(); },
        .rps = &kRpsInteiro,
        .rpsAssinado = nullptr,
        .aberturas = {{svLote, Abertura::Equiplano, "esRecepcionarLoteRpsEnvio_v01.xsd"},
                      {svConsultaDeLote, Abertura::Equiplano, "esConsultarLoteRpsEnvio_v01.xsd"},
                      {svPorRps, Abertura::Equiplano, "esConsultarNfsePorRpsEnvio_v01.xsd"},
                      {svSituacao, Abertura::Equiplano, "esConsultarSituacaoLoteRpsEnvio_v01.xsd"},
                      {svCancelamento, Abertura::Equiplano, "esCancelarNfseEnvio_v01.xsd"}},
        .cancelamento = PedidoDoCancelamento::Nenhum,
    };
    // The status request is the common model's own, while the other consults go to Agili's
    // functions, which add its digital key.
    static constexpr PedidosDaFamilia agili = {
        .Lote = [](TNFSeG& g) { g.LoteAgili(); },
        .Gerar = [](TNFSeG& g) { g.GerarAgili(); },
        .Situacao = abrasf.Situacao,
        .ConsultaDeLote = [](TNFSeG& g) { g.ConsultaDeLoteAgili(); },
        .PorRps = [](TNFSeG& g) { g.PorRpsAgili(); },
        .ConsultaDeNFSe = [](TNFSeG& g) { g.ConsultaDeNFSeAgili(); },
        .Cancelamento = [](TNFSeG& g) { g.CancelamentoAgili(); },
        .rpsDaDeclaracao = &kDeclaracaoAgili,
        .cancelamento = PedidoDoCancelamento::DeAgili,
    };
    // The one table that fills the session requests.
    static constexpr PedidosDaFamilia el = {
        .Lote = [](TNFSeG& g) { g.LoteEL(); },
        .Gerar = nullptr,
        .Situacao = [](TNFSeG& g) { g.ConsultaDeLoteEL(); },
        .ConsultaDeLote = [](TNFSeG& g) { g.ConsultaDeLoteEL(); },
        .PorRps = [](TNFSeG& g) { g.PorRpsEL(); },
        .ConsultaDeNFSe = [](TNFSeG& g) { g.ConsultaDeNFSeEL(); },
        .Cancelamento = [](TNFSeG& g) { g.CancelamentoEL(); },
        .AbrirSessao = [](TNFSeG& g) { g.AbrirSessaoEL(); },
        .FecharSessao = [](TNFSeG& g) { g.FecharSessaoEL(); },
        .rps = &kRpsInteiro,
        .rpsAssinado = nullptr,
    };
    static constexpr PedidosDaFamilia infisc = {
        .Lote = [](TNFSeG& g) { g.LoteInfisc(); },
        .Gerar = nullptr,
        .Situacao = [](TNFSeG& g) { g.SituacaoInfisc(); },
        .ConsultaDeLote = nullptr,
        .PorRps = nullptr,
        .ConsultaDeNFSe = [](TNFSeG& g) { g.ConsultaDeNFSeInfisc(); },
        .Cancelamento = [](TNFSeG& g) { g.CancelamentoInfisc(); },
        .rps = &kNFSeInfisc,
        .rpsAssinado = nullptr,
    };
    // Both consults of a protocol run the same function and differ in the name of the group alone.
    static constexpr PedidosDaFamilia conam = {
        .Lote = [](TNFSeG& g) { g.LoteCONAM(); },
        .Gerar = abrasf.Gerar,
        .Situacao = [](TNFSeG& g) { g.ConsultaDeLoteCONAM("Sdt_consultaprotocoloin"); },
        .ConsultaDeLote = [](TNFSeG& g) { g.ConsultaDeLoteCONAM("Sdt_consultanotasprotocoloin"); },
        .PorRps = abrasf.PorRps,
        .ConsultaDeNFSe = abrasf.ConsultaDeNFSe,
        .Cancelamento = [](TNFSeG& g) { g.CancelamentoCONAM(); },
        .rps = &kRpsInteiro,
        .rpsAssinado = nullptr,
    };
    // Batch and cancellation share one function too: the group's name tells which it is, and Notas
    // holds the contents.
    static constexpr PedidosDaFamilia governa = {
        .Lote = [](TNFSeG& g) { g.LoteGoverna("LoteRps"); },
        .Gerar = abrasf.Gerar,
        .Situacao = abrasf.Situacao,
        .ConsultaDeLote = abrasf.ConsultaDeLote,
        .PorRps = [](TNFSeG& g) { g.PorRpsGoverna(); },
        .ConsultaDeNFSe = [](TNFSeG& g) { g.ConsultaDeNFSeGoverna(); },
        .Cancelamento = [](TNFSeG& g) { g.LoteGoverna("LoteCancelamento"); },
        .rps = &kRpsInteiro,
        .rpsAssinado = nullptr,
    };
    // The flag separates the status request, which also names the issuer's registration, from the
    // batch consult. The batch and the single RPS are missing from the openings, so their roots
    // open as the provider's file says.
    static constexpr PedidosDaFamilia sp = {
        .Lote = [](TNFSeG& g) { g.LoteSP(); },
        .Gerar = [](TNFSeG& g) { g.GerarSP(); },
        .Situacao = [](TNFSeG& g) { g.ConsultaDeLoteSP(true); },
        .ConsultaDeLote = [](TNFSeG& g) { g.ConsultaDeLoteSP(false); },
        .PorRps = [](TNFSeG& g) { g.PorRpsSP(); },
        .ConsultaDeNFSe = [](TNFSeG& g) { g.ConsultaDeNFSeSP(); },
        .Cancelamento = [](TNFSeG& g) { g.CancelamentoSP(); },
        .rps = &kRpsSP,
        .rpsAssinado = nullptr,
        // Its consult of a note is the same request as that of an RPS, in its schema's namespace.
        .aberturas = {{svConsultaDeLote, Abertura::SP},
                      {svPorRps, Abertura::SP},
                      {svSituacao, Abertura::SP},
                      {svConsultaDeNFSe, Abertura::SP},
                      {svCancelamento, Abertura::ComXsiEXsd}},
        .cancelamento = PedidoDoCancelamento::Nenhum,
    };
    // Nearly all common model: its own parts are the cancellation and the form of the notes, which
    // travel as rgm:NotaFiscal whether signed or not.
    static constexpr PedidosDaFamilia egoverneIss = {
        .Lote = abrasf.Lote,
        .Gerar = abrasf.Gerar,
        .Situacao = abrasf.Situacao,
        .ConsultaDeLote = abrasf.ConsultaDeLote,
        .PorRps = abrasf.PorRps,
        .ConsultaDeNFSe = abrasf.ConsultaDeNFSe,
        .Cancelamento = [](TNFSeG& g) { g.CancelamentoEGoverneISS(); },
        .rps = &kNotaFiscal,
        .rpsAssinado = &kNotaFiscal,
        .cancelamento = PedidoDoCancelamento::Nenhum,
    };

    // With no default label, a family that gets no case here ends up with the common model's
    // table, as ABRASF and DoLeiaute do on purpose of their cases.
    switch (FamiliaDosPedidos(provedor)) {
    case FamiliaDePedidos::NFSeBrasil: return nfseBrasil;
    case FamiliaDePedidos::ISSDSF: return dsf;
    case FamiliaDePedidos::Equiplano: return equiplano;
    case FamiliaDePedidos::Agili: return agili;
    case FamiliaDePedidos::EL: return el;
    case FamiliaDePedidos::Infisc: return infisc;
    case FamiliaDePedidos::CONAM: return conam;
    case FamiliaDePedidos::Governa: return governa;
    case FamiliaDePedidos::SP: return sp;
    case FamiliaDePedidos::EGoverneISS: return egoverneIss;
    case FamiliaDePedidos::DoLeiaute:
    case FamiliaDePedidos::ABRASF: break;
    }
    return abrasf;
}

// The argument points to a member of the table, not to a function: applied to the provider's row
// it yields the function, or null where the family has no such request. Null leaves the buffer as
// Iniciar emptied it, and Terminar still runs, so PossuiAlertas is set in both cases.
QByteArray TNFSeG::Corpo(PedidosDaFamilia::Corpo PedidosDaFamilia::*pedido)
{
    Iniciar();
    if (const PedidosDaFamilia::Corpo corpo = DescricaoDosPedidos(Provedor).*pedido)
        corpo(*this);
    return Terminar();
}

// The body is written before the profile is asked whether the provider has the service. A refused
// request therefore returns empty text but has still refreshed IdLote, the attributes and
// PossuiAlertas.
QByteArray TNFSeG::Mensagem(PedidosDaFamilia::Corpo PedidosDaFamilia::*pedido, ServicoNFSe servico)
{
    QByteArray mensagem = Corpo(pedido);
    if (!Perfil(Provedor).Tem(servico))
        mensagem.clear();
    return mensagem;
}

QByteArray TNFSeG::Gera_DadosMsgEnviarLote()
{
    return Mensagem(&PedidosDaFamilia::Lote, svLote);
}

// The synchronous batch is the ordinary one under a second condition. Since the text comes through
// Gera_DadosMsgEnviarLote, the provider must have svLote as well as svSincrono to get anything.
QByteArray TNFSeG::Gera_DadosMsgEnviarSincrono()
{
    QByteArray mensagem = Gera_DadosMsgEnviarLote();
    if (!Perfil(Provedor).Tem(svSincrono))
        mensagem.clear();
    return mensagem;
}

QByteArray TNFSeG::Gera_DadosMsgGerarNFSe()
{
    return Mensagem(&PedidosDaFamilia::Gerar, svGerar);
}

QByteArray TNFSeG::Gera_DadosMsgConsSitLote()
{
    return Mensagem(&PedidosDaFamilia::Situacao, svSituacao);
}

QByteArray TNFSeG::Gera_DadosMsgConsLote()
{
    return Mensagem(&PedidosDaFamilia::ConsultaDeLote, svConsultaDeLote);
}

QByteArray TNFSeG::Gera_DadosMsgConsNFSeRPS()
{
    return Mensagem(&PedidosDaFamilia::PorRps, svPorRps);
}

QByteArray TNFSeG::Gera_DadosMsgConsNFSe()
{
    return Mensagem(&PedidosDaFamilia::ConsultaDeNFSe, svConsultaDeNFSe);
}

QByteArray TNFSeG::Gera_DadosMsgCancelarNFSe()
{
    return Mensagem(&PedidosDaFamilia::Cancelamento, svCancelamento);
}

// Joins three pieces: the cancellation, the end tags of the elements that the service opened
// before it, and the new RPS in Notas. With the prefixes a: and b: for Prefixo3 and Prefixo4, the
// common model's cancellation ends with b:InfPedidoCancelamento and then a:Pedido, both closed
// before Notas. It calls Corpo and not Mensagem, as Mensagem would blank the text of a provider
// without a cancellation service.
QByteArray TNFSeG::Gera_DadosMsgSubstituirNFSe()
{
    // The cancellation that the substitution carries, whether or not the provider cancels on its own.
    QByteArray cancelamento = Corpo(&PedidosDaFamilia::Cancelamento);
    // The request that the service opened before the cancellation: its name and its configured prefix.
    const bool deAgili = DescricaoDosPedidos(Provedor).cancelamento == PedidoDoCancelamento::DeAgili;
    // The service opened the common model's InfPedidoCancelamento, which a family's own cancellation leaves open.
    const QByteArray fimDoPedido = "</" + Prefixo4.toUtf8() + "InfPedidoCancelamento>";
    // CancelamentoABRASF closes this element itself in its usual form but not in its
    // PrestadorENumero form, hence the look at the end of the text: the tag must be there exactly
    // once.
    if (!deAgili && !cancelamento.endsWith(fimDoPedido))
        cancelamento += fimDoPedido;
    // Prefixo3 may have been cleared by PrepararAtributos, while the opening tag was written with
    // the configured one; closing with Prefixo3 would then not match it.
    QByteArray mensagem =
        cancelamento + "</" + Prefixo3Configurado.toUtf8() + (deAgili ? "PedidoCancelamento" : "Pedido") + '>' + Notas;
    PossuiAlertas = !Gerador.ListaDeAlertas.isEmpty();
    // The profile's services are not consulted here; only proNenhum empties the text.
    if (Provedor == proNenhum)
        mensagem.clear();
    return mensagem;
}

// Sessions pass an empty service in place of a flag. In a family without a session function the
// body is empty anyway, whatever the profile answers.
QByteArray TNFSeG::Gera_DadosMsgAbrirSessao()
{
    return Mensagem(&PedidosDaFamilia::AbrirSessao, {});
}

QByteArray TNFSeG::Gera_DadosMsgFecharSessao()
{
    return Mensagem(&PedidosDaFamilia::FecharSessao, {});
}

// Clears the generator's prefix and leaves it cleared. The consult of a batch and the cancellation
// rely on that, as they write their own plain fields after this call without touching the prefix.
void TNFSeG::PrestadorEquiplano()
{
    const Escrita xml(Gerador);
    Gerador.Prefixo.clear();
    xml.Grupo("prestador", [&] {
        xml.Campo(tcStr, "#1", "nrInscricaoMunicipal", 1, 15, Obrigatorio, IM);
        xml.Campo(tcStr, "#1", "cnpj", 14, 14, Obrigatorio, cnpj_);
        xml.Campo(tcStr, "#1", "idEntidade", 1, 3, Obrigatorio, CodIBGEToIdEntidade(CodMunicipio));
    });
}

// The tag is put together by hand, so the generator's prefix does not reach it and an empty value
// still yields an opening and a closing tag. The tag itself is not escaped and must be a plain
// element name.
void TNFSeG::ElementoCONAM(const QString& tag, QStringView valor)
{
    // Written as plain elements, each value escaped: the login and the reason are the user's own text.
    Gerador.wTexto(('<' + tag + '>' + EscaparXml(valor) + "</" + tag + '>').toUtf8());
}

// The password field travels under CodigoContribuinte, beside the user in CodigoUsuario.
void TNFSeG::LoginCONAM()
{
    Gerador.wGrupoNFSe("Login");
    ElementoCONAM("CodigoUsuario", UserWeb);
    ElementoCONAM("CodigoContribuinte", SenhaWeb);
    Gerador.wGrupoNFSe("/Login");
}

// Opens the header, writes the two fields common to the family's requests and then runs the
// caller's function while the group is still open, so its fields land inside Cabecalho. Whatever
// the caller writes after this call comes behind the header. The prefix stays cleared.
void TNFSeG::CabecalhoDSF(const std::function<void()>& campos)
{
    const Escrita xml(Gerador);
    Gerador.Prefixo.clear();
    xml.Grupo("Cabecalho", [&] {
        // The layout wants the SIAFI code, so the IBGE code held in CodMunicipio is converted.
        xml.Campo(tcStr, "#1", "CodCidade", 4, 4, Obrigatorio, municipios::CodIBGEToCodSiafi(CodMunicipio));
        xml.Campo(tcStr, "#1", "CPFCNPJRemetente", 11, 14, Obrigatorio, cnpj_);
        campos();
    });
}

// Leaves Cabecalho open on purpose: callers add their own header fields and must close it with
// /Cabecalho. The empty xmlns takes the header and its children out of the default namespace that
// the root may declare.
void TNFSeG::CabecalhoSP()
{
    Gerador.wGrupoNFSe("Cabecalho" + aVersao + R"( xmlns="")");
    Gerador.wGrupoNFSe("CPFCNPJRemetente");
    Gerador.wCampoCNPJCPF("", "", cnpj_);
    Gerador.wGrupoNFSe("/CPFCNPJRemetente");
}

// For consults whose header has no field beyond the sender: the header is closed at once, and the
// caller's fields go into the key group named by chave, inside Detalhe.
void TNFSeG::ConsultaSP(const char* chave, const std::function<void()>& campos)
{
    const Escrita xml(Gerador);
    CabecalhoSP();
    Gerador.wGrupoNFSe("/Cabecalho");
    xml.Grupo("Detalhe", [&] { xml.Grupo(chave, campos); });
}

// Later versions name the issuer by the CpfCnpj group, the first by a bare Cnpj. The profile holds
// a set of service bits for providers that want the group in the first version too, so the choice
// can differ between two requests of one provider; that is why every caller passes its service.
void TNFSeG::Emissor(const QString& documento, ServicoNFSe servico)
{
    const Escrita xml(Gerador);
    if (VersaoNFSe != ve100 || (Perfil(Provedor).Pedidos.CpfCnpjNaVersao1 & servico) != 0)
        xml.CpfCnpj("#2", documento);
    else
        xml.Campo(tcStr, "#2", "Cnpj", 14, 14, Obrigatorio, documento);
}

// The group takes Prefixo3 and its fields Prefixo4, so the prefix is switched twice. The company
// name needs both the caller's flag and the profile's; the password and the secret phrase need
// completo and the profile's rule.
void TNFSeG::PrestadorABRASF(bool completo, bool razaoSocial, ServicoNFSe servico)
{
    const Escrita xml(Gerador);
    const PedidosNFSe& regras = Perfil(Provedor).Pedidos;
    Gerador.Prefixo = Prefixo3.toUtf8();
    Gerador.wGrupoNFSe("Prestador" + aNameSpace);
    Gerador.Prefixo = Prefixo4.toUtf8();
    Emissor(cnpj_, servico);
    if (razaoSocial && regras.RazaoSocialNoPrestador)
        xml.Campo(tcStr, "#3", "RazaoSocial", 1, 115, Obrigatorio, RazaoSocial);
    xml.Campo(tcStr, completo ? "#4" : "#3", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
    if (completo && regras.SenhaNoPrestador) {
        xml.Campo(tcStr, "#5", "Senha", 6, 10, Obrigatorio, Senha);
        xml.Campo(tcStr, "#6", "FraseSecreta", 6, 20, Obrigatorio, FraseSecreta);
    }
    // Must return to Prefixo3 before the end tag, or it would not match the opening one. The
    // prefix stays so for the field that a consult writes next.
    Gerador.Prefixo = Prefixo3.toUtf8();
    Gerador.wGrupoNFSe("/Prestador");
}

// Notas is XML already and goes in as it is; escaping it would turn its tags into text. The tags
// are joined by hand with Prefixo4, whatever prefix is in force.
void TNFSeG::ListaRps()
{
    const QByteArray p4 = Prefixo4.toUtf8();
    Gerador.wTexto('<' + p4 + "ListaRps>" + Notas + "</" + p4 + "ListaRps>");
}

// The common model's requests.

void TNFSeG::LoteABRASF()
{
    const Escrita xml(Gerador);
    Gerador.Prefixo = Prefixo3.toUtf8();
    // Some providers need the version before the identifier. That form leaves out the group
    // namespace, which the usual one puts last.
    Gerador.wGrupoNFSe(Perfil(Provedor).Pedidos.VersaoAntesDoIdentificador
                           ? "LoteRps" + aVersao + aIdentificador
                           : "LoteRps" + aIdentificador + aVersao + aNameSpace);
    Gerador.Prefixo = Prefixo4.toUtf8();
    xml.Campo(tcStr, "#1", "NumeroLote", 1, 15, Obrigatorio, NumeroLote);
    Emissor(cnpj_, svLote);
    xml.Campo(tcStr, "#3", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
    xml.Campo(tcInt, "#4", "QuantidadeRps", 1, 2, Obrigatorio, QtdeNotas);
    ListaRps();
    Gerador.Prefixo = Prefixo3.toUtf8();
    Gerador.wGrupoNFSe("/LoteRps");
}

// Providers that take a single RPS only as a batch get the whole LoteRps; for the rest the body is
// the note alone, with no issuer beside it.
void TNFSeG::GerarABRASF()
{
    if (Perfil(Provedor).Pedidos.GerarEmLote)
        LoteABRASF();
    else
        Gerador.wTexto(Notas);
}

// The flag tells the full batch consult from the status request. The status names the issuer
// without company name, password and secret phrase, and each passes its own service for the choice
// made in Emissor.
void TNFSeG::ConsultaDeLoteABRASF(bool completo)
{
    PrestadorABRASF(completo, completo, completo ? svConsultaDeLote : svSituacao);
    // Calls the generator directly so that the group namespace can go on the field as an
    // attribute.
    Gerador.wCampoNFSe(tcStr, "#4", "Protocolo", 1, 50, Obrigatorio, Protocolo, {}, dfe::Filtragem::Filtrar,
                       aNameSpace);
}

// The group bears Prefixo3 and its fields Prefixo4. The kind of RPS is a parameter because Agili
// passes its own numbers in place of TipoRps.
void TNFSeG::IdentificacaoRpsABRASF(const QString& tipo)
{
    const Escrita xml(Gerador);
    Gerador.Prefixo = Prefixo3.toUtf8();
    xml.Grupo("IdentificacaoRps", QString::fromUtf8(aNameSpace), [&] {
        xml.ComPrefixo(Prefixo4.toUtf8(), [&] {
            xml.Campo(tcStr, "#1", "Numero", 1, 15, Obrigatorio, NumeroRps);
            xml.Campo(tcStr, "#2", "Serie", 1, 5, Obrigatorio, SerieRps);
            xml.Campo(tcStr, "#3", "Tipo", 1, 1, Obrigatorio, tipo);
        });
    });
}

void TNFSeG::PorRpsABRASF()
{
    IdentificacaoRpsABRASF(TipoRps);
    PrestadorABRASF(true, true, svPorRps);
}

// The issuer is always written; the number, the period, the taker and the intermediary are
// filters, each left out when its data is missing. Their order is fixed by the order of these
// blocks, with the page at the end.
void TNFSeG::ConsultaDeNFSeABRASF()
{
    const Escrita xml(Gerador);
    const QByteArray p3 = Prefixo3.toUtf8(), p4 = Prefixo4.toUtf8();
    const PedidosNFSe& regras = Perfil(Provedor).Pedidos;
    PrestadorABRASF(true, false, svConsultaDeNFSe);
    Gerador.Prefixo = p3;
    if (!NumeroNFSe.isEmpty()) {
        // Where the provider takes a range, one number serves as both ends: note 15 is asked for
        // as 15 to 15.
        if (regras.FaixaDeNFSe)
            xml.Grupo("Faixa", [&] {
                xml.Campo(tcStr, "#5", "NumeroNfseInicial", 1, 15, Obrigatorio, NumeroNFSe);
                xml.Campo(tcStr, "#6", "NumeroNfseFinal", 1, 15, Obrigatorio, NumeroNFSe);
            });
        else
            Gerador.wCampoNFSe(tcStr, "#5", "NumeroNfse", 1, 15, Obrigatorio, NumeroNFSe, {}, dfe::Filtragem::Filtrar,
                               aNameSpace);
    }
    // One valid date is not enough: without both ends, or for a provider whose consult has no
    // period, the group is left out.
    if (DataInicial.isValid() && DataFinal.isValid() && regras.PeriodoNaConsulta)
        xml.Grupo("PeriodoEmissao", QString::fromUtf8(aNameSpace), [&] {
            xml.Campo(tcDat, "#5", "DataInicial", 10, 10, Obrigatorio, DataInicial);
            xml.Campo(tcDat, "#6", "DataFinal", 10, 10, Obrigatorio, DataFinal);
        });
    // Either the document or the registration is enough to open the group, and then both fields
    // are written, the missing one included.
    if (!CNPJTomador.isEmpty() || !IMTomador.isEmpty())
        xml.Grupo("Tomador", QString::fromUtf8(aNameSpace), [&] {
            xml.ComPrefixo(p4, [&] {
                xml.CpfCnpj("#2", CNPJTomador);
                xml.Campo(tcStr, "#4", "InscricaoMunicipal", 1, 15, Obrigatorio, IMTomador);
            });
        });
    // The second layout changes two things below: the name of the intermediary's group and the
    // page number, which the first layout does not get.
    const bool segundoLeiaute = ProvedorToLayoutXML(Provedor) == loABRASFv2;
    // Unlike the taker, the intermediary needs both name and document; with one of them alone the
    // filter is dropped.
    if (!NomeInter.isEmpty() && !CNPJInter.isEmpty())
        xml.Grupo(segundoLeiaute ? "Intermediario" : "IntermediarioServico", QString::fromUtf8(aNameSpace), [&] {
            xml.ComPrefixo(p4, [&] {
                xml.Campo(tcStr, "#4", "RazaoSocial", 1, 115, Obrigatorio, NomeInter);
                Emissor(SomenteNumeros(CNPJInter), svConsultaDeNFSe);
                xml.Campo(tcStr, "#4", "InscricaoMunicipal", 1, 15, Obrigatorio, IMInter);
            });
        });
    if (segundoLeiaute)
        xml.Campo(tcInt, "#4", "Pagina", 1, 6, Obrigatorio, Pagina);
}

// Writes the inside of elements that the service has opened already. The usual form names the
// note, its issuer, its city and the code of the cancellation, with the reason where the provider
// takes one.
void TNFSeG::CancelamentoABRASF()
{
    const Escrita xml(Gerador);
    const PedidosNFSe& regras = Perfil(Provedor).Pedidos;
    // The short form, issuer and number only. It returns before the end tag below, so nothing of
    // an InfPedidoCancelamento is closed here. With the prefix cleared, Prestador and NumeroNfse
    // are plain and only the issuer's two fields bear Prefixo4.
    if (regras.Cancelamento == FormaDoCancelamento::PrestadorENumero) {
        Gerador.Prefixo.clear();
        xml.Grupo("Prestador", [&] {
            xml.ComPrefixo(Prefixo4.toUtf8(), [&] {
                xml.Campo(tcStr, "#1", "Cnpj", 14, 14, Obrigatorio, cnpj_);
                xml.Campo(tcStr, "#2", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
            });
        });
        xml.Campo(tcStr, "#3", "NumeroNfse", 1, 15, Obrigatorio, NumeroNFSe);
        return;
    }
    Gerador.Prefixo = Prefixo4.toUtf8();
    xml.Grupo("IdentificacaoNfse", [&] {
        xml.Campo(tcStr, "#3", "Numero", 1, 15, Obrigatorio, NumeroNFSe);
        Emissor(cnpj_, svCancelamento);
        xml.Campo(tcStr, "#2", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
        xml.Campo(tcInt, "#2", "CodigoMunicipio", 1, 7, Obrigatorio, CodMunicipio);
    });
    xml.Campo(tcStr, "#1", "CodigoCancelamento", 1, 1, Obrigatorio, CodigoCanc);
    if (regras.MotivoDoCancelamento)
        xml.Campo(tcStr, "#1", "MotivoCancelamento", 1, 255, Obrigatorio, MotivoCanc);
    // Closes an element whose opening is not in this body. Gera_DadosMsgSubstituirNFSe looks for
    // exactly this text at the end, so the two must change together.
    Gerador.wTexto("</" + Prefixo4.toUtf8() + "InfPedidoCancelamento>");
}

// NFSeBrasil's consults and cancellation carry one value as the root's text, escaped: a protocol or a number that
// holds "&" or "<" still makes a request.

void TNFSeG::TextoNFSeBrasil(const QString& valor)
{
    Gerador.wTexto(EscaparXml(valor).toUtf8());
}

// NFSeBrasil's batch names the city, and its issuer by a bare Cnpj.

void TNFSeG::LoteNFSeBrasil()
{
    const Escrita xml(Gerador);
    Gerador.Prefixo = Prefixo3.toUtf8();
    // The city comes first among the attributes, then version and identifier; the group namespace
    // of the common batch is not used.
    Gerador.wGrupoNFSe("LoteRps" + AtributoXml(u"codMunicipio", QString::number(CodMunicipio)).toUtf8() + aVersao +
                       aIdentificador);
    Gerador.Prefixo = Prefixo4.toUtf8();
    xml.Campo(tcStr, "#1", "NumeroLote", 1, 15, Obrigatorio, NumeroLote);
    xml.Campo(tcStr, "#2", "Cnpj", 14, 14, Obrigatorio, cnpj_);
    xml.Campo(tcStr, "#3", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
    xml.Campo(tcInt, "#4", "QuantidadeRps", 1, 2, Obrigatorio, QtdeNotas);
    ListaRps();
    Gerador.Prefixo = Prefixo3.toUtf8();
    Gerador.wGrupoNFSe("/LoteRps");
}

// ISSDSF's requests: its header, then the message's own fields.

void TNFSeG::LoteDSF()
{
    // The totals and the count come from fields that the caller filled beside Notas; nothing here
    // adds up the notes.
    const Escrita xml(Gerador);
    CabecalhoDSF([&] {
        xml.Campo(tcStr, "#1", "RazaoSocialRemetente", 1, 120, Obrigatorio, RazaoSocial);
        xml.Campo(tcStr, "#1", "transacao", 1, 14, Obrigatorio, VerdadeiroOuFalso(Transacao));
        xml.Campo(tcDat, "#1", "dtInicio", 1, 10, Obrigatorio, DataInicial);
        xml.Campo(tcDat, "#1", "dtFim", 1, 10, Obrigatorio, DataFinal);
        xml.Campo(tcInt, "#1", "QtdRPS", 1, 14, Obrigatorio, QtdeNotas);
        xml.Campo(tcDe2, "#1", "ValorTotalServicos", 1, 14, Obrigatorio, ValorTotalServicos);
        xml.Campo(tcDe2, "#1", "ValorTotalDeducoes", 1, 14, Obrigatorio, ValorTotalDeducoes);
        xml.Campo(tcStr, "#1", "Versao", 1, 3, Obrigatorio, VersaoDSF(VersaoXML));
        xml.Campo(tcStr, "#1", "MetodoEnvio", 1, 2, Obrigatorio, "WS");
    });
    // Comes after CabecalhoDSF has returned and closed its group, so that Lote stands beside the
    // header and not in it.
    LoteDeNotasDSF();
}

void TNFSeG::LoteDeNotasDSF()
{
    // An empty aIdentificador gives a plain Lote. The element has no prefix, like the header
    // before it.
    Gerador.wTexto("<Lote" + aIdentificador + '>' + Notas + "</Lote>");
}

void TNFSeG::ConsultaDeLoteDSF()
{
    const Escrita xml(Gerador);
    // The header is the whole request; no Lote follows it.
    CabecalhoDSF([&] {
        xml.Campo(tcStr, "#1", "Versao", 1, 3, Obrigatorio, VersaoDSF(VersaoXML));
        xml.Campo(tcStr, "#1", "NumeroLote", 1, 14, Obrigatorio, NumeroLote);
    });
}

void TNFSeG::PorRpsDSF()
{
    const Escrita xml(Gerador);
    CabecalhoDSF([&] {
        xml.Campo(tcStr, "#1", "transacao", 1, 14, Obrigatorio, VerdadeiroOuFalso(Transacao));
        xml.Campo(tcStr, "#1", "Versao", 1, 3, Obrigatorio, VersaoDSF(VersaoXML));
    });
    LoteDeNotasDSF();
}

void TNFSeG::ConsultaDeNFSeDSF()
{
    const Escrita xml(Gerador);
    CabecalhoDSF([&] {
        xml.Campo(tcStr, "#1", "InscricaoMunicipalPrestador", 1, 15, Obrigatorio, IM);
        xml.Campo(tcDat, "#1", "dtInicio", 10, 10, Obrigatorio, DataInicial);
        xml.Campo(tcDat, "#1", "dtFim", 10, 10, Obrigatorio, DataFinal);
        // The note's number is a starting point: the layout's fields here are a first note and a
        // period, with no last number.
        xml.Campo(tcStr, "#1", "NotaInicial", 1, 15, Obrigatorio, NumeroNFSe);
        xml.Campo(tcStr, "#1", "Versao", 1, 3, Obrigatorio, VersaoDSF(VersaoXML));
    });
}

// Equiplano's requests, in plain tags.

void TNFSeG::LoteEquiplano()
{
    const Escrita xml(Gerador);
    Gerador.Prefixo.clear();
    // The issuer is spelled out instead of calling PrestadorEquiplano, since the batch uses other
    // tags, nrCnpj in place of cnpj, and adds the Simples option between the registration and the
    // entity.
    xml.Grupo("lote", [&] {
        xml.Campo(tcStr, "#1", "nrLote", 1, 15, Obrigatorio, NumeroLote);
        xml.Campo(tcInt, "#1", "qtRps", 1, 14, Obrigatorio, QtdeNotas);
        xml.Campo(tcStr, "#1", "nrVersaoXml", 1, 5, Obrigatorio, VersaoXML);
        xml.Grupo("prestador", [&] {
            xml.Campo(tcStr, "#1", "nrCnpj", 14, 14, Obrigatorio, cnpj_);
            xml.Campo(tcStr, "#1", "nrInscricaoMunicipal", 1, 15, Obrigatorio, IM);
            xml.Campo(tcStr, "#1", "isOptanteSimplesNacional", 1, 14, Obrigatorio, OptanteSimples);
            xml.Campo(tcStr, "#1", "idEntidade", 1, 3, Obrigatorio, CodIBGEToIdEntidade(CodMunicipio));
        });
        Gerador.wTexto("<listaRps>" + Notas + "</listaRps>");
    });
}

void TNFSeG::ConsultaDeLoteEquiplano()
{
    const Escrita xml(Gerador);
    PrestadorEquiplano();
    xml.Campo(tcStr, "#1", "nrLoteRps", 1, 14, Obrigatorio, NumeroLote);
}

// Clears the prefix itself, because the rps group comes before PrestadorEquiplano, which would
// otherwise do so.
void TNFSeG::PorRpsEquiplano()
{
    const Escrita xml(Gerador);
    Gerador.Prefixo.clear();
    xml.Grupo("rps", [&] {
        xml.Campo(tcStr, "#1", "nrRps", 1, 15, Obrigatorio, NumeroRps);
        xml.Campo(tcStr, "#1", "nrEmissorRps", 1, 1, Obrigatorio, "1");
    });
    PrestadorEquiplano();
}

void TNFSeG::CancelamentoEquiplano()
{
    const Escrita xml(Gerador);
    // Has to run first, both for the order of the elements and because the fields after it count
    // on the prefix that it clears.
    PrestadorEquiplano();
    xml.Campo(tcStr, "#1", "nrNfse", 1, 15, Obrigatorio, NumeroNFSe);
    xml.Campo(tcStr, "#1", "dsMotivoCancelamento", 1, 255, Obrigatorio, MotivoCanc);
}

// Agili's requests: in its first version each names the city hall's management unit and closes with the layout's
// version, and the issuer carries its digital key.

void TNFSeG::UnidadeGestoraAgili(const char* id)
{
    // Writes nothing for any version but the first, so callers need no test of their own. The same
    // holds for VersaoAgili.
    const Escrita xml(Gerador);
    if (VersaoNFSe == ve100)
        xml.Campo(tcStr, id, "UnidadeGestora", 14, 14, Obrigatorio, cnpjPrefeitura_);
}

void TNFSeG::VersaoAgili(const char* id)
{
    const Escrita xml(Gerador);
    if (VersaoNFSe == ve100)
        xml.Campo(tcStr, id, "Versao", 4, 4, Obrigatorio, "1.00");
}

// Takes the prefix in force at the call, which lets the batch write it with Prefixo4 and the note
// consult without one. The parameter changes only the identifier given to the registration's
// field, not its content.
void TNFSeG::PrestadorAgili(const char* idDaInscricao)
{
    const Escrita xml(Gerador);
    xml.Grupo("IdentificacaoPrestador", [&] {
        xml.Campo(tcStr, "", "ChaveDigital", 1, 32, Obrigatorio, ChaveAcessoPrefeitura);
        xml.CpfCnpj("#2", cnpj_);
        xml.Campo(tcStr, idDaInscricao, "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
    });
}

void TNFSeG::LoteAgili()
{
    const Escrita xml(Gerador);
    UnidadeGestoraAgili("#1");
    Gerador.Prefixo = Prefixo3.toUtf8();
    Gerador.wGrupoNFSe("LoteRps");
    Gerador.Prefixo = Prefixo4.toUtf8();
    xml.Campo(tcStr, "#1", "NumeroLote", 1, 15, Obrigatorio, NumeroLote);
    // The first version puts the issuer in a group with the digital key; later ones have document
    // and registration directly in LoteRps.
    if (VersaoNFSe == ve100)
        PrestadorAgili("#3");
    else {
        xml.CpfCnpj("#2", cnpj_);
        xml.Campo(tcStr, "#3", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
    }
    xml.Campo(tcInt, "#4", "QuantidadeRps", 1, 2, Obrigatorio, QtdeNotas);
    ListaRps();
    // Back to Prefixo3 for the end tag of LoteRps; the version written after it takes the same
    // prefix.
    Gerador.Prefixo = Prefixo3.toUtf8();
    Gerador.wGrupoNFSe("/LoteRps");
    VersaoAgili("#5");
}

void TNFSeG::GerarAgili()
{
    UnidadeGestoraAgili("");
    Gerador.wTexto(Notas);
}

// The management unit is not written here: for this request, the cancellation and the substitution
// it comes with the opening of the root.
void TNFSeG::ConsultaDeLoteAgili()
{
    PrestadorAgili("#4");
    Gerador.wCampoNFSe(tcStr, "#4", "Protocolo", 1, 50, Obrigatorio, Protocolo, {}, dfe::Filtragem::Filtrar,
                       aNameSpace);
    VersaoAgili("");
}

// The kinds of RPS are translated before the shared identification is written: 2 becomes -4, 3
// becomes -5, and anything else, 1 and an empty text included, becomes -2.
void TNFSeG::PorRpsAgili()
{
    const Escrita xml(Gerador);
    UnidadeGestoraAgili("#1");
    // Agili numbers the kinds of RPS on its own.
    IdentificacaoRpsABRASF(TipoRps == "2" ? "-4" : TipoRps == "3" ? "-5" : "-2");
    // PrestadorAgili would give all its fields one prefix. Here the key keeps the group's prefix,
    // Prefixo3 as left by the identification above, while document and registration take Prefixo4.
    xml.Grupo("IdentificacaoPrestador", [&] {
        xml.Campo(tcStr, "", "ChaveDigital", 1, 32, Obrigatorio, ChaveAcessoPrefeitura);
        xml.ComPrefixo(Prefixo4.toUtf8(), [&] {
            xml.CpfCnpj("#2", cnpj_);
            xml.Campo(tcStr, "#4", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
        });
    });
    VersaoAgili("#5");
}

void TNFSeG::ConsultaDeNFSeAgili()
{
    const Escrita xml(Gerador);
    // Cleared before the first field, so that everything in this consult is plain. One number
    // serves as both ends of the range, and no period is sent.
    Gerador.Prefixo.clear();
    UnidadeGestoraAgili("");
    PrestadorAgili("#1");
    xml.Campo(tcStr, "#1", "NumeroNfseInicial", 1, 15, Obrigatorio, NumeroNFSe);
    xml.Campo(tcStr, "#1", "NumeroNfseFinal", 1, 15, Obrigatorio, NumeroNFSe);
    VersaoAgili("#1");
}

void TNFSeG::CancelamentoAgili()
{
    const Escrita xml(Gerador);
    Gerador.Prefixo = Prefixo4.toUtf8();
    xml.Grupo("IdentificacaoNfse", [&] {
        xml.Campo(tcStr, "#3", "Numero", 1, 15, Obrigatorio, NumeroNFSe);
        // The two issuer fields are shared by both versions: inside a group after the key in the
        // first, directly in IdentificacaoNfse in later ones.
        const auto prestador = [&] {
            xml.CpfCnpj("#2", cnpj_);
            xml.Campo(tcStr, "#2", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
        };
        if (VersaoNFSe == ve100)
            xml.Grupo("IdentificacaoPrestador", [&] {
                xml.Campo(tcStr, "", "ChaveDigital", 1, 32, Obrigatorio, ChaveAcessoPrefeitura);
                prestador();
            });
        else
            prestador();
    });
    xml.Campo(tcStr, "#1", "CodigoCancelamento", 1, 1, Obrigatorio, CodigoCanc);
    // Only the first version carries the reason, under its own tag; in later ones the code is all
    // that is sent and MotivoCanc is not used.
    if (VersaoNFSe == ve100) {
        xml.Campo(tcStr, "#1", "JustificativaCancelamento", 1, 255, Obrigatorio, MotivoCanc);
        xml.Campo(tcStr, "", "Versao", 4, 4, Obrigatorio, "1.00");
    }
}

// EL's requests: the batch in its namespace, the consults and the cancellation as plain fields, and its session.

void TNFSeG::LoteEL()
{
    const Escrita xml(Gerador);
    Gerador.Prefixo.clear();
    xml.Grupo("LoteRps", QString::fromUtf8(aNameSpace), [&] {
        // Here the identifier is a field of its own and not an attribute. It is the IdLote that
        // PrepararAtributos made.
        xml.Campo(tcStr, "#1", "Id", 13, 32, Obrigatorio, IdLote);
        xml.Campo(tcStr, "#1", "NumeroLote", 1, 14, Obrigatorio, NumeroLote);
        xml.Campo(tcInt, "#1", "QuantidadeRps", 1, 2, Obrigatorio, QtdeNotas);
        xml.Grupo("IdentificacaoPrestador", [&] {
            xml.Campo(tcStr, "#1", "CpfCnpj", 11, 14, Obrigatorio, cnpj_);
            // Follows from the length of the digits: 14 give 2, any other length gives 1.
            xml.Campo(tcStr, "#1", "IndicacaoCpfCnpj", 1, 1, Obrigatorio, cnpj_.size() == 14 ? "2" : "1");
            xml.Campo(tcStr, "#1", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
        });
        Gerador.wTexto("<ListaRps>" + Notas + "</ListaRps>");
    });
}

// Clears the prefix for itself and for the fields that the consults and the cancellation write
// after it, so it has to be called first.
void TNFSeG::PrestadorEL()
{
    const Escrita xml(Gerador);
    Gerador.Prefixo.clear();
    xml.Campo(tcStr, "#1", "identificacaoPrestador", 11, 14, Obrigatorio, cnpj_);
}

void TNFSeG::ConsultaDeLoteEL()
{
    const Escrita xml(Gerador);
    PrestadorEL();
    xml.Campo(tcStr, "#2", "numeroProtocolo", 1, 50, Obrigatorio, Protocolo);
}

void TNFSeG::PorRpsEL()
{
    const Escrita xml(Gerador);
    PrestadorEL();
    xml.Campo(tcStr, "#2", "identificacaoRps", 1, 15, Obrigatorio, NumeroRps);
}

void TNFSeG::ConsultaDeNFSeEL()
{
    const Escrita xml(Gerador);
    PrestadorEL();
    xml.Campo(tcStr, "#2", "numeroNfse", 1, 15, Obrigatorio, NumeroNFSe);
    xml.Campo(tcDat, "#3", "dataInicial", 10, 10, Obrigatorio, DataInicial);
    xml.Campo(tcDat, "#4", "dataFinal", 10, 10, Obrigatorio, DataFinal);
    // Both documents are reduced to digits here, because these two fields, unlike cnpj_, may still
    // hold punctuation. No filter is left out when empty: all are declared Obrigatorio.
    xml.Campo(tcStr, "#5", "identificacaoTomador", 11, 14, Obrigatorio, SomenteNumeros(CNPJTomador));
    xml.Campo(tcStr, "#6", "identificacaoItermediarioServico", 11, 14, Obrigatorio, SomenteNumeros(CNPJInter));
}

void TNFSeG::CancelamentoEL()
{
    const Escrita xml(Gerador);
    PrestadorEL();
    xml.Campo(tcStr, "#2", "numeroNfse", 1, 15, Obrigatorio, NumeroNFSe);
}

// Writes its own enclosing element, with Prefixo3 outside and Prefixo4 for the fields. ComPrefixo
// covers the fields alone, so the end tag gets the prefix of the opening again.
void TNFSeG::AbrirSessaoEL()
{
    const Escrita xml(Gerador);
    Gerador.Prefixo = Prefixo3.toUtf8();
    Gerador.wGrupoNFSe("autenticarContribuinte");
    xml.ComPrefixo(Prefixo4.toUtf8(), [&] {
        xml.Campo(tcStr, "#1", "identificacaoPrestador", 14, 14, Obrigatorio, cnpj_);
        xml.Campo(tcStr, "#2", "senha", 1, 14, Obrigatorio, SenhaWeb);
    });
    Gerador.wGrupoNFSe("/autenticarContribuinte");
}

void TNFSeG::FecharSessaoEL()
{
    const Escrita xml(Gerador);
    Gerador.Prefixo = Prefixo3.toUtf8();
    Gerador.wGrupoNFSe("finalizarSessao");
    // Names the session to close by HashIdent, which must have been set from the opened session
    // beforehand.
    xml.ComPrefixo(Prefixo4.toUtf8(),
                   [&] { xml.Campo(tcStr, "#1", "hashIdentificador", 1, 40, Obrigatorio, HashIdent); });
    Gerador.wGrupoNFSe("/finalizarSessao");
}

// Infisc's requests, in plain tags, each naming the issuer by its CNPJ.

void TNFSeG::CnpjInfisc()
{
    // Leaves the prefix cleared for the fields that follow in the status, the consult and the
    // cancellation.
    const Escrita xml(Gerador);
    Gerador.Prefixo.clear();
    xml.Campo(tcStr, "#1", "CNPJ", 14, 14, Obrigatorio, cnpj_);
}

void TNFSeG::LoteInfisc()
{
    const Escrita xml(Gerador);
    Gerador.Prefixo.clear();
    xml.Grupo("envioLote", R"( versao="1.0")", [&] {
        xml.Campo(tcStr, "", "CNPJ", 1, 14, Obrigatorio, cnpj_);
        // The local time of writing, 19 characters such as 2024-01-31 10:20:30, so two runs over
        // the same notes give different texts.
        xml.Campo(tcStr, "", "dhTrans", 1, 19, Obrigatorio,
                  QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"));
        Gerador.wTexto(Notas);
    });
}

void TNFSeG::SituacaoInfisc()
{
    const Escrita xml(Gerador);
    CnpjInfisc();
    // The protocol travels under the batch's tag cLote; NumeroLote is not used.
    xml.Campo(tcStr, "#1", "cLote", 1, 15, Obrigatorio, Protocolo);
}

void TNFSeG::ConsultaDeNFSeInfisc()
{
    const Escrita xml(Gerador);
    CnpjInfisc();
    xml.Campo(tcStr, "#1", "notaInicial", 1, 15, Obrigatorio, NumeroNFSe);
    xml.Campo(tcStr, "#1", "notaFinal", 1, 15, Obrigatorio, NumeroNFSe);
    xml.Campo(tcDat, "#1", "emissaoInicial", 1, 15, Obrigatorio, DataInicial);
    xml.Campo(tcDat, "#1", "emissaoFinal", 1, 15, Obrigatorio, DataFinal);
    xml.Campo(tcStr, "#1", "serieNotaFiscal", 1, 15, Obrigatorio, SerieNFSe);
}

void TNFSeG::CancelamentoInfisc()
{
    // The rest of the cancellation is whatever XML the caller has put in Notas.
    CnpjInfisc();
    Gerador.wTexto(Notas);
}

// CONAM's consults of a protocol: the group of the consult, the protocol and the login.

void TNFSeG::ConsultaDeLoteCONAM(const char* grupo)
{
    // The namespace belongs to the opening tag only; the end tag is made from the bare group name,
    // or the two would not match.
    Gerador.Prefixo.clear();
    Gerador.wGrupoNFSe(QByteArray(grupo) + R"( xmlns="NFe")");
    ElementoCONAM("Protocolo", Protocolo);
    LoginCONAM();
    Gerador.wGrupoNFSe('/' + QByteArray(grupo));
}

// Governa's consults.

void TNFSeG::PorRpsGoverna()
{
    const Escrita xml(Gerador);
    const QByteArray p3 = Prefixo3.toUtf8();
    Gerador.Prefixo = Prefixo4.toUtf8();
    xml.Grupo("ConsultaRps", [&] {
        // The prefixes are the other way round from the common model: groups bear Prefixo4 and
        // fields Prefixo3.
        xml.ComPrefixo(p3, [&] {
            xml.Campo(tcStr, "", "CodCadBic", 1, 10, Obrigatorio, IM);
            // One city gets version 4 of the file and all others 1; LoteGoverna makes the same
            // distinction, so a new exception belongs in both places.
            if (CodMunicipio == 3104007)
                xml.Campo(tcStr, "", "VrsArq", 1, 1, Obrigatorio, "4");
            else
                xml.Campo(tcStr, "", "VrsArq", 1, 10, Obrigatorio, "1");
            xml.Campo(tcStr, "", "ChvAcs", 1, 30, Obrigatorio, ChaveAcessoPrefeitura);
        });
        xml.Grupo("InfConsultaRPS", [&] {
            xml.ComPrefixo(p3, [&] {
                xml.Campo(tcStr, "", "NumRPS", 1, 10, Obrigatorio, NumeroRps);
                xml.Campo(tcStr, "", "CodVer", 1, 10, Obrigatorio, CodVerificacaoRPS);
            });
        });
    });
}

void TNFSeG::ConsultaDeNFSeGoverna()
{
    const Escrita xml(Gerador);
    // The consult's caller passes Governa's four values in these four fields.
    Gerador.Prefixo = Prefixo3.toUtf8();
    // The taker's registration, the note's series and the intermediary's name serve only as
    // carriers here for the registration, the access key and the verification code.
    xml.Campo(tcStr, "#1", "CodCadBic", 1, 15, Obrigatorio, IMTomador);
    xml.Campo(tcStr, "#1", "ChvAcs", 1, 15, Obrigatorio, SerieNFSe);
    xml.Campo(tcStr, "#1", "NumNot", 1, 15, Obrigatorio, NumeroNFSe);
    xml.Campo(tcStr, "#1", "CodVer", 1, 15, Obrigatorio, NomeInter);
}

// SP's requests: its header, then the message's detail.

void TNFSeG::GerarSP()
{
    const Escrita xml(Gerador);
    Gerador.wGrupoNFSe("Cabecalho" + aVersao + R"( xmlns="")");
    Gerador.wGrupoNFSe("CPFCNPJRemetente");
    // Chooses the tag by length, a CNPJ above 11 digits and a CPF otherwise, with the exact length
    // declared for each.
    if (cnpj_.size() > 11)
        xml.Campo(tcStr, "#1", "CNPJ", 14, 14, Obrigatorio, cnpj_);
    else
        xml.Campo(tcStr, "#1", "CPF", 11, 11, Obrigatorio, cnpj_);
    Gerador.wGrupoNFSe("/CPFCNPJRemetente");
    Gerador.wGrupoNFSe("/Cabecalho");
    Gerador.wTexto(Notas);
}

// The fields go between CabecalhoSP and the end tag, which makes them part of the header; this
// request has no Detalhe.
void TNFSeG::ConsultaDeLoteSP(bool situacao)
{
    const Escrita xml(Gerador);
    CabecalhoSP();
    xml.Campo(tcStr, "#3", "NumeroLote", 1, 14, Obrigatorio, NumeroLote);
    if (situacao)
        xml.Campo(tcStr, "#4", "InscricaoPrestador", 1, 15, Obrigatorio, IM);
    Gerador.wGrupoNFSe("/Cabecalho");
}

void TNFSeG::PorRpsSP()
{
    const Escrita xml(Gerador);
    ConsultaSP("ChaveRPS", [&] {
        xml.Campo(tcStr, "", "InscricaoPrestador", 1, 11, Obrigatorio, IM);
        xml.Campo(tcStr, "", "SerieRPS", 1, 2, Obrigatorio, SerieRps);
        xml.Campo(tcStr, "", "NumeroRPS", 1, 12, Obrigatorio, NumeroRps);
    });
}

// Built like the consult by RPS, with ChaveNFe in place of ChaveRPS and no series in the key.
void TNFSeG::ConsultaDeNFSeSP()
{
    const Escrita xml(Gerador);
    ConsultaSP("ChaveNFe", [&] {
        xml.Campo(tcStr, "", "InscricaoPrestador", 1, 11, Obrigatorio, IM);
        xml.Campo(tcStr, "", "NumeroNFe", 1, 12, Obrigatorio, NumeroNFSe);
    });
}

// EGoverneISS's cancellation, whose other requests are the common model's.

void TNFSeG::CancelamentoEGoverneISS()
{
    const Escrita xml(Gerador);
    // A fixed prefix, the same as in the NotaFiscal element of this family's notes, so the
    // configured prefixes play no part.
    Gerador.Prefixo = "rgm:";
    xml.Campo(tcStr, "#1", "ChaveAutenticacao", 1, 36, Obrigatorio, ChaveAcessoPrefeitura);
    xml.Campo(tcStr, "#1", "Homologacao", 4, 5, Obrigatorio, VerdadeiroOuFalso(Transacao));
    xml.Campo(tcStr, "#1", "NumeroNota", 1, 15, Obrigatorio, NumeroNFSe);
}

// The contents are the same for the batch and the cancellation. Notas goes in after the key as
// ready XML, inside the group that the table names.
void TNFSeG::LoteGoverna(const char* grupo)
{
    const Escrita xml(Gerador);
    Gerador.Prefixo = Prefixo4.toUtf8();
    xml.Grupo(grupo, [&] {
        xml.ComPrefixo(Prefixo3.toUtf8(), [&] {
            xml.Campo(tcStr, "", "CodCadBic", 1, 15, Obrigatorio, IM);
            xml.Campo(tcStr, "", "VrsArq", 1, 1, Obrigatorio, CodMunicipio == 3104007 ? "4" : "1");
            xml.Campo(tcStr, "", "ChvAcs", 30, 30, Obrigatorio, ChaveAcessoPrefeitura);
            Gerador.wTexto(Notas);
        });
    });
}

// Writes the whole request from its root to its end tag: login, a heading with period and
// taxation, the notes in Reg20 and the totals in Reg90. The groups are opened and closed by hand,
// so each end tag has to mirror its opening in reverse order.
void TNFSeG::LoteCONAM()
{
    const Escrita xml(Gerador);
    const auto campo = [&](QByteArrayView tag, int maximo, Ocorrencia ocorrencia, const QString& valor) {
        xml.Campo(tcStr, "", tag, 1, maximo, ocorrencia, valor);
    };
    const auto valor = [](Currency v) { return FormatarDecimal(v, 2); };
    // The kind of taxation of the batch: Simples, else by the first RPS's exigibility; none for a fixed ISS.
    int tipoTributacao = 0;
    // Simples wins over the exigibility: an exempt issuer under Simples gets 4, not 2. A fixed ISS
    // leaves the 0 set above, which goes to an Opcional field.
    if (OptanteSimples == snSim)
        tipoTributacao = 4;
    else
        switch (ExigibilidadeISS) {
        case exiExigivel: tipoTributacao = 1; break;
        case exiNaoIncidencia:
        case exiIsencao:
        case exiImunidade: tipoTributacao = 2; break;
        case exiSuspensaDecisaoJudicial:
        case exiSuspensaProcessoAdministrativo: tipoTributacao = 3; break;
        case exiExportacao: tipoTributacao = 5; break;
        case exiISSFixo: break;
        }

    Gerador.Prefixo.clear();
    Gerador.wGrupoNFSe(R"(Sdt_processarpsin xmlns="NFe")");
    LoginCONAM();
    Gerador.wGrupoNFSe("SDTRPS");
    // Year and month are both taken from the first day of the period, so a batch that runs over
    // two months is filed under the earlier one.
    campo("Ano", 4, Opcional, FormatarData(DataInicial, u"yyyy"));
    campo("Mes", 2, Opcional, FormatarData(DataInicial, u"mm"));
    campo("CPFCNPJ", 14, Opcional, cnpj_);
    campo("DTIni", 10, Opcional, FormatarData(DataInicial));
    campo("DTFin", 10, Opcional, FormatarData(DataFinal));
    xml.Campo(tcInt, "", "TipoTrib", 1, 1, Opcional, tipoTributacao);
    // The date of joining Simples and its rate are written for Simples issuers only, under the
    // same test that gave them kind 4.
    if (OptanteSimples == snSim) {
        campo("DtAdeSN", 10, Opcional, FormatarData(DataOptanteSimples));
        campo("AlqIssSN_IP", 6, Opcional, valor(AliquotaIss));
    }
    campo("Versao", 4, Opcional, "2.00");
    Gerador.wGrupoNFSe("Reg20");
    Gerador.wTexto(Notas);
    Gerador.wGrupoNFSe("/Reg20");
    Gerador.wGrupoNFSe("Reg90");
    // The two counts are obligatory while the amounts are optional. All of them are the caller's
    // figures and have to agree with the records in Notas, which is not read here.
    campo("QtdRegNormal", 5, Obrigatorio, QString::number(QtdeNotas));
    campo("ValorNFS", 16, Opcional, valor(ValorTotalServicos));
    campo("ValorISS", 16, Opcional, valor(ValorIss));
    campo("ValorDed", 16, Opcional, valor(ValorTotalDeducoes));
    campo("ValorIssRetTom", 16, Opcional, valor(ValorIssRetido));
    campo("ValorTributos", 16, Opcional, valor(ValorTotalTributos));
    campo("QtdReg30", 5, Obrigatorio, QString::number(QtdTributos));
    Gerador.wGrupoNFSe("/Reg90");
    Gerador.wGrupoNFSe("/SDTRPS");
    Gerador.wGrupoNFSe("/Sdt_processarpsin");
}

void TNFSeG::LoteSP()
{
    const Escrita xml(Gerador);
    // Makes whole totals lose their decimals, as in the RPS's own amounts. It is switched off
    // again at the end so that a later request through the same generator keeps them; an early
    // return in between would leave it on.
    Gerador.Opcoes.SuprimirDecimais = true;
    CabecalhoSP();
    xml.Campo(tcStr, "#1", "transacao", 1, 5, Opcional, VerdadeiroOuFalso(Transacao));
    xml.Campo(tcDat, "#1", "dtInicio", 1, 10, Obrigatorio, DataInicial);
    xml.Campo(tcDat, "#1", "dtFim", 1, 10, Obrigatorio, DataFinal);
    xml.Campo(tcInt, "#1", "QtdRPS", 1, 14, Obrigatorio, QtdeNotas);
    xml.Campo(tcDe2, "#1", "ValorTotalServicos", 1, 15, Obrigatorio, ValorTotalServicos);
    xml.Campo(tcDe2, "#1", "ValorTotalDeducoes", 1, 15, Obrigatorio, ValorTotalDeducoes);
    Gerador.wGrupoNFSe("/Cabecalho");
    Gerador.wTexto(Notas);
    Gerador.Opcoes.SuprimirDecimais = false;
}

// Its values go through ElementoCONAM, so a series or number that is empty still has its element.
// The amount is written in its shortest form, 1500.5 and not 1500.50, unlike the batch's totals.
void TNFSeG::CancelamentoCONAM()
{
    Gerador.Prefixo.clear();
    Gerador.wGrupoNFSe(R"(Sdt_cancelanfe xmlns="NFe")");
    LoginCONAM();
    Gerador.wGrupoNFSe("Nota");
    ElementoCONAM("SerieNota", SerieNFSe);
    ElementoCONAM("NumeroNota", NumeroNFSe);
    ElementoCONAM("SerieRPS", SerieRps);
    ElementoCONAM("NumeroRps", NumeroRps);
    ElementoCONAM("ValorNota", DecimalCurto(ValorNota));
    ElementoCONAM("MotivoCancelamento", MotivoCanc);
    ElementoCONAM("PodeCancelarGuia", u"S");
    Gerador.wGrupoNFSe("/Nota");
    Gerador.wGrupoNFSe("/Sdt_cancelanfe");
}

void TNFSeG::CancelamentoISSDSF()
{
    const Escrita xml(Gerador);
    CabecalhoDSF([&] {
        xml.Campo(tcStr, "#1", "transacao", 1, 5, Obrigatorio, VerdadeiroOuFalso(Transacao));
        xml.Campo(tcStr, "#1", "Versao", 1, 3, Obrigatorio, VersaoDSF(VersaoXML));
    });
    // The notes to cancel are in Notas, prepared by the caller; the header names none of them.
    LoteDeNotasDSF();
}

void TNFSeG::CancelamentoSP()
{
    const Escrita xml(Gerador);
    CabecalhoSP();
    xml.Campo(tcStr, "#3", "transacao", 1, 5, Opcional, VerdadeiroOuFalso(Transacao));
    Gerador.wGrupoNFSe("/Cabecalho");
    // Detalhe carries the empty xmlns itself, as the header does, for it stands beside the header
    // and does not inherit from it. AssinaturaCan goes in as it is and has to be made before this
    // request is built.
    xml.Grupo("Detalhe", R"( xmlns="")", [&] {
        xml.Grupo("ChaveNFe", [&] {
            xml.Campo(tcStr, "", "InscricaoPrestador", 1, 11, Obrigatorio, IM);
            xml.Campo(tcStr, "", "NumeroNFe", 1, 12, Obrigatorio, NumeroNFSe);
        });
        xml.Campo(tcStr, "", "AssinaturaCancelamento", 1, 2000, Obrigatorio, AssinaturaCan);
    });
}

} // namespace velvora::nfse
