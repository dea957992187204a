#include "dfe/nfse/notas_fiscais.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/nfse/componente.h"
#include "dfe/nfse/erro.h"
#include "dfe/nfse/escritores/sp.h"
#include "dfe/nfse/respostas.h"
#include "dfe/resposta_recebida.h"
#include "dfe/seguranca/forma_xml.h"
#include "dfe/xml/declaracao_xml.h"
#include "dfe/xml/texto_xml.h"

#include <QBuffer>
#include <QFileInfo>

#include <algorithm>
#include <utility>
#include <vector>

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
    const TransacoesNFSe& regras = Perfil(geral.Provedor()).Transacoes;
    if (regras.RpsAssinado)
        return (regras.RpsAssinadoPrefixado ? prefixo : QByteArray()) + regras.RpsAssinado;
    if (RpsNaDeclaracao(ProvedorToLayoutXML(geral.Provedor())))
        return prefixo + "InfDeclaracaoPrestacaoServico";
    return prefixo + "InfRps";
}

/// Refuses the XML signature of each RPS where the provider's layout has none.
void ExigirAssinaturaDoRps(const TGeralConfNFSe& geral)
{
    if (const char* motivo = Perfil(geral.Provedor()).Transacoes.SemAssinaturaDoRps)
        throw dfe::EVEVaDFeErro(QString("O leiaute do provedor %1 não tem assinatura do RPS: %2.")
                                    .arg(geral.Municipio().xProvedor, QString::fromUtf8(motivo)));
}

/// Refuses to sign an RPS that uses a prefix it does not declare: on its own it is no XML that a signature can be
/// made in, whatever the request that carries it declares.
void ExigirPrefixosDeclarados(const TGeralConfNFSe& geral, const QByteArray& rps)
{
    const dfe::FormaDoXml forma = dfe::AnalisarForma(rps);
    if (forma.PrefixosNaoDeclarados.isEmpty())
        return;
    QStringList ajustes;
    for (const auto& [nome, valor] :
         {std::pair{"Prefixo3", &geral.ConfigGeral.Prefixo3}, std::pair{"Prefixo4", &geral.ConfigGeral.Prefixo4}})
        for (const QString& prefixo : forma.PrefixosNaoDeclarados)
            if (*valor == prefixo + ':' && !ajustes.contains(nome))
                ajustes << nome;
    throw dfe::EVEVaDFeErro(
        QString("O RPS do provedor %1 é escrito sob os prefixos %2, que o seu leiaute não declara no RPS: à parte, "
                "ele não é um XML em que a assinatura se faça.%3")
            .arg(geral.Municipio().xProvedor, forma.PrefixosNaoDeclarados.join(", "),
                 ajustes.isEmpty()
                     ? QString()
                     : QString(" Deixe %1 vazio, em [Geral], para assinar cada RPS.").arg(ajustes.join(" e "))));
}

constexpr QByteArrayView kNameSpaceDaAssinatura = "http://www.w3.org/2000/09/xmldsig#";

/// Whether the text is an RPS that carries its XML signature where the signing puts it: a Signature of the
/// signature's namespace, under any prefix, among the children of the RPS's root. What a comment, a CDATA section,
/// an instruction or a text holds is no element; a text that is no XML carries no signature.
bool ComAssinatura(const QByteArray& xml)
{
    bool assinado = false;
    const dfe::FormaDoLido forma{.recusa = [&assinado](const dfe::ElementoQueChega& elemento) {
        assinado = assinado || (elemento.nivel == 2 && elemento.local == "Signature" &&
                                elemento.nameSpace == kNameSpaceDaAssinatura);
        return QString();
    }};
    try {
        dfe::DocumentoSemCaixa(xml, forma, true);
    } catch (const dfe::EVEVaDFeErro&) {
        return false;
    }
    return assinado;
}

} // namespace

NotaFiscal::NotaFiscal(TVEVaNFSe& componente) : componente_(componente) {}

void NotaFiscal::SetXMLOriginal(const QByteArray& xml)
{
    xmlOriginal_ = xml;
    XMLAssinado = ComAssinatura(xml) ? xml : QByteArray();
}

bool NotaFiscal::LerXML(const QByteArray& AXML)
{
    return LerXML(AXML, AXML);
}

bool NotaFiscal::LerXML(const QByteArray& AXML, const QByteArray& texto)
{
    NFSeR.Leitor.DefinirRecebido(texto);
    return LerDoLeitor(AXML);
}

bool NotaFiscal::LerXML(const QByteArray& AXML, std::shared_ptr<const dfe::DocumentoXml> indexado,
                        const dfe::Trecho& documento)
{
    NFSeR.Leitor.DefinirDocumento(std::move(indexado), documento);
    return LerDoLeitor(AXML);
}

bool NotaFiscal::LerDoLeitor(const QByteArray& AXML)
{
    const TConfiguracoesNFSe& configuracoes = componente_.Configuracoes;
    NFSeR.NameSpace = configuracoes.Geral.ConfigXML.NameSpace.toUtf8();
    NFSeR.Provedor = NFSeR.ProvedorConf = configuracoes.Geral.Provedor();
    NFSeR.PathIniCidades = configuracoes.Geral.PathIniCidades;
    NFSeR.PastaDoPrograma = configuracoes.Geral.PastaDoPrograma;
    NFSeR.TabServicosExt = configuracoes.Arquivos.TabServicosExt;
    NFSeR.VersaoXML = configuracoes.Geral.ConfigXML.VersaoXML;
    const bool lido = NFSeR.LerXml();
    xmlOriginal_ = AXML;
    return lido;
}

const QByteArray& NotaFiscal::GerarXML()
{
    const TConfiguracoesNFSe& configuracoes = componente_.Configuracoes;
    NFSeW.Preparar(configuracoes.Geral);
    TNFSeWClass& escritor = NFSeW.NFSeWClass();
    escritor.Gerador.Opcoes.TimeZoneConf = configuracoes.WebServices.TimeZoneConf;
    NFSeW.GerarXml();
    xmlOriginal_ = escritor.Gerador.ArquivoFormatoXML;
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
    if (Assina)
        ExigirAssinaturaDoRps(configuracoes.Geral);
    xmlOriginal_ = EmUtf8(GerarXML());
    if (Assina)
        ExigirPrefixosDeclarados(configuracoes.Geral, xmlOriginal_);
    // The signature closes the RPS's root, under the prefix that it is written with.
    XMLAssinado = Assina ? componente_.SSL.Assinar(
                               xmlOriginal_, {RaizAssinada(xmlOriginal_, "Rps"), ElementoAssinado(configuracoes.Geral)})
                         : xmlOriginal_;
    // An RPS goes inside a request, where an empty reference would be the whole request.
    if (Assina && XMLAssinado.contains("Reference URI=\"\""))
        throw dfe::EVEVaDFeErro("O elemento assinado do RPS não tem Id, e a assinatura cobriria todo o pedido em que "
                                "ele vai: " +
                                QString::fromUtf8(ElementoAssinado(configuracoes.Geral)));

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
    danfse.Provedor = NFSeR.Provedor;
    danfse.ImprimirDANFSe(&NFSe);
}

QString NotaFiscal::ImprimirPDF() const
{
    TVEVaNFSeDANFSeClass& danfse = DANFSe();
    danfse.Provedor = NFSeR.Provedor;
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
        if (Perfil(componente_.Configuracoes.Geral.Provedor()).Transacoes.AssinaturaPorDigest)
            nota.NFSe.Assinatura = AssinaturaSP(nota.NFSe, componente_.SSL);
        nota.Assinar(Assina);
    }
}

QByteArray TNotasFiscais::AssinarRps(const QByteArray& pedido)
{
    ExigirAssinaturaDoRps(componente_.Configuracoes.Geral);
    dfe::AlvoDaAssinatura alvo{{}, ElementoAssinado(componente_.Configuracoes.Geral)};
    alvo.cadaInfElement = true;
    return componente_.SSL.Assinar(EmUtf8(pedido), alvo);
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

namespace {

/// The documents of a text, found by its structure: each NFS-e, or, where there is none, each RPS, else each batch of
/// RPS; an element of one of those names inside another is part of it. An NFS-e takes the cancellation that follows it
/// where the provider sends one so. Each document is known by its element and by how many elements start before it.
struct DocumentoDoTexto {
    dfe::Trecho elemento, cancelamento;
    size_t ordem = 0;
};

void Procurar(const dfe::Trecho& onde, const std::function<bool(std::string_view)>& eh,
              std::vector<DocumentoDoTexto>& achados, size_t& ordem, bool dentro = false)
{
    for (const dfe::Trecho& elemento : onde.Elementos()) {
        const bool documento = !dentro && eh(elemento.Nome());
        if (documento)
            achados.push_back({.elemento = elemento, .ordem = ordem});
        ++ordem;
        Procurar(elemento, eh, achados, ordem, dentro || documento);
    }
}

std::vector<DocumentoDoTexto> Documentos(const dfe::Trecho& tudo, TnfseProvedor provedor, bool& rps)
{
    const auto de = [](std::initializer_list<std::string_view> nomes) {
        return [nomes](std::string_view nome) { return std::ranges::find(nomes, nome) != nomes.end(); };
    };
    std::vector<DocumentoDoTexto> achados;
    size_t ordem = 0;
    Procurar(tudo, de({"NFS-e", "CompNfse", "Nfse", "Nota", "NFe"}), achados, ordem);
    rps = achados.empty();
    if (rps) {
        Procurar(tudo, de({"Rps", "RPS", "rps"}), achados, ordem = 0);
        if (achados.empty())
            Procurar(tudo, de({"LoteRps"}), achados, ordem = 0);
    }
    if (rps || !Perfil(provedor).Transacoes.CancelamentoAposANFSe)
        return achados;
    for (DocumentoDoTexto& documento : achados) {
        // The element right after the note, beside it.
        const dfe::Trecho pai = documento.elemento.Pai();
        const std::vector<dfe::Trecho> irmaos = pai ? pai.Elementos() : tudo.Elementos();
        for (size_t i = 0; i + 1 < irmaos.size(); ++i)
            if (irmaos[i].Miolo().data() == documento.elemento.Miolo().data() &&
                irmaos[i + 1].Nome() == "NfseCancelamento")
                documento.cancelamento = irmaos[i + 1];
    }
    return achados;
}

/// A text of what the gate wrote that is markup once its escapes are undone; empty when it is none.
QByteArray Marcacao(std::string_view escrito)
{
    const QByteArray texto = dfe::Conteudo(escrito).Texto().toUtf8();
    return texto.startsWith('<') ? texto : QByteArray();
}

/// The first text of an element that holds no element, at or below `onde`, that is markup.
QByteArray TextoComMarcacao(const dfe::Trecho& onde)
{
    const std::vector<dfe::Trecho> elementos = onde.Elementos();
    if (elementos.empty())
        return Marcacao(onde.Miolo());
    for (const dfe::Trecho& elemento : elementos)
        if (QByteArray texto = TextoComMarcacao(elemento); !texto.isEmpty())
            return texto;
    return {};
}

/// The same for a whole text, which may be that text alone.
QByteArray TextoComMarcacao(const dfe::DocumentoXml& documento)
{
    const QByteArray& escrito = documento.Texto();
    if (documento.Tudo().Elementos().empty())
        return Marcacao(std::string_view(escrito.constData(), size_t(escrito.size())));
    for (const dfe::Trecho& elemento : documento.Tudo().Elementos())
        if (QByteArray texto = TextoComMarcacao(elemento); !texto.isEmpty())
            return texto;
    return {};
}

/// Where each element of a text lies, from its start tag's "<" to past its closing tag's ">", in the order of their
/// start tags, as the gate placed them.
using Extensoes = std::vector<std::pair<qsizetype, qsizetype>>;

/// The text from `desde` to `ate` with each tag that the parse placed there written by its local name: the prefix
/// of its name goes, and all else stays as it came, what comments, CDATA sections and instructions hold among it.
QByteArray NomesLocais(const QByteArray& texto, qsizetype desde, qsizetype ate, const Extensoes& extensoes)
{
    // Where the name of each start and closing tag begins; an empty element's one tag closes with "/>", which no
    // closing tag ends with, and a closing tag is the last "<" of its element, as none stands inside a tag.
    std::vector<qsizetype> nomes;
    for (auto elemento = std::ranges::lower_bound(extensoes, std::pair{desde, qsizetype(0)});
         elemento != extensoes.end() && elemento->first < ate; ++elemento) {
        const auto [inicio, fim] = *elemento;
        if (fim > ate)
            continue;
        nomes.push_back(inicio + 1);
        if (texto[fim - 2] != '/')
            nomes.push_back(texto.lastIndexOf('<', fim - 1) + 2);
    }
    std::ranges::sort(nomes);
    const QByteArrayView resto(texto);
    QByteArray limpo;
    limpo.reserve(ate - desde);
    qsizetype lido = desde;
    for (const qsizetype nome : nomes) {
        qsizetype fim = nome;
        while (fim < ate && !QByteArrayView(" \t\r\n/>").contains(texto[fim]))
            ++fim;
        const qsizetype doisPontos = resto.sliced(nome, fim - nome).indexOf(':');
        if (doisPontos < 0)
            continue;
        limpo.append(resto.sliced(lido, nome - lido));
        lido = nome + doisPontos + 1;
    }
    limpo.append(resto.sliced(lido, ate - lido));
    return limpo;
}

} // namespace

bool TNotasFiscais::LoadFromString(const QByteArray& AXMLString, bool AGerarNFSe)
{
    const TnfseProvedor provedor = componente_.Configuracoes.Geral.Provedor();
    const QByteArray nameSpace = componente_.Configuracoes.Geral.ConfigXML.NameSpace.toUtf8();
    // The bytes decided once; each document is read where the gate indexed it, and keeps its own text as it came,
    // from its start tag to its closing tag, as the gate says where each element lies.
    QByteArray texto = dfe::DecidirBytes(AXMLString).utf8;
    Extensoes extensoes;
    const auto anotar = [&extensoes](qsizetype inicio, qsizetype fim) { extensoes.emplace_back(inicio, fim); };
    std::shared_ptr<const dfe::DocumentoXml> indexado = DocumentoNFSe(texto, provedor, nameSpace, false, anotar);
    bool rps = false;
    std::vector<DocumentoDoTexto> documentos = Documentos(indexado->Tudo(), provedor, rps);
    // An answer may carry its documents as escaped text, in an element or alone: what it holds is read.
    if (documentos.empty()) {
        const QByteArray escapado = TextoComMarcacao(*indexado);
        if (escapado.isEmpty())
            return false;
        texto = escapado;
        extensoes.clear();
        indexado = DocumentoNFSe(texto, provedor, nameSpace, false, anotar);
        documentos = Documentos(indexado->Tudo(), provedor, rps);
        if (documentos.empty())
            return false;
    }
    // In the order of their start tags, as the documents are counted.
    std::ranges::sort(extensoes);
    const bool prefixos = Perfil(provedor).Transacoes.PrefixosNaResposta;
    const auto comoVeio = [&](const DocumentoDoTexto& documento) {
        const auto [inicio, fimDoElemento] = extensoes.at(documento.ordem);
        qsizetype fim = fimDoElemento;
        if (documento.cancelamento) {
            // The cancellation is the element that starts first after the note.
            const auto depois = std::ranges::lower_bound(extensoes, std::pair{fim, qsizetype(0)});
            if (depois != extensoes.end())
                fim = depois->second;
        }
        // A text of one document keeps what stands before it, its declaration.
        const qsizetype desde = documentos.size() == 1 && !documento.elemento.Pai() ? 0 : inicio;
        return prefixos ? texto.sliced(desde, fim - desde) : NomesLocais(texto, desde, fim, extensoes);
    };

    const size_t antes = size();
    try {
        for (const DocumentoDoTexto& documento : documentos) {
            NotaFiscal& nota = Add();
            if (documento.cancelamento)
                // The note and its cancellation, side by side, are read together.
                nota.LerXML(comoVeio(documento), documento.elemento.Xml() + documento.cancelamento.Xml());
            else
                nota.LerXML(comoVeio(documento), indexado, documento.elemento);
            if (AGerarNFSe && rps)
                nota.GerarXML();
        }
    } catch (...) {
        // A document that its layout refuses refuses the whole text: the list keeps none of it.
        while (notas_.size() > antes)
            notas_.pop_back();
        throw;
    }
    return size() > antes;
}

bool TNotasFiscais::LoadFromStream(QIODevice& AStream, bool AGerarNFSe)
{
    if (!AStream.isSequential())
        AStream.reset();
    return LoadFromString(AStream.readAll(), AGerarNFSe);
}

bool TNotasFiscais::LoadFromFile(const QString& CaminhoArquivo, bool AGerarNFSe)
{
    const size_t antes = size();
    if (!LoadFromString(LerArquivo(CaminhoArquivo), AGerarNFSe))
        return false;
    const QString caminho = QFileInfo(CaminhoArquivo).absoluteFilePath();
    for (size_t i = antes; i < size(); ++i) {
        if (CaminhoArquivo.contains("-rps.xml"))
            notas_[i].NomeArqRps = caminho;
        else
            notas_[i].NomeArq = caminho;
    }
    return true;
}

bool TNotasFiscais::GravarXML(const QString& PathNomeArquivo)
{
    const QString nome = QFileInfo(PathNomeArquivo).fileName();
    const QString pasta = PathNomeArquivo.chopped(nome.size());
    return std::ranges::all_of(notas_,
                               [&](NotaFiscal& nota) { return nota.GravarXML(size() == 1 ? nome : QString(), pasta); });
}

} // namespace velvora::nfse
