// Tables of hostile answers from a tax authority. Each row is the whole body that the loopback server sends, and says
// either what a service reads of it or the line at which it must be refused, naming what is wrong there, with what it
// keeps (its list, its files, its NSU) as it was. The rows come from XML's rules and the published schemas.
#pragma once

#include "base/arquivos.h"
#include "base/erro.h"
#include "support/fixtures.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace velvora::test::hostis {

/// What a row expects: the text that the service reads (`Le`) or a refusal at a line that names something.
struct Esperado {
    QString lido;
    int linha = 0;
    QString nome;
};

inline Esperado Lido(const QString& lido)
{
    return {.lido = lido};
}

inline Esperado RecusaNa(int linha, const QString& nome)
{
    return {.linha = linha, .nome = nome};
}

/// Rows whose refusal a text may give, or whose reading is exactly `lido`: what the schema does not have, but XML
/// lets stand, need not be refused as long as it is not read.
inline Esperado LidoOuRecusado(const QString& lido)
{
    return {.lido = lido, .linha = -1};
}

struct Linha {
    std::string caso;
    QByteArray corpo;
    Esperado esperado;
};

inline QByteArray Entre(const QByteArray& texto, const QByteArray& abre, const QByteArray& fecha)
{
    const qsizetype inicio = texto.indexOf(abre) + abre.size();
    return texto.sliced(inicio, texto.indexOf(fecha, inicio) - inicio);
}

/// The line, from 1, of the first `marca`.
inline int LinhaDe(const QByteArray& texto, const QByteArray& marca)
{
    const qsizetype onde = texto.indexOf(marca);
    EXPECT_GE(onde, 0) << marca.toStdString();
    return int(texto.first(std::max<qsizetype>(onde, 0)).count('\n')) + 1;
}

/// The text with `de`, which it must hold, replaced once by `para`.
inline QByteArray Trocar(QByteArray texto, const QByteArray& de, const QByteArray& para)
{
    const qsizetype onde = texto.indexOf(de);
    EXPECT_GE(onde, 0) << de.toStdString();
    return onde < 0 ? texto : texto.replace(onde, de.size(), para);
}

/// The text with `hostil` on a line of its own just before the first `antes`, and that line.
inline std::pair<QByteArray, int> NumaLinha(const QByteArray& texto, const QByteArray& antes, const QByteArray& hostil)
{
    const QByteArray mudado = Trocar(texto, antes, "\n" + hostil + antes);
    const qsizetype onde = mudado.indexOf("\n" + hostil + antes);
    return {mudado, int(mudado.first(std::max<qsizetype>(onde, 0)).count('\n')) + 2};
}

/// A row refused at the line where `hostil` was put before `antes`, naming `nome`.
inline Linha RecusadaEm(std::string caso, const QByteArray& corpo, const QByteArray& antes, const QByteArray& hostil,
                        const QString& nome)
{
    const auto [texto, linha] = NumaLinha(corpo, antes, hostil);
    return {std::move(caso), texto, RecusaNa(linha, nome)};
}

/// A row read as `lido` with `hostil` put before `antes`.
inline Linha LidaCom(std::string caso, const QByteArray& corpo, const QByteArray& antes, const QByteArray& hostil,
                     const QString& lido)
{
    return {std::move(caso), Trocar(corpo, antes, hostil + antes), Lido(lido)};
}

/// A signature element of the xmldsig namespace holding `conteudo`, which then is of that namespace too.
inline QByteArray Assinatura(const QByteArray& conteudo)
{
    return R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#">)" + conteudo + "</Signature>";
}

/// What a signature holds after its SignedInfo's start tag, where the xmldsig schema that the families publish wants
/// every element: a Reference of `uri`, a value and a certificate, none of which is checked against anything.
inline QByteArray AssinadoPor(const QByteArray& uri)
{
    return R"(<CanonicalizationMethod Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/>)"
           R"(<SignatureMethod Algorithm="http://www.w3.org/2000/09/xmldsig#rsa-sha1"/><Reference URI=")" +
           uri +
           R"("><Transforms><Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/>)"
           R"(<Transform Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/></Transforms>)"
           R"(<DigestMethod Algorithm="http://www.w3.org/2000/09/xmldsig#sha1"/>)"
           R"(<DigestValue>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</DigestValue></Reference></SignedInfo>)"
           R"(<SignatureValue>AA==</SignatureValue><KeyInfo><X509Data><X509Certificate>AA==</X509Certificate>)"
           R"(</X509Data></KeyInfo>)";
}

/// The text with its first signature's elements under the prefix "ds:", bound on it to the xmldsig namespace.
inline QByteArray AssinaturaPrefixada(QByteArray xml)
{
    const qsizetype inicio = xml.indexOf("<Signature xmlns=");
    const qsizetype fim = xml.indexOf("</Signature>", inicio) + qsizetype(strlen("</Signature>"));
    EXPECT_GT(inicio, 0);
    static const QRegularExpression tag(R"(<(/?)([A-Za-z]))");
    const QByteArray assinatura = QString::fromUtf8(xml.sliced(inicio, fim - inicio))
                                      .replace(tag, "<\\1ds:\\2")
                                      .toUtf8()
                                      .replace("xmlns=", "xmlns:ds=");
    return xml.replace(inicio, fim - inicio, assinatura);
}

/// The text with every element of the first element that declares `ns` as its default namespace under the prefix,
/// bound there instead; what stands around that element (the SOAP envelope) and the signatures inside it, which are
/// of their own namespace, are left as they are.
inline QByteArray Prefixado(const QByteArray& xml, const QByteArray& prefixo, const QByteArray& ns)
{
    const QByteArray declaracao = "xmlns=\"" + ns + "\"";
    const qsizetype inicio = xml.lastIndexOf('<', xml.indexOf(declaracao));
    const QByteArray nome = xml.sliced(inicio + 1, xml.indexOf(' ', inicio) - inicio - 1);
    const qsizetype fim = xml.indexOf("</" + nome + '>', inicio) + nome.size() + 3;
    static const QRegularExpression tag(R"(<(/?)([A-Za-z]\w*)([ >/]))");
    const auto prefixar = [&](const QByteArray& trecho) {
        return QString::fromUtf8(trecho).replace(tag, "<\\1" + prefixo + ":\\2\\3").toUtf8();
    };
    QByteArray elemento;
    for (qsizetype de = inicio; de < fim;) {
        const qsizetype assinatura = xml.indexOf("<Signature", de);
        if (assinatura < 0 || assinatura >= fim) {
            elemento += prefixar(xml.sliced(de, fim - de));
            break;
        }
        const qsizetype depois = xml.indexOf("</Signature>", assinatura) + qsizetype(sizeof "</Signature>") - 1;
        elemento += prefixar(xml.sliced(de, assinatura - de)) + xml.sliced(assinatura, depois - assinatura);
        de = depois;
    }
    return xml.first(inicio) + elemento.replace(declaracao, "xmlns:" + prefixo + "=\"" + ns + "\"") + xml.sliced(fim);
}

/// A family's protocol, its fields in the schema's order: `letras` name it ("NFe" makes protNFe and chNFe), and `id`
/// is its infProt's Id, or none when empty.
struct Protocolos {
    QByteArray letras, versao, id, nProt;

    QByteArray Inf(const QByteArray& chave, int cStat, const QByteArray& digest) const
    {
        return "<infProt" + (id.isEmpty() ? QByteArray() : " Id=\"" + id + "\"") +
               "><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><ch" + letras + '>' + chave + "</ch" + letras +
               "><dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><nProt>" + nProt + "</nProt><digVal>" + digest +
               "</digVal><cStat>" + QByteArray::number(cStat) + "</cStat><xMotivo>Uso " + QByteArray::number(cStat) +
               "</xMotivo></infProt>";
    }

    QByteArray Prot(const QByteArray& chave, int cStat, const QByteArray& digest) const
    {
        return "<prot" + letras + " versao=\"" + versao + "\">" + Inf(chave, cStat, digest) + "</prot" + letras + '>';
    }
};

/// Every file below the folder, relative to it, with the hash of its bytes.
inline QString Guardado(const QString& pasta)
{
    QStringList arquivos;
    for (QDirIterator arquivo(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); arquivo.hasNext();) {
        const QString caminho = arquivo.next();
        arquivos << QDir(pasta).relativeFilePath(caminho) + '=' + QString::number(qHash(LerArquivo(caminho)));
    }
    arquivos.sort();
    return arquivos.join(';');
}

/// The files below the folder that hold `trecho`.
inline QString OsQueTem(const QString& pasta, const QByteArray& trecho)
{
    QStringList arquivos;
    for (QDirIterator arquivo(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); arquivo.hasNext();) {
        const QString caminho = arquivo.next();
        if (LerArquivo(caminho).contains(trecho))
            arquivos << QDir(pasta).relativeFilePath(caminho);
    }
    arquivos.sort();
    return arquivos.join(';');
}

inline void ApagarTudo(const QString& pasta)
{
    for (QDirIterator arquivo(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); arquivo.hasNext();)
        ApagarArquivo(arquivo.next());
}

inline constexpr const char* kDeclaracaoDoEnvelope = R"(<?xml version="1.0" encoding="utf-8"?>)";

/// What XML's rules refuse in the head and the bytes of any answer. `corpo` begins with kDeclaracaoDoEnvelope and
/// holds `texto`, a value whose bytes the rows change.
inline std::vector<Linha> LinhasDaCodificacao(const QByteArray& corpo, const QByteArray& texto)
{
    EXPECT_TRUE(corpo.startsWith(kDeclaracaoDoEnvelope)) << corpo.left(60).toStdString();
    const QByteArray resto = corpo.sliced(qsizetype(strlen(kDeclaracaoDoEnvelope)));
    const auto com = [&](const QByteArray& declaracao, const QByteArray& bytes) {
        return declaracao + Trocar(resto, texto, "\n" + bytes + texto);
    };
    const int linha = LinhaDe(com({}, "\x01"), "\x01");
    return {
        {"a Latin-1 byte under a declaration of UTF-8", com(kDeclaracaoDoEnvelope, "\xE7"), RecusaNa(linha, "0xE7")},
        {"a Latin-1 byte under no declaration", com({}, "\xE7"), RecusaNa(linha, "0xE7")},
        {"0x81 under windows-1252", com(R"(<?xml version="1.0" encoding="windows-1252"?>)", "\x81"),
         RecusaNa(linha, "0x81")},
        {"UTF-8 accents under US-ASCII", com(R"(<?xml version="1.0" encoding="US-ASCII"?>)", "\xC3\xA9"),
         RecusaNa(linha, "0xC3")},
        {"an overlong form of '/' in UTF-8", com(kDeclaracaoDoEnvelope, "\xC0\xAF"), RecusaNa(linha, "0xC0")},
        {"a comment before the declaration", "<!-- x -->" + corpo, RecusaNa(1, "<?xml")},
        {"standalone=\"talvez\"", R"(<?xml version="1.0" encoding="utf-8" standalone="talvez"?>)" + resto,
         RecusaNa(1, "talvez")},
        {"a declaration without its version", R"(<?xml encoding="utf-8"?>)" + resto, RecusaNa(1, "versão")},
        {"a declaration of XML 2.0", R"(<?xml version="2.0" encoding="utf-8"?>)" + resto, RecusaNa(1, "2.0")},
        {"a DOCTYPE that defines the status",
         QByteArray(kDeclaracaoDoEnvelope) + "<!DOCTYPE Envelope [<!ENTITY s '100'>]>" + resto, RecusaNa(1, "DOCTYPE")},
    };
}

/// The rows of a status answer of the family of namespace `ns`, whose root is `raiz`, read as "107|SP_1|Motivo 107|3"
/// (status, application, reason, average time). `outroNs` is another family's.
inline std::vector<Linha> LinhasDoStatus(const QByteArray& corpo, const QByteArray& raiz, const QByteArray& ns,
                                         const QByteArray& outroNs)
{
    const QString lido = "107|SP_1|Motivo 107|3";
    std::vector<Linha> linhas{
        {"a valid answer", corpo, Lido(lido)},
        LidaCom("a status in an instruction", corpo, "</verAplic>", "<?x <cStat>100</cStat>?>", lido),
        LidaCom("a status in a comment", corpo, "</verAplic>", "<!-- <cStat>100</cStat> -->", lido),
        LidaCom("a status in CDATA", corpo, "</verAplic>", "<![CDATA[<cStat>1</cStat>]]>",
                "107|SP_1<cStat>1</cStat>|Motivo 107|3"),
        {"every element under a prefix of the family's namespace", Prefixado(corpo, "n", ns), Lido(lido)},
        {"the status under a prefix that it declares",
         Trocar(corpo, "<cStat>107</cStat>", "<n:cStat xmlns:n=\"" + ns + "\">107</n:cStat>"), Lido(lido)},
        RecusadaEm("a status of another namespace before the status", corpo, "<cStat>",
                   R"(<cStat xmlns="urn:outro">100</cStat>)", "cStat"),
        RecusadaEm("a status of the other family's namespace before the status", corpo, "<cStat>",
                   "<c:cStat xmlns:c=\"" + outroNs + "\">100</c:cStat>", "cStat"),
        RecusadaEm("<CSTAT> before cStat", corpo, "<cStat>", "<CSTAT>100</CSTAT>", "CSTAT"),
        RecusadaEm("<CStat> after cStat", corpo, "<xMotivo>", "<CStat>100</CStat>", "CStat"),
        RecusadaEm("two cStat", corpo, "<xMotivo>", "<cStat>100</cStat>", "cStat"),
        RecusadaEm("a signature holding a status", corpo, "<cStat>", Assinatura("<cStat>100</cStat>"), "Signature"),
    };
    // The result is the one in the envelope's Body: another in the Header is not read, a second in the Body refused.
    const QByteArray resultado = Entre(corpo, "<soap:Body>", "</soap:Body>");
    const QByteArray falso = Trocar(resultado, "<cStat>107</cStat>", "<cStat>100</cStat>");
    linhas.push_back({"another result in the SOAP Header",
                      Trocar(corpo, "<soap:Body>", "<soap:Header>" + falso + "</soap:Header><soap:Body>"), Lido(lido)});
    linhas.push_back(RecusadaEm("a second result in the SOAP Body", corpo, "</soap:Body>", falso,
                                QString::fromUtf8(Entre(resultado, "<", " "))));
    {
        auto [texto, linha] = NumaLinha(corpo, "<" + raiz, "");
        linhas.push_back(
            {"an answer without cStat", Trocar(texto, "<cStat>107</cStat>", ""), RecusaNa(linha, "cStat")});
        linhas.push_back({"an environment out of its table", Trocar(texto, "<tpAmb>2</tpAmb>", "<tpAmb>7</tpAmb>"),
                          RecusaNa(linha, "tpAmb")});
    }
    for (Linha& linha : LinhasDaCodificacao(corpo, "Motivo 107"))
        linhas.push_back(std::move(linha));
    return linhas;
}

/// What is wrong with the outcome of a row, nothing when it is met.
inline QStringList Faltas(const Esperado& esperado, bool recusado, const QString& lido, const QString& recusa,
                          bool mudou)
{
    QStringList faltas;
    if (esperado.linha <= 0) {
        if (esperado.linha == 0 && recusado)
            faltas << "refused: " + recusa;
        else if (recusado && mudou)
            faltas << "refused, but what it keeps changed";
        else if (!recusado && lido != esperado.lido)
            faltas << "read " + lido + ", not " + esperado.lido;
        return faltas;
    }
    if (!recusado)
        return {"read " + lido};
    const QRegularExpression lugar(QString(R"(\blinha %1\b.*\bcoluna \d+)").arg(esperado.linha),
                                   QRegularExpression::CaseInsensitiveOption);
    if (!recusa.contains(lugar))
        faltas << QString("not at line %1: %2").arg(esperado.linha).arg(recusa);
    if (!recusa.contains(esperado.nome))
        faltas << "not naming " + esperado.nome + ": " + recusa;
    if (mudou)
        faltas << "refused, but what it keeps changed";
    return faltas;
}

/// Runs each row: `responder` queues its body, `ler` calls the service and says what it read, and `estado` says
/// what must not change when the row is refused.
inline void Julgar(const std::vector<Linha>& linhas, const std::function<void(const QByteArray&)>& responder,
                   const std::function<QString()>& ler, const std::function<QString()>& estado)
{
    for (const Linha& linha : linhas) {
        SCOPED_TRACE(linha.caso);
        responder(linha.corpo);
        const QString antes = estado();
        QString lido, recusa;
        bool recusado = false;
        try {
            lido = ler();
        } catch (const Erro& erro) {
            recusa = MensagemDe(erro);
            recusado = true;
        }
        for (const QString& falta : Faltas(linha.esperado, recusado, lido, recusa, recusado && estado() != antes))
            ADD_FAILURE() << falta.toStdString();
    }
}

/// Runs each row through the text and through a file, as Julgar does.
inline void JulgarDeAmbos(const std::vector<Linha>& linhas, const std::function<void()>& limpar,
                          const std::function<QString(const QByteArray&, bool)>& ler,
                          const std::function<QString()>& estado)
{
    for (const bool deArquivo : {false, true}) {
        SCOPED_TRACE(deArquivo ? "from a file" : "from a text");
        QByteArray texto;
        Julgar(
            linhas,
            [&](const QByteArray& corpo) {
                texto = corpo;
                limpar();
            },
            [&] { return ler(texto, deArquivo); }, estado);
    }
}

/// Runs each row as a family's event file, read from a text and from a file: the one event that it holds, as
/// "type|key|sequence|detail|status|protocol" with `chave` and `detalhe` taking the family's own fields, or how many
/// it holds.
template <class Eventos, class Chave, class Detalhe>
void JulgarArquivosDeEvento(const std::vector<Linha>& linhas, Eventos& eventos, const PastaTemporaria& pasta,
                            Chave chave, Detalhe detalhe)
{
    JulgarDeAmbos(
        linhas, [&] { eventos.Evento.clear(); },
        [&](const QByteArray& texto, bool deArquivo) {
            eventos.Evento.clear();
            deArquivo ? eventos.LerXML(pasta.Gravar("evento.xml", texto)) : eventos.LerXMLFromString(texto);
            if (eventos.Evento.size() != 1)
                return QString("%1 eventos").arg(eventos.Evento.size());
            const auto& [evento, r] = eventos.Evento[0];
            return QString("%1|%2|%3|%4|%5|%6")
                .arg(evento.TipoEvento(), chave(evento))
                .arg(evento.nSeqEvento)
                .arg(detalhe(evento))
                .arg(r.cStat)
                .arg(r.nProt);
        },
        [&] { return QString("%1").arg(eventos.Evento.size()); });
}

} // namespace velvora::test::hostis
