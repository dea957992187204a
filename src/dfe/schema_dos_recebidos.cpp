#include "dfe/schema_dos_recebidos.h"

#include "base/numeros.h"
#include "dfe/erro.h"
#include "dfe/seguranca/schemas.h"
#include "dfe/versao.h"
#include "dfe/xml/leitor.h"
#include "dfe/xml/namespaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <ctime>
#include <unordered_map>

#include <algorithm>
#include <optional>

namespace velvora::dfe {
namespace {

/// The folders whose listing a thread keeps at most, which a program that reads from a few never reaches.
constexpr size_t kPastasLembradas = 64;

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

/// "O XML da NF-e não confere com o Schema publicado (nfe_v4.00.xsd): " and what the schema says.
[[noreturn]] void RecusarPeloSchema(const Familia& familia, const QString& nome, const Veredito& veredito)
{
    throw EVEVaDFeErro(QString("O XML d%1 %2 não confere com o Schema publicado (%3): %4")
                           .arg(familia.Artigo, familia.Nome, nome, veredito.MsgErro));
}

[[noreturn]] void RecusarPeloSchema(const Familia& familia, const QString& pasta, const QString& schema,
                                    const Veredito& veredito)
{
    RecusarPeloSchema(familia, QDir(pasta).relativeFilePath(schema), veredito);
}

/// "<modal> 01 (na linha 3, coluna 9)": the code that names a part's element, and where it is written.
struct CodigoDaParte {
    QString codigo;
    QString onde;
};

/// The code at the part's selector ("ide/modal") in the element around the group that holds it ("infCte"); nothing
/// when the part has no table of codes, or the document names none there, which its own schema then refuses.
std::optional<CodigoDaParte> CodigoDe(const Trecho& grupo, const ParteComSchema& parte)
{
    if (!parte.Dono || parte.Elementos.empty())
        return std::nullopt;
    Trecho dono = grupo.Pai();
    while (dono && dono.Nome() != parte.Dono)
        dono = dono.Pai();
    Trecho campo = dono;
    for (const QString& passo : QString::fromLatin1(parte.Seletor).split('/'))
        campo = campo ? campo.Filho(passo.toStdString()) : Trecho();
    const QString codigo = campo.Interior().Texto();
    if (codigo.isEmpty())
        return std::nullopt;
    const Posicao lugar = campo.Lugar();
    return CodigoDaParte{codigo, QString("<%1> %2 (na linha %3, coluna %4)")
                                     .arg(QString::fromUtf8(campo.Nome()), codigo)
                                     .arg(lugar.linha)
                                     .arg(lugar.coluna)};
}

/// The element that the group must hold, by its code; refuses, at its place, one that is not that one.
void ConferirPeloCodigo(const Familia& familia, const ParteComSchema& parte, const Trecho& grupo,
                        const Trecho& elemento)
{
    const std::optional<CodigoDaParte> codigo = CodigoDe(grupo, parte);
    if (!codigo)
        return;
    const auto entrada = std::ranges::find_if(
        parte.Elementos, [&](const auto& par) { return codigo->codigo == QLatin1String(par.first); });
    if (entrada == parte.Elementos.end())
        return;
    const QString nomeDoGrupo = QString::fromLatin1(parte.Grupo);
    const QString nome = QString::fromUtf8(elemento.Nome());
    const char* esperado = entrada->second;
    if (!esperado && elemento)
        throw EVEVaDFeErro(
            RecusaEm(familia, elemento,
                     QString("<%1> tem <%2>, e %3 não tem grupo em <%1>.").arg(nomeDoGrupo, nome, codigo->onde)));
    if (esperado && !elemento)
        throw EVEVaDFeErro(RecusaEm(
            familia, grupo,
            QString("<%1> não tem <%2>, que %3 pede.").arg(nomeDoGrupo, QString::fromLatin1(esperado), codigo->onde)));
    if (esperado && nome != QLatin1String(esperado))
        throw EVEVaDFeErro(RecusaEm(familia, elemento,
                                    QString("<%1> tem <%2>, e %3 pede <%4>.")
                                        .arg(nomeDoGrupo, nome, codigo->onde, QString::fromLatin1(esperado))));
}

/// Refuses what the folder has no schema of, or gives it as what passed unjudged, as `semSchema` says.
QString SemSchema(SemSchemaDaVersao semSchema, const QString& motivo)
{
    if (semSchema == SemSchemaDaVersao::Recusar)
        throw EVEVaDFeErro(motivo);
    return motivo;
}

/// Each part that the document's schema leaves open, held to its own schema at the layout that its group names.
/// Gives what of them passed unjudged, the first such part; a later part that the schemas refuse is still refused.
QString ValidarPartes(const Trecho& tudo, const Familia& familia, const QString& pasta, ValidadorDeSchemas& validador,
                      SemSchemaDaVersao semSchema)
{
    QString semJuizo;
    for (const ParteDoDocumento& parte : PartesDe(tudo, familia)) {
        const QString caminho = SchemaDaVersao(pasta, parte.schema, LerDouble(parte.versao).value_or(0));
        if (caminho.isEmpty()) {
            const QString motivo = SemSchema(
                semSchema, RecusaEm(familia, parte.grupo,
                                    QString("<%1> é da versão %2 (%3), que os Schemas publicados da pasta não "
                                            "descrevem: não há %4_v%2.xsd.")
                                        .arg(QString::fromUtf8(parte.grupo.Nome()), parte.versao,
                                             QString::fromLatin1(parte.atributoDaVersao), parte.schema)));
            if (semJuizo.isEmpty())
                semJuizo = motivo;
            continue;
        }
        // The complaints on the part's first line are placed from where its start tag ends in the file.
        const QByteArray xml = parte.Xml(familia);
        const QByteArray lido = parte.elemento.Xml();
        const int tag = int(QString::fromUtf8(lido.first(lido.indexOf('>') + 1)).size());
        const Posicao lugar = parte.elemento.Lugar();
        // The parser tells of a start tag while it stands at its ">".
        const LugarNoArquivo noArquivo{lugar.linha, lugar.coluna, lugar.linha, lugar.coluna + tag - 1};
        if (const Veredito veredito = validador.Validar(xml, caminho, noArquivo); !veredito)
            RecusarPeloSchema(familia, pasta, caminho, veredito);
    }
    return semJuizo;
}

/// Where the document lies in its file, and where its root's start tag ends there as the gate noted it.
LugarNoArquivo LugarDe(const DocumentoRecebido& documento)
{
    const Posicao fimDaRaiz = documento.fimDaRaiz;
    return {documento.inicio.linha, documento.inicio.coluna, fimDaRaiz.linha, fimDaRaiz.coluna};
}

/// "leiauteNFe_v3.10.xsd, tipo TNFe": the published file and the type of it that judged.
QString NomeDoTipo(const QString& pasta, const SchemaSobreLeiaute& schema, const QByteArray& tipo)
{
    return QString("%1, tipo %2").arg(QDir(pasta).relativeFilePath(schema.leiaute), QString::fromLatin1(tipo));
}

/// The wrapper's element ("nfeProc") holding one child of the type `tipo` and one passed over, in the order of
/// `primeiro`; with its version held to the layout's type of versions where `comVersao`, and any attribute otherwise.
QByteArray EnvoltorioCom(const QByteArray& raiz, const QByteArray& filho, const QByteArray& tipo, bool primeiro,
                         const QByteArray& tipoDaVersao, bool comVersao)
{
    const QByteArray qualquer = R"(<xs:any namespace="##targetNamespace" processContents="skip"/>)";
    const QByteArray elemento = "<xs:element name=\"" + filho + "\" type=\"" + tipo + "\"/>";
    return "<xs:element name=\"" + raiz + "\"><xs:complexType><xs:sequence>" +
           (primeiro ? elemento + qualquer : qualquer + elemento) + "</xs:sequence>" +
           (comVersao ? "<xs:attribute name=\"versao\" type=\"" + tipoDaVersao + "\" use=\"required\"/>"
                      : QByteArray(R"(<xs:anyAttribute processContents="skip"/>)")) +
           "</xs:complexType></xs:element>";
}

/// A wrapped document whose layout's set publishes no schema of its wrapper ("procNFe" of 3.10), judged by the types
/// that the layout's file gives what the wrapper holds, over the whole text so that each complaint names the file's
/// place: first the document by its layout's type ("TNFe"), the protocol passed over; then the protocol by the type
/// that the layout of its own version gives it ("TProtNFe"), the document passed over. With both of one layout, that
/// is what the wrapper's type in the layout's file ("TNfeProc") judges; a later service joins an earlier note to a
/// protocol of its own layout. The wrapper's version is its document's or its protocol's, held to that layout's type.
/// Gives what passed unjudged, as ValidarPeloSchema does; nothing where the layout's file is not in the folder or
/// declares no such types.
std::optional<QString> ValidarPelosTipos(const DocumentoRecebido& documento, const Trecho& tudo, const Familia& familia,
                                         const QString& pasta, const Trecho& assinado, ValidadorDeSchemas& validador,
                                         SemSchemaDaVersao semSchema)
{
    const QByteArray sigla(familia.Sigla), protocolo = familia.Protocolo();
    const QByteArray tipo = 'T' + sigla, tipoDaVersao = "TVer" + sigla, tipoDoProtocolo = "TP" + protocolo.sliced(1);
    const QString nomeDoLeiaute = "leiaute" + QString::fromLatin1(sigla);
    const Trecho envoltorio = tudo.PrimeiroFilho();
    const QByteArray raiz = QByteArray::fromStdString(std::string(envoltorio.Nome()));
    const QString versao = assinado.Atributo("versao=").Texto();
    const QString leiaute = SchemaDaVersao(pasta, nomeDoLeiaute, LerDouble(versao).value_or(0));
    if (raiz.isEmpty() || leiaute.isEmpty() ||
        !validador.Declara(leiaute, {tipo.constData(), tipoDaVersao.constData()}))
        return std::nullopt;
    const bool versaoDoDocumento = envoltorio.Atributo("versao=").Texto() == versao;
    const SchemaSobreLeiaute doDocumento{leiaute, raiz + '.' + sigla + (versaoDoDocumento ? "" : ".semVersao"),
                                         EnvoltorioCom(raiz, sigla, tipo, true, tipoDaVersao, versaoDoDocumento),
                                         familia.NameSpace};
    if (const Veredito veredito = validador.Validar(documento.xml, doDocumento, LugarDe(documento)); !veredito)
        RecusarPeloSchema(familia, NomeDoTipo(pasta, doDocumento, tipo), veredito);

    QString semJuizo;
    const Trecho doProtocolo = envoltorio.Filho(protocolo.toStdString());
    const QString escrita = doProtocolo.Atributo("versao=").Texto();
    const QString leiauteDoProtocolo = SchemaDaVersao(pasta, nomeDoLeiaute, LerDouble(escrita).value_or(0));
    if (leiauteDoProtocolo.isEmpty() ||
        !validador.Declara(leiauteDoProtocolo, {tipoDoProtocolo.constData(), tipoDaVersao.constData()})) {
        semJuizo = SemSchema(semSchema, RecusaEm(familia, doProtocolo,
                                                 QString("<%1> é da versão %2, que os Schemas publicados da pasta não "
                                                         "descrevem.")
                                                     .arg(QString::fromLatin1(protocolo), escrita)));
    } else {
        const SchemaSobreLeiaute schema{
            leiauteDoProtocolo, raiz + '.' + protocolo + (versaoDoDocumento ? ".semVersao" : ""),
            EnvoltorioCom(raiz, protocolo, tipoDoProtocolo, false, tipoDaVersao, !versaoDoDocumento),
            familia.NameSpace};
        if (const Veredito veredito = validador.Validar(documento.xml, schema, LugarDe(documento)); !veredito)
            RecusarPeloSchema(familia, NomeDoTipo(pasta, schema, tipoDoProtocolo), veredito);
    }
    const QString dasPartes = ValidarPartes(tudo, familia, pasta, validador, semSchema);
    return semJuizo.isEmpty() ? dasPartes : semJuizo;
}

} // namespace

QByteArray ParteDoDocumento::Xml(const Familia& familia) const
{
    // Cut out of the plain text, the part declares the namespace that it inherited.
    QByteArray xml = elemento.Xml();
    xml.insert(qsizetype(elemento.Nome().size()) + 1, QByteArray(" xmlns=\"") + familia.NameSpace + '"');
    return xml;
}

std::vector<ParteDoDocumento> PartesDe(const Trecho& tudo, const Familia& familia)
{
    std::vector<ParteDoDocumento> partes;
    for (const ParteComSchema& parte : familia.Partes) {
        for (const Trecho& grupo : tudo.Grupos(parte.Grupo)) {
            const Trecho elemento = grupo.PrimeiroFilho();
            const QString nome = QString::fromUtf8(elemento.Nome());
            QString base = parte.Schemas.empty() ? nome : QString();
            for (const auto& [doElemento, schema] : parte.Schemas) {
                if (nome == QLatin1String(doElemento))
                    base = QString::fromLatin1(schema);
            }
            if (elemento && base.isEmpty())
                throw EVEVaDFeErro(RecusaEm(familia, elemento,
                                            QString("o elemento <%1> não é nenhum dos que <%2> pode ter.")
                                                .arg(nome, QString::fromLatin1(parte.Grupo))));
            ConferirPeloCodigo(familia, parte, grupo, elemento);
            if (!elemento)
                continue;
            partes.push_back(
                {grupo, elemento, base, grupo.Atributo(parte.AtributoDaVersao).Texto(), parte.AtributoDaVersao});
        }
    }
    return partes;
}

FormaDoRecebido FormaDe(const QByteArray& xml, const Familia& familia)
{
    DocumentoRecebido mensagem;
    try {
        mensagem = LerMensagem(xml, familia);
    } catch (const EVEVaDFeErro&) {
        return {};
    }
    const Trecho raiz = mensagem.Indexado()->Tudo().PrimeiroFilho();
    FormaDoRecebido forma{QByteArray::fromStdString(std::string(raiz.Nome())), {}};
    // The event is the root itself or, in a wrapper or a batch, the first of the root's children that is one.
    Trecho infEvento = raiz.Filho("infEvento");
    for (const Trecho& filho : raiz.Elementos()) {
        if (infEvento)
            break;
        infEvento = filho.Filho("infEvento");
    }
    if (infEvento)
        forma.tpEvento = infEvento.CampoFilho("tpEvento").Texto().trimmed();
    return forma;
}

bool TemSchemas(const QString& pasta)
{
    if (pasta.isEmpty())
        return false;
    // A folder's entries change only with its modification time, and a look at that time is much cheaper than a
    // listing, which every document read would otherwise pay. What was listed within a second of the folder's last
    // change is listed again, since a change in the same tick of the clock would leave the time as it was.
    struct Visto {
        timespec mudanca{};
        bool temSchemas = false;
    };
    thread_local std::unordered_map<QString, Visto> vistos;
    struct stat estado {};
    if (::stat(QFile::encodeName(pasta).constData(), &estado) != 0 || !S_ISDIR(estado.st_mode)) {
        vistos.erase(pasta);
        return false;
    }
    const auto mesmoInstante = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    if (const auto visto = vistos.find(pasta);
        visto != vistos.end() && mesmoInstante(visto->second.mudanca, estado.st_mtim))
        return visto->second.temSchemas;
    const bool temSchemas = !QDir(pasta).entryList({"*.xsd"}, QDir::Files).isEmpty();
    timespec agora{};
    clock_gettime(CLOCK_REALTIME, &agora);
    if (agora.tv_sec - estado.st_mtim.tv_sec > 1) {
        if (vistos.size() > kPastasLembradas)
            vistos.clear();
        vistos[pasta] = {estado.st_mtim, temSchemas};
    } else {
        vistos.erase(pasta);
    }
    return temSchemas;
}

QString ValidarPeloSchema(const DocumentoRecebido& documento, const Familia& familia, const QString& pasta,
                          ValidadorDeSchemas& validador, SemSchemaDaVersao semSchema)
{
    const Trecho tudo = TLeitor(documento.Indexado()).Tudo();
    const Trecho assinado = ElementoAssinado(tudo, familia);
    const double versao = assinado.Atributo("versao=").Numero().value_or(0);
    // A document without its layout is refused by its reader, which names what is missing.
    if (versao <= 0)
        return {};
    if (!TemSchemas(pasta)) {
        if (semSchema == SemSchemaDaVersao::Recusar)
            ConferirVersaoConhecida(assinado, versao, familia);
        return {};
    }
    // A schema of an earlier layout is not this document's, whose layout has other groups. A wrapped document whose
    // wrapper has no schema of that layout in the folder is judged by the types of the layout's file; where the folder
    // has no such file but the document has its schema, the layout is one described.
    const QString schema = SchemaDaVersao(pasta, NomeDoSchema(documento, familia), versao);
    if (schema.isEmpty()) {
        if (RaizDoDocumento(documento.xml).nome != familia.Sigla) {
            if (std::optional<QString> semJuizo =
                    ValidarPelosTipos(documento, tudo, familia, pasta, assinado, validador, semSchema))
                return *std::move(semJuizo);
        }
        if (!SchemaDaVersao(pasta, NomeDoElemento(familia), versao).isEmpty())
            return {};
        return SemSchema(semSchema,
                         RecusaEm(familia, assinado,
                                  QString("<%1> é da versão %2, que os Schemas publicados da pasta não descrevem.")
                                      .arg(QString::fromUtf8(assinado.Nome()), assinado.Atributo("versao=").Texto())));
    }
    if (const Veredito veredito = validador.Validar(documento.xml, schema, LugarDe(documento)); !veredito)
        RecusarPeloSchema(familia, pasta, schema, veredito);
    return ValidarPartes(tudo, familia, pasta, validador, semSchema);
}

void ConferirVersaoConhecida(const DocumentoRecebido& documento, const Familia& familia)
{
    const Trecho assinado = ElementoAssinado(TLeitor(documento.Indexado()).Tudo(), familia);
    if (const double versao = assinado.Atributo("versao=").Numero().value_or(0); versao > 0)
        ConferirVersaoConhecida(assinado, versao, familia);
}

QString ValidarMensagemPeloSchema(const DocumentoRecebido& mensagem, const Familia& familia, const QString& pasta,
                                  ValidadorDeSchemas& validador, SemSchemaDaVersao semSchema)
{
    if (!TemSchemas(pasta))
        return {};
    const Trecho tudo = TLeitor(mensagem.Indexado()).Tudo();
    const Trecho raiz = tudo.PrimeiroFilho();
    const QString escrita = raiz.Atributo("versao=").Texto();
    const QString nome = QString::fromUtf8(raiz.Nome());
    const QString schema = SchemaDaVersao(pasta, nome, LerDouble(escrita).value_or(0));
    if (schema.isEmpty())
        return SemSchema(
            semSchema,
            RecusaEm(
                familia, raiz,
                QString("<%1> é da versão %2, que os Schemas publicados da pasta não descrevem.").arg(nome, escrita)));
    if (const Veredito veredito = validador.Validar(mensagem.xml, schema, LugarDe(mensagem)); !veredito)
        RecusarPeloSchema(familia, pasta, schema, veredito);
    return ValidarPartes(tudo, familia, pasta, validador, semSchema);
}

QString JulgarRecebido(const TextoParaGuardar& texto, const Familia& familia, const QString& pasta,
                       ValidadorDeSchemas& validador)
{
    if (!TemSchemas(pasta) || texto.xml.isEmpty())
        return {};
    const QByteArray raiz = RaizDoDocumento(texto.xml).nome;
    const bool documento =
        raiz == familia.Sigla || raiz == familia.Processado() || raiz == "proc" + QByteArray(familia.Sigla);
    QString semJuizo;
    try {
        if (documento) {
            PercorrerDocumentos(texto.xml, familia, [&](DocumentoRecebido&& lido) {
                const QString deste = ValidarPeloSchema(lido, familia, pasta, validador, SemSchemaDaVersao::Passar);
                if (semJuizo.isEmpty())
                    semJuizo = deste;
            });
        } else {
            semJuizo = ValidarMensagemPeloSchema(LerMensagem(texto.xml, familia), familia, pasta, validador,
                                                 SemSchemaDaVersao::Passar);
        }
    } catch (const EVEVaDFeErro& erro) {
        throw EVEVaDFeErro(texto.nome + ": " + erro.Mensagem());
    }
    return semJuizo.isEmpty() ? QString() : texto.nome + ": " + semJuizo;
}

QString JulgarEventosDaResposta(const QByteArray& resposta, const Familia& familia, const QByteArray& nome,
                                const QString& pasta)
{
    if (!TemSchemas(pasta))
        return {};
    ValidadorDeSchemas validador;
    QString semJuizo;
    int numero = 0;
    for (const DocumentoRecebido& evento : ElementosDoNameSpace(resposta, familia, nome)) {
        const QString deste = JulgarRecebido({QString("O %1º evento da resposta").arg(++numero), evento.Elemento()},
                                             familia, pasta, validador);
        if (semJuizo.isEmpty())
            semJuizo = deste;
    }
    return semJuizo;
}

QString RecusaDoSchema(const std::vector<TextoParaGuardar>& textos, const Familia& familia, const QString& pasta)
{
    if (!TemSchemas(pasta))
        return {};
    ValidadorDeSchemas validador;
    for (const TextoParaGuardar& texto : textos) {
        try {
            JulgarRecebido(texto, familia, pasta, validador);
        } catch (const EVEVaDFeErro& erro) {
            return erro.Mensagem();
        }
    }
    return {};
}

QString PastaDeSchemasDoPrograma()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("Schemas");
}

} // namespace velvora::dfe
