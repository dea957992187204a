#include "dfe/schema_dos_recebidos.h"

#include "base/numeros.h"
#include "dfe/erro.h"
#include "dfe/seguranca/schemas.h"
#include "dfe/versao.h"
#include "dfe/xml/leitor.h"
#include "dfe/xml/namespaces.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace velvora::dfe {
namespace {

/// "nfe", "cteOS": the schema of the document alone, as the published files are named.
QString NomeDoElemento(const Familia& familia)
{
    return QString::fromLatin1(familia.Processado().chopped(4));
}

/// "procNFe" for a wrapped note, "nfe" for one alone.
QString NomeDoSchema(const DocumentoRecebido& documento, const Familia& familia)
{
    const QByteArray raiz = RaizDoDocumento(documento.xml).nome;
    return raiz != familia.Sigla ? "proc" + QString::fromLatin1(familia.Sigla) : NomeDoElemento(familia);
}

/// The signed element, which names the document's layout.
Trecho ElementoAssinado(const Trecho& tudo, const Familia& familia)
{
    // The CT-e's table spells its signed element "infCTe", and the layout "infCte".
    const Trecho assinado = tudo.Grupo(std::string(familia.ElementoAssinado().constData()));
    return assinado ? assinado : tudo.Grupo("infCte");
}

/// "O XML do CT-e não é lido: na linha 3, coluna 5, " and what is wrong there.
QString RecusaEm(const Familia& familia, const Trecho& onde, const QString& motivo)
{
    const Posicao lugar = onde.Lugar();
    return QString("O XML d%1 %2 não é lido: na linha %3, coluna %4, %5")
        .arg(familia.Artigo, familia.Nome)
        .arg(lugar.linha)
        .arg(lugar.coluna)
        .arg(motivo);
}

/// "2.00, 3.00 e 4.00".
QString Enumerar(std::span<const double> versoes)
{
    QStringList nomes;
    for (const double versao : versoes)
        nomes << FormatarVersao(versao);
    const QString ultima = nomes.isEmpty() ? QString() : nomes.takeLast();
    return nomes.isEmpty() ? ultima : nomes.join(", ") + " e " + ultima;
}

/// Without the schemas, a layout that the readers were not written for would be read as the nearest one.
void ConferirVersaoConhecida(const Trecho& assinado, double versao, const Familia& familia)
{
    if (familia.Versoes.empty() ||
        std::ranges::any_of(familia.Versoes, [&](double conhecida) { return qFuzzyCompare(conhecida, versao); }))
        return;
    throw EVEVaDFeErro(RecusaEm(
        familia, assinado,
        QString("<%1> é da versão %2, que este sistema não lê: ele lê as versões %3.")
            .arg(QString::fromUtf8(assinado.Nome()), assinado.Atributo("versao=").Texto(), Enumerar(familia.Versoes))));
}

/// The schema of that name and exactly that layout; empty when the folder has none.
QString SchemaDaVersao(const QString& pasta, const QString& nome, double versao)
{
    const ArquivoSchema schema = ProcurarSchema(pasta, nome, versao);
    return !schema.Caminho.isEmpty() && qFuzzyCompare(schema.Versao, versao) ? schema.Caminho : QString();
}

[[noreturn]] void RecusarPeloSchema(const Familia& familia, const QString& pasta, const QString& schema,
                                    const Veredito& veredito)
{
    throw EVEVaDFeErro(QString("O XML d%1 %2 não confere com o Schema publicado (%3): %4")
                           .arg(familia.Artigo, familia.Nome, QDir(pasta).relativeFilePath(schema), veredito.MsgErro));
}

/// Each part that the document's schema leaves open, held to its own schema at the layout that its group names.
void ValidarPartes(const Trecho& tudo, const Familia& familia, const QString& pasta, ValidadorDeSchemas& validador,
                   SemSchemaDaVersao semSchema)
{
    for (const ParteComSchema& parte : familia.Partes) {
        for (const Trecho& grupo : tudo.Grupos(parte.Grupo)) {
            const Trecho conteudo = grupo.PrimeiroFilho();
            if (!conteudo)
                continue;
            const QString nome = QString::fromUtf8(conteudo.Nome());
            QString base = parte.Schemas.empty() ? nome : QString();
            for (const auto& [elemento, schema] : parte.Schemas) {
                if (nome == QLatin1String(elemento))
                    base = QString::fromLatin1(schema);
            }
            if (base.isEmpty())
                throw EVEVaDFeErro(RecusaEm(familia, conteudo,
                                            QString("o elemento <%1> não é nenhum dos que <%2> pode ter.")
                                                .arg(nome, QString::fromLatin1(parte.Grupo))));
            const QString escrita = grupo.Atributo(parte.AtributoDaVersao).Texto();
            const QString caminho = SchemaDaVersao(pasta, base, LerDouble(escrita).value_or(0));
            if (caminho.isEmpty() && semSchema == SemSchemaDaVersao::Passar)
                continue;
            if (caminho.isEmpty())
                throw EVEVaDFeErro(
                    RecusaEm(familia, grupo,
                             QString("<%1> é da versão %2 (%3), que os Schemas publicados da pasta não descrevem: "
                                     "não há %4_v%2.xsd.")
                                 .arg(QString::fromLatin1(parte.Grupo), escrita,
                                      QString::fromLatin1(parte.AtributoDaVersao), base)));
            // Cut out of the plain text, the part declares the namespace that it inherited; the complaints on its
            // first line are placed from where its start tag ends in the file.
            QByteArray xml = conteudo.Xml();
            const int tag = int(QString::fromUtf8(xml.first(xml.indexOf('>') + 1)).size());
            xml.insert(qsizetype(conteudo.Nome().size()) + 1, QByteArray(" xmlns=\"") + familia.NameSpace + '"');
            const Posicao lugar = conteudo.Lugar();
            // The parser tells of a start tag while it stands at its ">".
            const LugarNoArquivo noArquivo{lugar.linha, lugar.coluna, lugar.linha, lugar.coluna + tag - 1};
            if (const Veredito veredito = validador.Validar(xml, caminho, noArquivo); !veredito)
                RecusarPeloSchema(familia, pasta, caminho, veredito);
        }
    }
}

/// Where the document lies in its file, and where its root's start tag ends there as the gate noted it.
LugarNoArquivo LugarDe(const DocumentoRecebido& documento)
{
    const Posicao fimDaRaiz = documento.fimDaRaiz;
    return {documento.inicio.linha, documento.inicio.coluna, fimDaRaiz.linha, fimDaRaiz.coluna};
}

} // namespace

bool TemSchemas(const QString& pasta)
{
    return !pasta.isEmpty() && !QDir(pasta).entryList({"*.xsd"}, QDir::Files).isEmpty();
}

void ValidarPeloSchema(const DocumentoRecebido& documento, const Familia& familia, const QString& pasta,
                       ValidadorDeSchemas& validador, SemSchemaDaVersao semSchema)
{
    const Trecho tudo = TLeitor(documento.Indexado()).Tudo();
    const Trecho assinado = ElementoAssinado(tudo, familia);
    const double versao = LerDouble(assinado.Atributo("versao=").Texto()).value_or(0);
    // A document without its layout is refused by its reader, which names what is missing.
    if (versao <= 0)
        return;
    const bool recusar = semSchema == SemSchemaDaVersao::Recusar;
    if (!TemSchemas(pasta)) {
        if (recusar)
            ConferirVersaoConhecida(assinado, versao, familia);
        return;
    }
    // A schema of an earlier layout is not this document's, whose layout has other groups. A wrapped document whose
    // wrapper has no schema of that layout in the folder, where the document has one, is of a layout described.
    const QString schema = SchemaDaVersao(pasta, NomeDoSchema(documento, familia), versao);
    if (schema.isEmpty()) {
        const bool descrito = !SchemaDaVersao(pasta, NomeDoElemento(familia), versao).isEmpty();
        if (recusar && !descrito)
            throw EVEVaDFeErro(
                RecusaEm(familia, assinado,
                         QString("<%1> é da versão %2, que os Schemas publicados da pasta não descrevem.")
                             .arg(QString::fromUtf8(assinado.Nome()), assinado.Atributo("versao=").Texto())));
        return;
    }
    if (const Veredito veredito = validador.Validar(documento.xml, schema, LugarDe(documento)); !veredito)
        RecusarPeloSchema(familia, pasta, schema, veredito);
    ValidarPartes(tudo, familia, pasta, validador, semSchema);
}

void ConferirVersaoConhecida(const DocumentoRecebido& documento, const Familia& familia)
{
    const Trecho assinado = ElementoAssinado(TLeitor(documento.Indexado()).Tudo(), familia);
    if (const double versao = LerDouble(assinado.Atributo("versao=").Texto()).value_or(0); versao > 0)
        ConferirVersaoConhecida(assinado, versao, familia);
}

void ValidarMensagemPeloSchema(const DocumentoRecebido& mensagem, const Familia& familia, const QString& pasta,
                               ValidadorDeSchemas& validador, SemSchemaDaVersao semSchema)
{
    if (!TemSchemas(pasta))
        return;
    const Trecho tudo = TLeitor(mensagem.Indexado()).Tudo();
    const Trecho raiz = tudo.PrimeiroFilho();
    const QString escrita = raiz.Atributo("versao=").Texto();
    const QString nome = QString::fromUtf8(raiz.Nome());
    const QString schema = SchemaDaVersao(pasta, nome, LerDouble(escrita).value_or(0));
    if (schema.isEmpty() && semSchema == SemSchemaDaVersao::Passar)
        return;
    if (schema.isEmpty())
        throw EVEVaDFeErro(RecusaEm(
            familia, raiz,
            QString("<%1> é da versão %2, que os Schemas publicados da pasta não descrevem.").arg(nome, escrita)));
    if (const Veredito veredito = validador.Validar(mensagem.xml, schema, LugarDe(mensagem)); !veredito)
        RecusarPeloSchema(familia, pasta, schema, veredito);
    ValidarPartes(tudo, familia, pasta, validador, semSchema);
}

QString RecusaDoSchema(const std::vector<TextoParaGuardar>& textos, const Familia& familia, const QString& pasta)
{
    if (!TemSchemas(pasta))
        return {};
    ValidadorDeSchemas validador;
    for (const TextoParaGuardar& texto : textos) {
        if (texto.xml.isEmpty())
            continue;
        try {
            PercorrerDocumentos(texto.xml, familia, [&](DocumentoRecebido&& documento) {
                ValidarPeloSchema(documento, familia, pasta, validador, SemSchemaDaVersao::Passar);
            });
        } catch (const EVEVaDFeErro& erro) {
            return texto.nome + ": " + erro.Mensagem();
        }
    }
    return {};
}

QString PastaDeSchemasDoPrograma()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("Schemas");
}

} // namespace velvora::dfe
