#include "dfe/texto_de_documentos.h"

#include "dfe/erro.h"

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
    throw EVEVaDFeErro(QString("O XML da %1 está incompleto.").arg(familia.Nome));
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

} // namespace

QByteArrayList SepararDocumentos(const QByteArray& texto, const Familia& familia)
{
    const QByteArray tag = familia.Sigla;
    QByteArrayList documentos;
    qsizetype lido = 0;
    for (qsizetype inicio = Abertura(texto, tag); inicio != kAusente;) {
        const qsizetype fim = Fechamento(texto, tag, inicio);
        if (fim == kAusente && documentos.isEmpty())
            break;
        const qsizetype proxima = Abertura(texto, tag, inicio + 1);
        const qsizetype limite = proxima == kAusente ? texto.size() : proxima;
        if (fim == kAusente || fim > limite)
            Cortado(familia);

        const Faixa documento = ComInvolucro(texto, {inicio, fim}, {lido, limite}, familia);
        documentos << documento.De(texto);
        lido = documento.fim;
        inicio = proxima;
    }
    return documentos;
}

QByteArray ElementoDoDocumento(const QByteArray& texto, const Familia& familia)
{
    const QByteArray tag = familia.Sigla;
    const qsizetype inicio = Abertura(texto, tag);
    const qsizetype fim = inicio == kAusente ? kAusente : Fechamento(texto, tag, inicio);
    if (fim == kAusente)
        return {};
    QByteArray elemento = Faixa{inicio, fim}.De(texto);
    // The signature covers an inherited namespace just as it covers one declared here.
    if (elemento.startsWith('<' + tag + '>'))
        elemento.insert(tag.size() + 1, QByteArray(" xmlns=\"") + familia.NameSpace + '"');
    return elemento;
}

} // namespace velvora::dfe
