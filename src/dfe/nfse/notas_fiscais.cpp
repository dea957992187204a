#include "dfe/nfse/notas_fiscais.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/nfse/componente.h"
#include "dfe/nfse/erro.h"
#include "dfe/nfse/escritores/sp.h"
#include "dfe/nfse/respostas.h"
#include "dfe/seguranca/forma_xml.h"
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

/// Past the element that closes the first RPS, whose tag is written "Rps", "RPS" or "rps", counting the elements of
/// the same name inside it; else past the first "</LoteRps>".
qsizetype FimDoRps(const QByteArray& texto)
{
    for (const char* nome : {"Rps", "RPS", "rps"}) {
        const QByteArray abre = QByteArray("<") + nome, fecha = QByteArray("</") + nome + '>';
        const auto abertura = [&](qsizetype de) {
            for (qsizetype p = texto.indexOf(abre, de); p >= 0; p = texto.indexOf(abre, p + 1)) {
                const char seguinte = p + abre.size() < texto.size() ? texto[p + abre.size()] : '\0';
                if (seguinte == '>' || seguinte == ' ' || seguinte == '/' || seguinte == '\t')
                    return p;
            }
            return qsizetype(-1);
        };
        const qsizetype inicio = abertura(0);
        if (inicio < 0)
            continue;
        int nivel = 0;
        for (qsizetype p = inicio; p >= 0;) {
            const qsizetype proximaAbertura = abertura(p);
            const qsizetype proximoFim = texto.indexOf(fecha, p);
            if (proximoFim < 0)
                break;
            if (proximaAbertura >= 0 && proximaAbertura < proximoFim) {
                ++nivel;
                p = proximaAbertura + abre.size();
            } else if (--nivel == 0) {
                return proximoFim + fecha.size();
            } else {
                p = proximoFim + fecha.size();
            }
        }
    }
    const qsizetype lote = texto.indexOf("</LoteRps>");
    return lote < 0 ? -1 : lote + qstrlen("</LoteRps>");
}

} // namespace

qsizetype FimDaNFSe(const QByteArray& texto)
{
    // "</Nota>" stands in for "</Nfse>".
    for (const char* fim : {"</NFS-e>", "</CompNfse>", "</Nfse>", "</Nota>", "</NFe>"}) {
        if (const qsizetype posicao = texto.indexOf(fim); posicao >= 0)
            return posicao + qstrlen(fim);
    }
    return -1;
}

NotaFiscal::NotaFiscal(TVEVaNFSe& componente) : componente_(componente) {}

void NotaFiscal::SetXMLOriginal(const QByteArray& xml)
{
    xmlOriginal_ = xml;
    XMLAssinado = xml.toLower().contains("<signature") ? xml : QByteArray();
}

bool NotaFiscal::LerXML(const QByteArray& AXML)
{
    return LerXML(AXML, AXML);
}

bool NotaFiscal::LerXML(const QByteArray& AXML, const QByteArray& texto)
{
    const TConfiguracoesNFSe& configuracoes = componente_.Configuracoes;
    NFSeR.Leitor.DefinirRecebido(texto);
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

/// The documents of a text, each up to where its own element ends: the NFS-e when the text holds one, each with a
/// cancellation that follows it where the provider sends one so, else the RPS.
QByteArrayList Documentos(QByteArray texto, TnfseProvedor provedor)
{
    QByteArrayList documentos;
    if (FimDaNFSe(texto) >= 0) {
        for (qsizetype fim = FimDaNFSe(texto); fim >= 0; fim = FimDaNFSe(texto)) {
            QByteArray documento = texto.left(fim);
            texto = texto.sliced(fim).trimmed();
            const qsizetype cancelamento = texto.indexOf("</NfseCancelamento>");
            if (Perfil(provedor).Transacoes.CancelamentoAposANFSe && cancelamento >= 0) {
                const qsizetype corte = cancelamento + qstrlen("</NfseCancelamento>");
                documento += texto.left(corte);
                texto = texto.sliced(corte).trimmed();
            }
            documentos << documento;
        }
        return documentos;
    }
    for (qsizetype fim = FimDoRps(texto); fim >= 0; fim = FimDoRps(texto)) {
        documentos << texto.left(fim);
        texto = texto.sliced(fim).trimmed();
    }
    return documentos;
}

/// A piece of what the gate wrote, without the tags that the piece opens or closes but whose other tag lies outside
/// it (the start of the list that it was cut from). The gate writes each element with both tags and escapes every
/// "<" and ">" of a value, so each "<" starts a tag.
QByteArray SemTagsCortadas(const QByteArray& pedaco)
{
    std::vector<std::pair<qsizetype, qsizetype>> abertas, cortadas;
    for (qsizetype tag = pedaco.indexOf('<'); tag >= 0; tag = pedaco.indexOf('<', tag + 1)) {
        const qsizetype fim = pedaco.indexOf('>', tag) + 1;
        if (pedaco.at(tag + 1) != '/')
            abertas.emplace_back(tag, fim);
        else if (!abertas.empty())
            abertas.pop_back();
        else
            cortadas.emplace_back(tag, fim);
    }
    cortadas.insert(cortadas.end(), abertas.begin(), abertas.end());
    std::ranges::sort(cortadas);
    QByteArray inteiro;
    inteiro.reserve(pedaco.size());
    qsizetype copiado = 0;
    for (const auto& [inicio, fim] : cortadas) {
        inteiro.append(QByteArrayView(pedaco).sliced(copiado, inicio - copiado));
        copiado = fim;
    }
    return inteiro.append(QByteArrayView(pedaco).sliced(copiado)).trimmed();
}

} // namespace

bool TNotasFiscais::LoadFromString(const QByteArray& AXMLString, bool AGerarNFSe)
{
    const TnfseProvedor provedor = componente_.Configuracoes.Geral.Provedor();
    QByteArray texto = AXMLString;
    // An answer may carry its documents as escaped text; a plain document keeps the escapes of its values.
    if (FimDaNFSe(texto) < 0 && FimDoRps(texto) < 0)
        texto.replace("&lt;", "<").replace("&gt;", ">");
    // Each note keeps its text as it came, cut where its element ends; what is read of it is what the gate wrote
    // of the whole text, cut alike, so that a tag in a comment or a CDATA section cuts nothing and adds no note.
    const QByteArray recebido = Perfil(provedor).Transacoes.PrefixosNaResposta ? texto : NomesLocais(texto);
    const bool rps = FimDaNFSe(recebido) < 0;
    const QByteArrayList recebidos = Documentos(recebido, provedor);
    if (recebidos.isEmpty())
        return false;
    const QByteArrayList lidos = Documentos(
        DocumentoNFSe(texto, provedor, componente_.Configuracoes.Geral.ConfigXML.NameSpace.toUtf8())->Texto(),
        provedor);
    if (lidos.size() != recebidos.size())
        throw dfe::EVEVaDFeErro(QString("O XML não é lido: o texto tem %1 documento(s) pelas suas marcas, mas %2 pela "
                                        "estrutura do XML; há marcas em comentários, instruções ou seções CDATA.")
                                    .arg(recebidos.size())
                                    .arg(lidos.size()));

    const size_t antes = size();
    for (qsizetype i = 0; i < recebidos.size(); ++i) {
        NotaFiscal& nota = Add();
        nota.LerXML(recebidos[i], SemTagsCortadas(lidos[i]));
        if (AGerarNFSe && rps)
            nota.GerarXML();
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
