/*
 * Turns the component's settings into what the NF-e operations ask for: service addresses and
 * versions, schema names, QR code text and folders. A service lookup goes through ConsultaDe,
 * which joins model, state, environment and version, and then to the base's LerServicoDeParams.
 * The settings are read at each call, so a change of model, state or form of emission counts from
 * the next lookup. The free functions classify status codes and choose a schema from the structure
 * of an XML text.
 */
#include "dfe/nfe/componente.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "base/uf.h"
#include "dfe/nfe/danfe.h"
#include "dfe/schema_dos_recebidos.h"
#include "dfe/versao.h"

#include <QScopeGuard>

namespace velvora::nfe {
namespace {

// Event types without a case of their own share schEnvCCe with the letter of correction, so a new
// type needs a case here if it has another schema.
TSchemaNFe SchemaDoEvento(const QByteArray& tpEvento)
{
    switch (DoCodigo<TdfeTpEvento>(tpEvento)) {
    case teCancelamento: return schEnvEventoCancNFe;
    case teManifDestConfirmacao:
    case teManifDestCiencia:
    case teManifDestDesconhecimento:
    case teManifDestOperNaoRealizada: return schEnvConfRecebto;
    case teEPECNFe: return schEnvEPEC;
    default: return schEnvCCe;
    }
}

} // namespace

bool CstatConfirmada(int cStat)
{
    // The range includes both ends: 301 and 303 count, 304 does not.
    return cStat == 100 || cStat == 110 || cStat == 150 || (cStat >= 301 && cStat <= 303);
}

bool CstatProcessado(int cStat)
{
    return CstatConfirmada(cStat);
}

bool CstatCancelada(int cStat)
{
    return cStat == 101 || cStat == 151 || cStat == 155;
}

bool EhAutorizacao(TdfeVersaoDF versao, TdfeModeloDF modelo, int codigoUF)
{
    // For an NFC-e the version plays no part, and AM is the one state left out.
    return modelo == moNFCe ? codigoUF != CodigoUF(u"AM") : versao == ve310;
}

TSchemaNFe IdentificaSchema(const QByteArray& xml)
{
    const FormaDoRecebido forma = FormaDe(xml, kFamiliaNFe);
    // Events come first because their root does not settle the schema: the same "envEvento" may
    // carry a cancellation or a letter of correction, and tpEvento tells them apart.
    if (forma.RaizEntre({"evento", "envEvento", "procEventoNFe"}))
        return SchemaDoEvento(forma.tpEvento.toLatin1());
    // A note, processed or in its batch, is also what any other root is taken for.
    return forma.DaRaiz({{{"cancNFe", "procCancNFe"}, schcancNFe}, {{"inutNFe", "procInutNFe"}, schInutNFe}}, schNfe);
}

// TVEVaDFeCom is listed first among the bases, so it is already built when ComStatus receives a
// reference to it.
TVEVaNFe::TVEVaNFe(Entorno entorno) : TVEVaDFeCom(std::move(entorno)), ComStatus(static_cast<TVEVaDFe&>(*this))
{
    Configuracoes.WebServices.ResourceName = "VEVaNFeServicos";
    // Captures the component and not a copy of the options, so the generator's options are asked
    // for when needed. The function must not be called after the component is gone.
    EventoNFe.OpcoesDoDono = [this] { return Comuns.OpcoesDoGerador(); };
}

TVEVaNFe::~TVEVaNFe() = default;

void TVEVaNFe::SetDANFE(TVEVaNFeDANFEClass* danfe)
{
    Ligar(danfe);
}

QString TVEVaNFe::GetNomeModeloDFe() const
{
    return ModeloDFToPrefixo(Configuracoes.Geral.ModeloDF);
}

QString TVEVaNFe::GetNameSpaceURI() const
{
    return kNameSpaceNFe;
}

void TVEVaNFe::EnviarEmail(const net::Email& email)
{
    SetStatus(stNFeEmail);
    // The guard brings the status back to stIdle on leaving, even when the sending throws.
    const auto repouso = qScopeGuard([this] { SetStatus(stIdle); });
    TVEVaDFe::EnviarEmail(email);
}

ConsultaDeServico TVEVaNFe::ConsultaDe(TLayOut layout, const QString& uf) const
{
    return {SecaoPorEstado(GetNomeModeloDFe(), uf, Configuracoes.WebServices.Ambiente), LayOutToServico(layout),
            VersaoDFToDbl(Configuracoes.Geral.VersaoDF)};
}

QString TVEVaNFe::ServidorDe(const QString& uf) const
{
    // Only the two SVC forms of emission replace the state; under the others, including other
    // kinds of contingency, the state's own server is used.
    switch (Configuracoes.Geral.FormaEmissao) {
    case teSVCAN: return "SVC-AN";
    case teSVCRS: return "SVC-RS";
    default: return uf;
    }
}

EnderecoDeServico TVEVaNFe::LerServicoDeParams(TLayOut layout)
{
    return LerServicoDeParams(ConsultaDe(layout, ServidorDe(Configuracoes.WebServices.UF)));
}

QString TVEVaNFe::LerVersaoDeParams(TLayOut layout)
{
    // The state goes in without ServidorDe, unlike in the address lookup above, so contingency
    // does not change the version that is reported.
    return FormatarVersao(LerServicoDeParams(ConsultaDe(layout, Configuracoes.WebServices.UF)).Versao);
}

QString TVEVaNFe::GerarNomeArqSchema(TLayOut layout, double versao) const
{
    return ArquivoSchemaDoServico(LayOutToServico(layout), versao);
}

QString TVEVaNFe::NomeServicoToNomeSchema(const QString& NomeServico) const
{
    // Goes from name to layout to schema to stem: "NfeAutorizacao" gives LayNfeAutorizacao, then
    // schNfe, then "Nfe". An unknown name gives an empty string.
    const std::optional<TLayOut> layout = ServicoToLayOut(NomeServico);
    return layout ? SchemaNFeToStr(LayOutToSchema(*layout)) : QString();
}

QString TVEVaNFe::EnderecoDaNFCe(const QString& chave, int cUF, TdfeTipoAmbiente ambiente)
{
    // Always reads the NFC-e section, even when the configured model is NF-e. State and
    // environment come from the arguments and not from the settings.
    return LerServicoDeParams({SecaoPorEstado(ModeloDFToPrefixo(moNFCe), SiglaUF(cUF), ambiente), chave}).URL;
}

QString TVEVaNFe::GetURLConsultaNFCe(int cUF, TdfeTipoAmbiente ambiente)
{
    return EnderecoDaNFCe("URL-ConsultaNFCe", cUF, ambiente);
}

QString TVEVaNFe::GetURLQRCode(const DadosDoQRCode& dados)
{
    const QString endereco = EnderecoDaNFCe("URL-QRCode", dados.cUF, dados.TipoAmbiente);
    if (endereco.isEmpty())
        throw EVEVaNFeException(QString(R"(O endereço "URL-QRCode" de %1 não foi preenchido no arquivo "%2.ini".)")
                                    .arg(SiglaUF(dados.cUF), Configuracoes.WebServices.ResourceName));
    return MontarQRCode(endereco, dados, Configuracoes);
}

QString TVEVaNFe::GetPathNFe(QDate data, const QString& CNPJ, int modelo)
{
    // 55 gives "NFe" and 65 "NFCe". Any other number, such as the default 0, gives an empty
    // prefix.
    const auto conhecido = ProcurarCodigo<TdfeModeloDF>(QString::number(modelo));
    return GetPath(Configuracoes.Arquivos.PathNFe, conhecido ? ModeloDFToPrefixo(*conhecido) : "", CNPJ, data);
}

QString TVEVaNFe::GetPathEvento(TdfeTpEvento tipo, const QString& CNPJ, QDate data)
{
    return GetPathDoEvento(Configuracoes.Arquivos.PathEvento, tipo, CNPJ, data);
}

QString TVEVaNFe::GetPathInu(const QString& CNPJ)
{
    return GetPath(Configuracoes.Arquivos.PathInu, "Inu", CNPJ);
}

QString TVEVaNFe::GetPathDownload(const QString& xNome, const QString& CNPJ, QDate data)
{
    const TDownloadConfNFe& download = Configuracoes.Arquivos.DownloadNFe;
    QString pasta = download.PathDownload.trimmed().isEmpty() ? PathSalvar() : download.PathDownload;
    const QString nome = TirarAcentos(xNome).trimmed();
    // True for an empty name and for one made of dots alone: in ".." two dots equal a size of two.
    // Such a name would stand for the folder itself or its parent, so no folder is added for it.
    const bool semNome = nome.count('.') == nome.size();
    if (download.SepararPorNome && !semNome)
        pasta = JuntarCaminho(pasta, NomeSeguro(nome));
    return GetPath(pasta, "Down", CNPJ, data);
}

} // namespace velvora::nfe
