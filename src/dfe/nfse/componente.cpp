/*
 * Carries out the operations of the NFS-e component: it checks the loaded notes, has them signed,
 * and passes the request to WebServices. Sending, generating and substituting go through
 * PrepararRps first, and a false result there stops the operation before any service is called.
 * Consults and cancelling skip that step, though some of them still demand a loaded note. After a
 * send or a generation, the notes marked as confirmed may be printed. The remaining methods derive
 * addresses, links, file names and schema names from the configuration.
 */
#include "dfe/nfse/componente.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/nfse/chaves.h"
#include "dfe/nfse/erro.h"
#include "dfe/versao.h"

namespace velvora::nfse {

using dfe::taHomologacao;
using dfe::taProducao;
namespace {

/// The address of a service in the provider's record, in test (first) and in production.
std::pair<const QString*, const QString*> EnderecosDe(const TConfigURL& url, TLayOutNFSe servico)
{
    // There is no default branch: a service that is not listed leaves the switch and gets the null
    // pair, which LerServicoDeParams tests before it dereferences. A new service needs its line
    // here, with the test address first.
    switch (servico) {
    case LayNfseRecepcaoLote: return {&url.HomRecepcaoLoteRPS, &url.ProRecepcaoLoteRPS};
    case LayNfseConsultaLote: return {&url.HomConsultaLoteRPS, &url.ProConsultaLoteRPS};
    case LayNfseConsultaNfseRps: return {&url.HomConsultaNFSeRPS, &url.ProConsultaNFSeRPS};
    case LayNfseConsultaSitLoteRps: return {&url.HomConsultaSitLoteRPS, &url.ProConsultaSitLoteRPS};
    case LayNfseConsultaNfse: return {&url.HomConsultaNFSe, &url.ProConsultaNFSe};
    case LayNfseCancelaNfse: return {&url.HomCancelaNFSe, &url.ProCancelaNFSe};
    case LayNfseGerar: return {&url.HomGerarNFSe, &url.ProGerarNFSe};
    case LayNfseRecepcaoLoteSincrono: return {&url.HomRecepcaoSincrono, &url.ProRecepcaoSincrono};
    case LayNfseSubstituiNfse: return {&url.HomSubstituiNFSe, &url.ProSubstituiNFSe};
    case LayNfseAbrirSessao: return {&url.HomAbrirSessao, &url.ProAbrirSessao};
    case LayNfseFecharSessao: return {&url.HomFecharSessao, &url.ProFecharSessao};
    }
    return {nullptr, nullptr};
}

} // namespace

// The link is changed through the component's own SetDANFSE in both directions. A null argument
// detaches this object from its present component, and does nothing when there is none.
void TVEVaNFSeDANFSeClass::SetVEVaNFSe(TVEVaNFSe* componente)
{
    if (componente)
        componente->SetDANFSE(this);
    else if (VEVaNFSe())
        VEVaNFSe()->SetDANFSE(nullptr);
}

TVEVaNFSe::TVEVaNFSe(dfe::Entorno entorno)
    : TVEVaDFeNFSe(std::move(entorno)), ComStatus(static_cast<dfe::TVEVaDFe&>(*this))
{
}

TVEVaNFSe::~TVEVaNFSe() = default;

// Accepts from 1 to 50 notes: 50 pass, 51 are refused. The count is checked before PrepararRps, so
// a batch of the wrong size is never signed.
bool TVEVaNFSe::PrepararLote()
{
    const qsizetype quantidade = qsizetype(NotasFiscais.size());
    if (quantidade == 0) {
        GerarException("ERRO: Nenhum RPS adicionado ao Lote");
        return false;
    }
    if (quantidade > 50) {
        GerarException(QString("ERRO: Conjunto de RPS transmitidos (máximo de 50 RPS) excedido. Quantidade atual: %1")
                           .arg(quantidade));
        return false;
    }
    return PrepararRps("RPS", Configuracoes.Geral.ConfigAssinar.RPS);
}

// Runs a signature that the configuration asked for, and explains a failure in terms of the
// setting behind it. The parameter chave is the key's name in [Assinar], so with "RPS" the added
// text speaks of RPS=1 and suggests RPS=0.
void TVEVaNFSe::AssinarPor(const char* chave, const std::function<void()>& assinatura) const
{
    try {
        assinatura();
    } catch (const dfe::ERecusaRegistrada&) {
        // A refusal already recorded leaves with its message unchanged; the hint is added just to
        // the other errors.
        throw;
    } catch (const dfe::EVEVaDFeErro& erro) {
        const QString provedor = Configuracoes.Geral.Municipio().xProvedor;
        // arg() applies to the literal alone, before the concatenation, so a percent sign inside
        // the original error text is not taken for a placeholder.
        Recusar(erro.Mensagem() + QString("\r\nA assinatura foi pedida por %1=1, em [Assinar] do arquivo %2.ini, e não "
                                          "pôde ser feita para o provedor %2: deixe %1=0 se o provedor não a exige.")
                                      .arg(chave, provedor));
    }
}

// Prepares the loaded notes, signed or not, and turns a recorded refusal into false. Other
// exceptions still reach the caller. The key chave serves only for the message of a failed
// signature, so it must name the same setting that assina was read from.
bool TVEVaNFSe::PrepararRps(const char* chave, bool assina)
{
    const TnfseProvedor provedor = Configuracoes.Geral.Provedor();
    try {
        if (ProvedorToLayoutXML(provedor) == loNone) {
            // Its writer is the base one, which writes nothing.
            try {
                NotasFiscais.Assinar(assina);
            } catch (const dfe::EVEVaDFeErro& erro) {
                Recusar(erro.Mensagem() +
                        QString("\r\nO provedor %1 não tem leiaute de RPS, e nenhum ajuste do arquivo %1.ini o "
                                "dá: para ele servem as consultas e o cancelamento.")
                            .arg(Configuracoes.Geral.Municipio().xProvedor));
            }
        } else if (assina) {
            AssinarPor(chave, [&] { NotasFiscais.Assinar(true); });
        } else {
            NotasFiscais.Assinar(false);
        }
    } catch (const dfe::ERecusaRegistrada&) {
        return false;
    }
    return true;
}

bool TVEVaNFSe::GerarLote(const QString& ALote)
{
    return PrepararLote() && WebServices.GeraLote(ALote);
}

bool TVEVaNFSe::Enviar(const QString& ALote, bool Imprimir)
{
    return EnviarLote(&TWebServices::Envia, ALote, Imprimir);
}

bool TVEVaNFSe::EnviarSincrono(const QString& ALote, bool Imprimir)
{
    return EnviarLote(&TWebServices::EnviaSincrono, ALote, Imprimir);
}

// The pointer to member chooses between the plain and the synchronous send, so both share the same
// preparation and printing.
bool TVEVaNFSe::EnviarLote(bool (TWebServices::*envio)(const QString&), const QString& ALote, bool Imprimir)
{
    if (!PrepararLote())
        return false;
    // The result is kept before printing, which runs even after a failed send: notes already
    // marked as confirmed are printed all the same.
    const bool enviado = (WebServices.*envio)(ALote);
    ImprimirConfirmadas(Imprimir);
    return enviado;
}

bool TVEVaNFSe::ConsultarSituacao(const QString& AProtocolo, const QString& ANumLote)
{
    return WebServices.ConsultaSituacao(AProtocolo, ANumLote);
}

bool TVEVaNFSe::ConsultarLoteRps(const QString& ANumLote, const QString& AProtocolo)
{
    // The two arguments change places here: this method takes the batch number first, WebServices
    // the protocol. Both are strings, so the compiler would not notice a wrong order.
    return WebServices.ConsultaLoteRps(AProtocolo, ANumLote);
}

bool TVEVaNFSe::ConsultarNFSeporRps(const QString& ANumero, const QString& ASerie, const QString& ATipo)
{
    if (NotasFiscais.empty()) {
        GerarException("ERRO: Nenhum RPS carregado ao componente");
        return false;
    }
    return WebServices.ConsultaNFSeporRps(ANumero, ASerie, ATipo);
}

bool TVEVaNFSe::ConsultarNFSe(const QDateTime& ADataInicial, const QDateTime& ADataFinal, const QString& ANumeroNFSe,
                              int APagina, const FiltroDaConsulta& filtro)
{
    return WebServices.ConsultaNFSe(ADataInicial, ADataFinal, ANumeroNFSe, APagina, filtro);
}

bool TVEVaNFSe::CancelarNFSe(const QString& ACodigoCancelamento, const QString& ANumeroNFSe,
                             const QString& AMotivoCancelamento)
{
    if (NotasFiscais.empty()) {
        GerarException("ERRO: Nenhuma NFS-e carregada ao componente");
        return false;
    }
    return WebServices.CancelaNFSe(ACodigoCancelamento, ANumeroNFSe, AMotivoCancelamento);
}

bool TVEVaNFSe::SubstituirNFSe(const QString& ACodigoCancelamento, const QString& ANumeroNFSe,
                               const QString& AMotivoCancelamento)
{
    // The first missing item decides the message: with no code, no number and no notes, just the
    // missing code is reported.
    const char* recusa = ACodigoCancelamento.isEmpty() ? "ERRO: Código de Cancelamento não informado"
                         : ANumeroNFSe.isEmpty()       ? "ERRO: Numero da NFS-e não informada"
                         : NotasFiscais.empty()        ? "ERRO: Nenhum RPS adicionado ao Lote"
                                                       : nullptr;
    if (recusa) {
        GerarException(recusa);
        return false;
    }
    // The short circuit keeps the service from being called when the preparation fails.
    return PrepararRps("Substituir", Configuracoes.Geral.ConfigAssinar.Substituir) &&
           WebServices.SubstituiNFSe(ACodigoCancelamento, ANumeroNFSe, AMotivoCancelamento);
}

bool TVEVaNFSe::Gerar(int ARps, int ALote, bool Imprimir)
{
    const qsizetype quantidade = qsizetype(NotasFiscais.size());
    // Unlike the fixed 50 of a batch, the limit comes from the provider's profile: with
    // RpsPorGeracao at 1, a second note is refused.
    const qsizetype maximo = Perfil(Configuracoes.Geral.Provedor()).Raizes.RpsPorGeracao;
    if (quantidade == 0) {
        GerarException("ERRO: Nenhum RPS adicionado ao componente");
        return false;
    }
    if (quantidade > maximo) {
        GerarException(QString("ERRO: Conjunto de RPS transmitidos (máximo de %1 RPS) excedido. Quantidade atual: %2")
                           .arg(maximo)
                           .arg(quantidade));
        return false;
    }
    if (!PrepararRps("RpsGerar", Configuracoes.Geral.ConfigAssinar.RpsGerar))
        return false;
    const bool gerado = WebServices.Gera(ARps, ALote);
    ImprimirConfirmadas(Imprimir);
    return gerado;
}

void TVEVaNFSe::ImprimirConfirmadas(bool Imprimir)
{
    if (!DANFSE())
        return;
    if (Imprimir) {
        for (const NotaFiscal& nota : NotasFiscais)
            if (nota.Confirmada)
                nota.Imprimir();
    }
    // Reached with Imprimir false as well: once a DANFSE is attached, the status returns to idle
    // whether or not anything was printed.
    SetStatus(stNFSeIdle);
}

QString TVEVaNFSe::LinkNFSe(qint64 ANumeroNFSe, const QString& ACodVerificacao, const QString& AChaveAcesso) const
{
    const TGeralConfNFSe& geral = Configuracoes.Geral;
    const bool producao = Configuracoes.WebServices.Ambiente == taProducao;
    // This is a copy, so the replacements below leave the configured template intact. A template
    // ending in "n=%NumeroNFSe%&c=%CodVerif%" becomes "n=123&c=AB1" for note 123 with code AB1; a
    // marker that the template lacks is simply not used.
    QString link = producao ? geral.ConfigGeral.ProLinkNFSe : geral.ConfigGeral.HomLinkNFSe;
    return link.replace("%CodVerif%", ACodVerificacao)
        .replace("%NumeroNFSe%", QString::number(ANumeroNFSe))
        .replace("%NomeMunicipio%", producao ? geral.Municipio().xNomeURL_P : geral.Municipio().xNomeURL_H)
        .replace("%InscMunic%", geral.Emitente.InscMun)
        .replace("%ChaveAcesso%", AChaveAcesso);
}

QString TVEVaNFSe::GetNumID(const TNFSe& ANFSe) const
{
    // Before the provider has numbered the note, the RPS number stands in for it. The CNPJ below
    // has a similar fallback, to the Prestador field.
    const QString numero = ANFSe.Numero.isEmpty() ? ANFSe.IdentificacaoRps.Numero : ANFSe.Numero;
    const QString& cnpj = ANFSe.PrestadorServico.IdentificacaoPrestador.Cnpj.isEmpty()
                              ? ANFSe.Prestador.Cnpj
                              : ANFSe.PrestadorServico.IdentificacaoPrestador.Cnpj;
    // In the long form the number passes through toLongLong, so one that is empty or not numeric
    // counts as 0.
    if (Configuracoes.Arquivos.NomeLongoNFSe)
        return GerarNomeLongoNFSe(Configuracoes.WebServices.UFCodigo(), ANFSe.DataEmissao.date(), SomenteNumeros(cnpj),
                                  numero.toLongLong(), 56);
    // The number and the series may come from the provider's answer, and they name a file.
    const QString id = numero + ANFSe.IdentificacaoRps.Serie;
    // An empty id is returned as it is, without going through NomeSeguro. Number 15 with series A
    // gives "15A" to be made fit for a file name.
    return id.isEmpty() ? id : NomeSeguro(id);
}

bool TVEVaNFSe::cStatConfirmada(int AValue)
{
    return AValue == 100 || AValue == 150;
}

bool TVEVaNFSe::cStatProcessado(int AValue)
{
    return AValue == 100 || AValue == 110 || AValue == 150 || AValue == 301 || AValue == 302;
}

// Searches the raw bytes without parsing them, so case matters. "<infNFSe" takes precedence: a
// document with both elements, or with neither, is taken as schNFSe.
TSchemaNFSe TVEVaNFSe::IdentificaSchema(const QByteArray& AXML)
{
    return !AXML.contains("<infNFSe") && AXML.contains("<infCanc") ? schCancNFSe : schNFSe;
}

QString TVEVaNFSe::GerarNomeArqSchema(TLayOutNFSe ALayOut, double VersaoServico) const
{
    return ArquivoSchemaDoServico(QString(ParaCodigo(ALayOut)), VersaoServico);
}

QString TVEVaNFSe::NomeServicoToNomeSchema(const QString& NomeServico) const
{
    return nfse::NomeServicoToNomeSchema(NomeServico);
}

// Changes URL alone, and leaves even that as the caller set it when the service has no pair of
// addresses. Versao is not filled in here.
void TVEVaNFSe::LerServicoDeParams(TLayOutNFSe LayOutServico, double& Versao, QString& URL) const
{
    Q_UNUSED(Versao)
    const auto [homologacao, producao] = EnderecosDe(Configuracoes.Geral.ConfigURL, LayOutServico);
    if (!homologacao)
        return;
    URL = Configuracoes.WebServices.Ambiente == taHomologacao ? *homologacao : *producao;
}

QString TVEVaNFSe::LerVersaoDeParams(TLayOutNFSe LayOutServico)
{
    // The query asks for version 1.00 of the service in the section of the configured state and
    // environment; the version found there is what gets formatted.
    const dfe::ConsultaDeServico consulta{
        dfe::SecaoPorEstado(GetNomeModeloDFe(), Configuracoes.WebServices.UF, Configuracoes.WebServices.Ambiente),
        QString(ParaCodigo(LayOutServico)), VersaoNFSeToDbl(ve100)};
    return dfe::FormatarVersao(TVEVaDFe::LerServicoDeParams(consulta).Versao);
}

void TVEVaNFSe::EnviarEmail(const net::Email& email)
{
    SetStatus(stNFSeEmail);
    try {
        TVEVaDFe::EnviarEmail(email);
    } catch (...) {
        // The status must return to idle on failure too, or the component would go on showing an
        // e-mail in progress. The exception is then passed on unchanged.
        SetStatus(stNFSeIdle);
        throw;
    }
    SetStatus(stNFSeIdle);
}

} // namespace velvora::nfse
