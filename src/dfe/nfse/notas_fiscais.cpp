#include "dfe/nfse/notas_fiscais.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/nfse/componente.h"
#include "dfe/nfse/erro.h"
#include "dfe/nfse/escritores/sp.h"
#include "dfe/xml/texto_xml.h"

#include <QBuffer>
#include <QFileInfo>

namespace velvora::nfse {

using dfe::taHomologacao;
using dfe::taProducao;
namespace {

/// The XML in UTF-8 under its declaration, unless it declares UTF-8 already.
QByteArray EmUtf8(const QByteArray& xml)
{
    if (xml.left(50).toLower().contains(R"(encoding="utf-8")"))
        return xml;
    return dfe::kDeclaracaoUtf8 + xml;
}

QString TextoEntre(const QByteArray& xml, QByteArrayView inicio, QByteArrayView fim)
{
    return QString::fromUtf8(dfe::RetornarConteudoEntre(xml, inicio, fim));
}

/// The element of the RPS that its signature covers.
QByteArray ElementoAssinado(const TGeralConfNFSe& geral)
{
    const QByteArray prefixo = geral.ConfigGeral.Prefixo4.toUtf8();
    if (geral.Provedor() == pro4R)
        return "Rps";
    if (geral.Provedor() == proEgoverneISS)
        return prefixo + "NotaFiscal";
    if (geral.ConfigXML.VersaoXML == "1.10" || geral.ConfigXML.VersaoXML == "2.00")
        return prefixo + "InfDeclaracaoPrestacaoServico";
    return prefixo + "InfRps";
}

} // namespace

NotaFiscal::NotaFiscal(TVEVaNFSe& componente) : componente_(componente) {}

void NotaFiscal::SetXMLOriginal(const QByteArray& xml)
{
    xmlOriginal_ = xml;
    XMLAssinado = xml.toLower().contains("<signature") ? xml : QByteArray();
}

const QByteArray& NotaFiscal::GerarXML()
{
    const TConfiguracoesNFSe& configuracoes = componente_.Configuracoes;
    NFSeW.Preparar(configuracoes.Geral);
    TNFSeWClass& escritor = NFSeW.NFSeWClass();
    escritor.Gerador.Opcoes.TimeZoneConf = configuracoes.WebServices.TimeZoneConf;
    NFSeW.GerarXml();
    SetXMLOriginal(escritor.Gerador.ArquivoFormatoXML);
    XMLAssinado.clear();
    Alertas = escritor.Gerador.ListaDeAlertas.join("\r\n");
    return xmlOriginal_;
}

void NotaFiscal::Assinar(bool Assina)
{
    const TConfiguracoesNFSe& configuracoes = componente_.Configuracoes;
    if (!configuracoes.Certificados.NumeroSerie.isEmpty() && configuracoes.WebServices.Ambiente == taProducao)
        componente_.SSL.ValidarCNPJCertificado(NFSe.Prestador.Cnpj);

    // A signature of an earlier signing no longer fits the text written now.
    NFSe.signature = {};
    xmlOriginal_ = EmUtf8(GerarXML());
    XMLAssinado =
        Assina ? componente_.SSL.Assinar(xmlOriginal_, {"Rps", ElementoAssinado(configuracoes.Geral)}) : xmlOriginal_;

    TSignature& assinatura = NFSe.signature;
    assinatura.URI = TextoEntre(XMLAssinado, "Reference URI=\"", "\"");
    assinatura.DigestValue = TextoEntre(XMLAssinado, "<DigestValue>", "</DigestValue>");
    assinatura.SignatureValue = TextoEntre(XMLAssinado, "<SignatureValue>", "</SignatureValue>");
    assinatura.X509Certificate = TextoEntre(XMLAssinado, "<X509Certificate>", "</X509Certificate>");

    if (configuracoes.Arquivos.Salvar && !configuracoes.Arquivos.SalvarApenasNFSeProcessadas) {
        if (NomeArqRps.isEmpty())
            NomeArqRps = CalcularNomeArquivoCompleto();
        componente_.Gravar(NomeArqRps, XMLAssinado);
    }
}

bool NotaFiscal::ValidarRegrasdeNegocios()
{
    ErroRegrasdeNegocios.clear();
    return true;
}

QString NotaFiscal::CalcularNomeArquivo() const
{
    const QString id = componente_.GetNumID(NFSe);
    if (id.isEmpty())
        throw EVEVaNFSeException("ID Inválido. Impossível Salvar XML");
    return id + "-rps.xml";
}

QString NotaFiscal::CalcularPathArquivo() const
{
    const bool pelaEmissao = componente_.Configuracoes.Arquivos.EmissaoPathNFSe;
    const QDate data = pelaEmissao ? NFSe.DataEmissaoRps.date() : componente_.Externo.relogio.Agora().date();
    return GetPathRPS(componente_, NFSe.Prestador.Cnpj, data);
}

QString NotaFiscal::CalcularNomeArquivoCompleto(const QString& NomeArquivo, const QString& PathArquivo) const
{
    const QString nome = NomeArquivo.isEmpty() ? CalcularNomeArquivo() : NomeArquivo;
    if (QFileInfo(nome).fileName() != nome)
        return nome;
    return JuntarCaminho(PathArquivo.trimmed().isEmpty() ? CalcularPathArquivo() : PathArquivo.trimmed(), nome);
}

bool NotaFiscal::GravarXML(const QString& NomeArquivo, const QString& PathArquivo)
{
    if (xmlOriginal_.isEmpty())
        GerarXML();
    NomeArqRps = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
    return componente_.Gravar(NomeArqRps, xmlOriginal_);
}

bool NotaFiscal::GravarStream(QIODevice& destino)
{
    if (xmlOriginal_.isEmpty())
        GerarXML();
    return destino.write(xmlOriginal_) == xmlOriginal_.size();
}

TVEVaNFSeDANFSeClass& NotaFiscal::DANFSe() const
{
    TVEVaNFSeDANFSeClass* danfse = componente_.DANFSE();
    if (!danfse)
        throw EVEVaNFSeException("Componente DANFSE não associado.");
    return *danfse;
}

void NotaFiscal::Imprimir() const
{
    TVEVaNFSeDANFSeClass& danfse = DANFSe();
    danfse.Provedor = componente_.Configuracoes.Geral.Provedor();
    danfse.ImprimirDANFSe(&NFSe);
}

QString NotaFiscal::ImprimirPDF() const
{
    TVEVaNFSeDANFSeClass& danfse = DANFSe();
    danfse.Provedor = componente_.Configuracoes.Geral.Provedor();
    return danfse.ImprimirDANFSePDF(&NFSe);
}

void NotaFiscal::EnviarEmail(net::Email email, bool EnviaPDF)
{
    if (!componente_.MAIL)
        throw EVEVaNFSeException("Componente VEVaMail não associado");
    const QString id = componente_.GetNumID(NFSe);
    if (XMLNFSe.isEmpty()) {
        QBuffer rps;
        rps.open(QIODevice::WriteOnly);
        GravarStream(rps);
        email.Anexos.push_back({id + "-rps.xml", rps.data()});
    } else {
        email.Anexos.push_back({id + "-nfse.xml", XMLNFSe});
    }
    if (EnviaPDF && componente_.DANFSE())
        email.ArquivosAnexos << ImprimirPDF();
    componente_.EnviarEmail(email);
}

void TNotasFiscais::Assinar(bool Assina)
{
    for (NotaFiscal& nota : notas_) {
        if (componente_.Configuracoes.Geral.Provedor() == proSP)
            nota.NFSe.Assinatura = AssinaturaSP(nota.NFSe, componente_.SSL);
        nota.Assinar(Assina);
    }
}

QByteArray TNotasFiscais::AssinarLote(const QByteArray& XMLLote, const AssinaturaDoLote& alvo, bool Assina)
{
    XMLLoteOriginal = EmUtf8(XMLLote);
    if (!Assina)
        return XMLLoteOriginal;
    XMLLoteAssinado = componente_.SSL.Assinar(XMLLoteOriginal, {alvo.docElemento, alvo.infElemento, alvo.IdSignature});
    return XMLLoteAssinado;
}

void TNotasFiscais::ValidarLote(const QByteArray& XMLLote, const QString& NomeArqSchema)
{
    const dfe::Veredito veredito = componente_.SSL.Validar(XMLLote, NomeArqSchema);
    if (veredito)
        return;
    ErroValidacao = "Falha na validação dos dados do lote: " + NumeroLote + "\r\n" + Alertas;
    ErroValidacaoCompleto = ErroValidacao + "\r\n" + veredito.MsgErro;
    throw EVEVaNFSeException(componente_.Configuracoes.Geral.ExibirErroSchema ? ErroValidacaoCompleto : ErroValidacao);
}

void TNotasFiscais::GerarNFSe()
{
    for (NotaFiscal& nota : notas_)
        nota.GerarXML();
}

bool TNotasFiscais::ValidarRegrasdeNegocios(QString& Erros)
{
    Erros.clear();
    for (NotaFiscal& nota : notas_) {
        if (!nota.ValidarRegrasdeNegocios())
            Erros += nota.ErroRegrasdeNegocios + "\r\n";
    }
    return Erros.isEmpty();
}

void TNotasFiscais::Imprimir() const
{
    TVEVaNFSeDANFSeClass* danfse = componente_.DANFSE();
    if (!danfse)
        throw EVEVaNFSeException("Componente DANFSE não associado.");
    danfse->ImprimirDANFSe();
}

QString TNotasFiscais::ImprimirPDF() const
{
    TVEVaNFSeDANFSeClass* danfse = componente_.DANFSE();
    if (!danfse)
        throw EVEVaNFSeException("Componente DANFSE não associado.");
    return danfse->ImprimirDANFSePDF();
}

bool TNotasFiscais::GravarXML(const QString& PathNomeArquivo)
{
    const QString nome = QFileInfo(PathNomeArquivo).fileName();
    const QString pasta = PathNomeArquivo.chopped(nome.size());
    return std::ranges::all_of(notas_,
                               [&](NotaFiscal& nota) { return nota.GravarXML(size() == 1 ? nome : QString(), pasta); });
}

} // namespace velvora::nfse
