/*
 * Answers the questions that depend on the CT-e: which schema judges a text, which server and
 * layout a service uses, and which folder a file goes to. Texts are classified by their parsed
 * structure, and the schema value found becomes a file path through ArquivoSchemaDaVersao. Service
 * addresses go from the form of emission to a server, then through ConsultaDe to the service
 * table. The free functions sort status codes and compose the contingency key.
 */
#include "dfe/cte/componente.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/cte/dacte.h"
#include "dfe/cte/leitor.h"
#include "dfe/cte/servicos/tabela.h"
#include "dfe/schema_dos_recebidos.h"
#include "dfe/versao.h"
#include "dfe/xml/texto_xml.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace velvora::cte {
namespace {

/// The states that send to a shared server when the state's own is down.
QString ServidorDoEPEC(int codigoUF)
{
    const auto entre = [codigoUF](int de, int ate) { return codigoUF >= de && codigoUF <= ate; };
    if (codigoUF == 26 || codigoUF == 35 || codigoUF == 50 || codigoUF == 51)
        return "SVC-RS";
    // The ranges leave gaps for the four codes above: 21 to 25 and 27 to 29 pass over 26. A code
    // in neither group, such as 0, gets an empty name.
    if (entre(11, 17) || entre(21, 25) || entre(27, 29) || entre(31, 33) || entre(41, 43) || codigoUF == 52 ||
        codigoUF == 53)
        return "SVC-SP";
    return {};
}

/// The payer, if it is a party of the CT-e.
const TParte* Tomador(const TCTe& cte)
{
    // A filled toma4 wins over the code in toma03. The pointer returned leads into `cte`, so it is
    // valid only while that object lives.
    if (!cte.ide.toma4.CNPJCPF.trimmed().isEmpty())
        return &cte.ide.toma4;
    switch (cte.ide.toma03.Toma) {
    case tmRemetente: return &cte.rem;
    case tmExpedidor: return &cte.exped;
    case tmRecebedor: return &cte.receb;
    case tmDestinatario: return &cte.dest;
    // This is where tmOutros ends when toma4 carries no number: there is no party to point to.
    default: return nullptr;
    }
}

QString FormaDaContingencia(TdfeTipoEmissao forma)
{
    // Each result is one digit, since the key has a single place for it. The forms not named here,
    // the shared servers' among them, count as "0".
    switch (forma) {
    case teContingencia:
    case teDPEC: return "2";
    case teFSDA: return "5";
    default: return "0";
    }
}

QString Destaque(Currency imposto)
{
    return imposto != 0 ? "1" : "2";
}

/// A text from outside as a single folder's name: letters without accents, and blanks in place of anything that
/// could name another folder or that a file system may refuse. Empty when nothing is left but dots and blanks.
QString NomeDePasta(const QString& nome)
{
    // Accents go first, so that "São/João" becomes "Sao Joao" instead of losing its accented
    // letters to blanks.
    QString limpo = TirarAcentos(nome);
    for (QChar& c : limpo) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || c == '/' || c == '\\' || c == ':')
            c = ' ';
    }
    limpo = limpo.trimmed();
    // A name such as ".." would lead to the parent folder, so it gives an empty text. The test
    // also holds for an empty `limpo`.
    return std::ranges::all_of(limpo, [](QChar c) { return c == '.' || c == ' '; }) ? QString() : limpo;
}

} // namespace

bool cStatConfirmado(int cStat)
{
    return cStat == 100 || cStat == 150;
}

bool cStatProcessado(int cStat)
{
    return cStat == 100 || cStat == 110 || cStat == 150 || cStat == 301 || cStat == 302;
}

// None of these codes is in cStatConfirmado or cStatProcessado, so a cancelled CT-e is neither
// confirmed nor processed by them.
bool cStatCancelado(int cStat)
{
    return cStat == 101 || cStat == 151 || cStat == 155;
}

ModalDoConhecimento ModalDe(const QByteArray& xml)
{
    const Familia& familia = FamiliaDoTexto(xml);
    const DocumentoRecebido documento = LerDocumento(xml, familia);
    // The families list the event's detail as a part too, so the parts are passed over until the
    // one held by infModal.
    for (const ParteDoDocumento& parte : PartesDe(documento.Indexado()->Tudo(), familia)) {
        if (parte.grupo.Nome() == "infModal")
            return {StrToSchemaCTe(parte.schema).value_or(schErro), kDeclaracaoUtf8 + parte.Xml(familia)};
    }
    return {};
}

TSchemaCTe IdentificaSchemaModal(const QByteArray& xml)
{
    return ModalDe(xml).schema;
}

TSchemaCTe IdentificaSchemaEvento(const QByteArray&)
{
    return schErro;
}

QByteArray ElementoDoModal(const QByteArray& xml)
{
    return ModalDe(xml).elemento;
}

QString GerarChaveContingencia(const TCTe& cte)
{
    const TParte* tomador = Tomador(cte);
    // Lets the fields below be read without testing for a payer. It has a name because `parte`
    // refers to it until the end of the function.
    const TParte nenhum;
    const TParte& parte = tomador ? *tomador : nenhum;
    const bool exterior = parte.ender.UF == "EX";
    // Outside the country the state is 99; otherwise it is the first two digits of the
    // municipality's code, as 35 from 3550308.
    const QString estado = exterior ? QString("99") : tomador ? QString::number(parte.ender.cMun).left(2) : QString();
    const TICMS& icms = cte.imp.ICMS;
    // The digits before the check digit add up to 35: state 2, form 1, CNPJ or CPF 14, amount 14,
    // two tax marks and day 2. The amount is in cents, so 1234.56 is written 00000000123456.
    // Without a payer the state is empty and the sum falls short of 35.
    return ComDigitoDeContingencia(estado + FormaDaContingencia(cte.ide.tpEmis) +
                                   AjustarZeros(exterior ? QString() : SomenteNumeros(parte.CNPJCPF), 14) +
                                   IntToStrZero(cte.vPrest.vTPrest.Centavos(), 14) + Destaque(icms.ICMS00.vICMS) +
                                   Destaque(icms.ICMSOutraUF.vICMSOutraUF) +
                                   IntToStrZero(cte.ide.dhEmi.date().day(), 2));
}

TVEVaCTe::TVEVaCTe(Entorno entorno) : TVEVaDFeCom(std::move(entorno)), ComStatus(static_cast<TVEVaDFe&>(*this))
{
    Configuracoes.WebServices.ResourceName = "VEVaCTeServicos";
    // Both callbacks hold `this` and ask at the time of use, so a later change of the settings
    // reaches the events. They must not be called after the component is gone.
    EventoCTe.OpcoesDoDono = [this] { return Comuns.OpcoesDoGerador(); };
    EventoCTe.PastaDeSchemas = [this] { return PathSchemas(); };
}

TVEVaCTe::~TVEVaCTe() = default;

void TVEVaCTe::SetDACTE(TVEVaCTeDACTEClass* dacte)
{
    Ligar(dacte);
}

QString TVEVaCTe::GetAbout()
{
    return "VEVaCTe Ver: " + QCoreApplication::applicationVersion();
}

QString TVEVaCTe::GetNomeModeloDFe() const
{
    return ModeloCTeToPrefixo(Configuracoes.Geral.ModeloDF);
}

QString TVEVaCTe::GetNameSpaceURI() const
{
    return kNameSpaceCTe;
}

void TVEVaCTe::EnviarEmail(const net::Email& email)
{
    SetStatus(stCTeEmail);
    // The guard returns the status to idle even when sending throws.
    const auto repouso = qScopeGuard([this] { SetStatus(stCTeIdle); });
    TVEVaDFe::EnviarEmail(email);
}

QString TVEVaCTe::NomeServicoToNomeSchema(const QString& NomeServico) const
{
    // "RecepcaoEvento" gives LayCTeEvento, then schEventoCTe, then "EventoCTe". A name that the
    // service table lacks gives an empty text.
    const std::optional<TLayOutCTe> layout = ServicoToLayOutCTe(NomeServico);
    if (!layout)
        return {};
    // The status request's schema names the family, unlike the others.
    return *layout == LayCTeStatusServico ? QString("consStatServCTe") : SchemaCTeToStr(LayOutCTeToSchema(*layout));
}

TSchemaCTe TVEVaCTe::IdentificaSchema(const QByteArray& xml) const
{
    // One family serves both models here, because the CT-e and the CT-e OS share the namespace.
    // Bare documents and their processed wrappers lead to the same schema.
    const FormaDoRecebido forma = FormaDe(xml, kFamiliaCTe);
    if (!forma.RaizEntre({"eventoCTe", "procEventoCTe"}))
        return forma.DaRaiz({{{"CTe", "cteProc", "enviCTe"}, schCTe},
                             {{"CTeOS", "cteOSProc"}, schCTeOS},
                             {{"inutCTe", "procInutCTe"}, schInutCTe}},
                            schErro);
    switch (ProcurarCodigo<TdfeTpEvento>(forma.tpEvento).value_or(teCCe)) {
    case teCCe:
    case teCancelamento:
    case teEPEC:
    case teMultiModal: return schEventoCTe;
    default: return schErro;
    }
}

QString TVEVaCTe::GerarNomeArqSchema(TLayOutCTe layout, double versao) const
{
    return ArquivoSchemaDoServico(LayOutCTeToServico(layout), versao);
}

QString TVEVaCTe::GerarNomeArqSchemaModal(const QByteArray& xml, double versao) const
{
    // The document is read in full to find its mode, so whatever ModalDe refuses is thrown from
    // here as well.
    return GerarNomeArqSchemaModal(IdentificaSchemaModal(xml), versao);
}

QString TVEVaCTe::GerarNomeArqSchemaModal(TSchemaCTe schemaDoModal, double versao) const
{
    return ArquivoSchemaDaVersao(schemaDoModal, versao);
}

QString TVEVaCTe::GerarNomeArqSchemaEvento(TSchemaCTe schemaDoEvento, double versao) const
{
    return ArquivoSchemaDaVersao(schemaDoEvento, versao);
}

QString TVEVaCTe::ArquivoSchemaDaVersao(TSchemaCTe schema, double versao) const
{
    if (versao <= 0)
        return {};
    const QString nome = SchemaCTeToStr(schema) + "_v" + FormatarVersao(versao) + ".xsd";
    const QString achado = ProcurarArquivo(PathSchemas(), nome);
    // When no file matches, the expected path is still returned, so a result doesn't prove that
    // the file exists.
    return achado.isEmpty() ? JuntarCaminho(PathSchemas(), nome) : achado;
}

QString TVEVaCTe::ServidorDaEmissao() const
{
    // Only teDPEC depends on the state: code 35 goes to "SVC-RS" and code 31 to "SVC-SP". Forms
    // without a case of their own, teFSDA included, stay with the state's server.
    switch (Configuracoes.Geral.FormaEmissao) {
    case teDPEC: return ServidorDoEPEC(Configuracoes.WebServices.UFCodigo());
    case teSVCAN: return "SVC-AN";
    case teSVCRS: return "SVC-RS";
    case teSVCSP: return "SVC-SP";
    default: return Configuracoes.WebServices.UF;
    }
}

ConsultaDeServico TVEVaCTe::ConsultaDe(TLayOutCTe layout, const QString& servidor) const
{
    // The model's name is part of the section, so the CT-e OS has its own addresses even on the
    // same server.
    return {SecaoPorEstado(GetNomeModeloDFe(), servidor, Configuracoes.WebServices.Ambiente),
            LayOutCTeToServico(layout), VersaoCTeToDbl(Configuracoes.Geral.VersaoDF)};
}

EnderecoDeServico TVEVaCTe::LerServicoDeParams(TLayOutCTe layout)
{
    return LerServicoDeParams(ConsultaDe(layout, ServidorDaEmissao()));
}

QString TVEVaCTe::LerVersaoDeParams(TLayOutCTe layout)
{
    // ServidorDaEmissao is passed over on purpose of the contract: a contingency changes the
    // address that LerServicoDeParams gives, but not this version.
    return FormatarVersao(LerServicoDeParams(ConsultaDe(layout, Configuracoes.WebServices.UF)).Versao);
}

QString TVEVaCTe::TabelaDoPrograma() const
{
    return TabelaDeServicosCTe(Ini::DeTexto(LerArquivoDoPrograma("VEVaCTeServidores.ini")));
}

QString TVEVaCTe::GetPathCTe(QDate data, const QString& CNPJ)
{
    return GetPath(Configuracoes.Arquivos.PathCTe, "CTe", CNPJ, data);
}

QString TVEVaCTe::GetPathInu(const QString& CNPJ)
{
    return GetPath(Configuracoes.Arquivos.PathInu, "Inu", CNPJ);
}

QString TVEVaCTe::GetPathEvento(TdfeTpEvento tipo, const QString& CNPJ, QDate data)
{
    return GetPathDoEvento(Configuracoes.Arquivos.PathEvento, tipo, CNPJ, data);
}

QString TVEVaCTe::GetPathDownload(const QString& xNome, const QString& CNPJ, QDate data)
{
    const TDownloadConfCTe& download = Configuracoes.Arquivos.DownloadCTe;
    QString pasta = download.PathDownload.trimmed().isEmpty() ? PathSalvar() : download.PathDownload;
    const QString nome = NomeDePasta(xNome);
    // A name with nothing usable left adds no folder, and the file goes where it would without the
    // separation.
    if (download.SepararPorNome && !nome.isEmpty())
        pasta = JuntarCaminho(pasta, nome);
    return GetPath(pasta, "Down", CNPJ, data);
}

} // namespace velvora::cte
