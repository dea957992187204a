#include "dfe/texto_de_documentos.h"

#include "dfe/erro.h"
#include "dfe/seguranca/libxml.h"
#include "dfe/xml/namespaces.h"
#include "dfe/xml/texto_xml.h"

#include <QRegularExpression>

namespace velvora::dfe {
namespace {

constexpr qsizetype kAusente = -1;

struct Faixa {
    qsizetype inicio, fim;

    QByteArray De(const QByteArray& texto) const { return texto.sliced(inicio, fim - inicio); }
};

/// Where the first start tag of that name begins.
qsizetype Abertura(QByteArrayView texto, const QByteArray& nome, qsizetype desde = 0)
{
    const QByteArray prefixo = '<' + nome;
    for (qsizetype lugar = texto.indexOf(prefixo, desde); lugar >= 0; lugar = texto.indexOf(prefixo, lugar + 1)) {
        const qsizetype depois = lugar + prefixo.size();
        if (depois == texto.size() || texto[depois] == '>' || QChar::isSpace(uchar(texto[depois])))
            return lugar;
    }
    return kAusente;
}

/// Where the first end tag of that name ends.
qsizetype Fechamento(QByteArrayView texto, const QByteArray& nome, qsizetype desde)
{
    const QByteArray tag = "</" + nome + '>';
    const qsizetype lugar = texto.indexOf(tag, desde);
    return lugar < 0 ? kAusente : lugar + tag.size();
}

[[noreturn]] void Cortado(const Familia& familia)
{
    throw EVEVaDFeErro(
        QString("O XML %1 %2 está incompleto.").arg(qstrcmp(familia.Artigo, "a") == 0 ? "da" : "do", familia.Nome));
}

/// Widens a document to the wrapper that opens and closes within `limites`, the text between its neighbours.
Faixa ComInvolucro(const QByteArray& texto, Faixa documento, Faixa limites, const Familia& familia)
{
    const QByteArrayView antes = QByteArrayView(texto).first(documento.inicio);
    for (const QByteArray& nome : {familia.Processado(), QByteArray("proc") + familia.Sigla}) {
        qsizetype inicio = Abertura(antes, nome, limites.inicio);
        while (inicio != kAusente && Fechamento(antes, nome, inicio) != kAusente)
            inicio = Abertura(antes, nome, inicio + 1);
        if (inicio == kAusente)
            continue;
        const qsizetype fim = Fechamento(texto, nome, documento.fim);
        if (fim == kAusente)
            Cortado(familia);
        if (fim <= limites.fim)
            return {inicio, fim};
    }
    return documento;
}

/// The prefix of a document written as "<nfe:NFe>", or of its infNFe; empty when there is none.
QString PrefixoDoDocumento(const QByteArray& texto, const Familia& familia)
{
    const QRegularExpression prefixado(QString(R"(<([A-Za-z_][\w.-]*):(?:inf)?%1[\s>])").arg(familia.Sigla));
    return prefixado.match(QString::fromLatin1(texto)).captured(1);
}

} // namespace

void ConferirDocumentoLegivel(const QByteArray& recebido, const Familia& familia)
{
    const QByteArray texto = CDataEmBranco(recebido);
    const QByteArray tag = familia.Sigla;
    // The prefix is looked for only where the plain element is missing, which is rare and may be slow.
    if (Abertura(texto, "inf" + tag) == kAusente) {
        if (const QString prefixo = PrefixoDoDocumento(texto, familia); !prefixo.isEmpty())
            RecusarPrefixo(familia, prefixo);
        if (tag != "CFe" && (Abertura(texto, "CFe") != kAusente || Abertura(texto, "infCFe") != kAusente))
            throw EVEVaDFeErro(QString("O arquivo é um CF-e do SAT, não uma %1.").arg(familia.Nome));
    }
    const qsizetype documento = Abertura(texto, tag);
    if (documento != kAusente && Fechamento(texto, tag, documento) == kAusente)
        Cortado(familia);
}

void RecusarPrefixo(const Familia& familia, const QString& prefixo)
{
    throw EVEVaDFeErro(QString(R"(As tags %1 %2 têm o prefixo de namespace "%3:", que não é lido. )"
                               "Peça ao emitente o XML sem prefixo, como a SEFAZ o autorizou.")
                           .arg(qstrcmp(familia.Artigo, "a") == 0 ? "da" : "do", familia.Nome, prefixo));
}

QByteArrayList SepararDocumentos(const QByteArray& recebido, const Familia& familia)
{
    const QByteArray texto = SemPrefixoNosInvolucros(
        recebido, {familia.Processado(), "proc" + QByteArray(familia.Sigla)}, familia.NameSpace);
    // Tags are looked for where a remark's CDATA section cannot pass for them; the documents come from the text.
    const QByteArray busca = CDataEmBranco(texto);
    const QByteArray tag = familia.Sigla;
    QByteArrayList documentos;
    qsizetype lido = 0;
    for (qsizetype inicio = Abertura(busca, tag); inicio != kAusente;) {
        const qsizetype fim = Fechamento(busca, tag, inicio);
        const qsizetype proxima = Abertura(busca, tag, inicio + 1);
        const qsizetype limite = proxima == kAusente ? busca.size() : proxima;
        if (fim == kAusente || fim > limite)
            Cortado(familia);

        const Faixa documento = ComInvolucro(busca, {inicio, fim}, {lido, limite}, familia);
        documentos << documento.De(texto);
        lido = documento.fim;
        inicio = proxima;
    }
    if (documentos.isEmpty())
        ConferirDocumentoLegivel(texto, familia);
    return documentos;
}

QByteArray ElementoDoDocumento(const QByteArray& texto, const Familia& familia)
{
    const QByteArray tag = familia.Sigla;
    const QByteArray busca = CDataEmBranco(texto);
    const qsizetype inicio = Abertura(busca, tag);
    const qsizetype fim = inicio == kAusente ? kAusente : Fechamento(busca, tag, inicio);
    if (fim == kAusente)
        return {};
    QByteArray elemento = Faixa{inicio, fim}.De(texto);
    // The signature covers an inherited namespace just as it covers one declared here.
    if (elemento.startsWith('<' + tag + '>'))
        elemento.insert(tag.size() + 1, QByteArray(" xmlns=\"") + familia.NameSpace + '"');
    return elemento;
}

void ConferirXmlBemFormado(const QByteArray& texto)
{
    libxml::Analisar(texto);
}

} // namespace velvora::dfe
