/*
 * Cuts a text into one piece for each NF-e by searching the bytes for tags, without parsing the
 * XML. SepararNotas goes from one start tag to the next and widens each note to its wrapper; when
 * it finds no note, it calls ConferirNotaLegivel to tell why. Positions are byte offsets, and
 * kAusente stands for a tag that is not there.
 */
#include "dfe/nfe/texto_de_notas.h"

#include "dfe/nfe/codigos.h"
#include "dfe/nfe/erro.h"

#include <QRegularExpression>

namespace velvora::nfe {
namespace {

constexpr qsizetype kAusente = -1;

// The end is the offset just past the last byte, so a length is fim - inicio.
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
        // With the name NFe this takes "<NFe>" and "<NFe xmlns=", but not "<NFeX>". A name at the
        // very end of the text counts too, so a file cut there is still seen as holding a note.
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

[[noreturn]] void Cortado()
{
    throw EVEVaNFeException("O XML da NF-e está incompleto.");
}

/// Widens a note to the wrapper that opens and closes within `limites`, the text between its neighbours.
Faixa ComInvolucro(const QByteArray& texto, Faixa nota, Faixa limites)
{
    const QByteArrayView antes = QByteArrayView(texto).first(nota.inicio);
    for (const char* nome : {"nfeProc", "procNFe"}) {
        // An opening that is closed again before the note belongs to something earlier: in
        // "<nfeProc></nfeProc><nfeProc><NFe>" the search moves on to the second.
        qsizetype inicio = Abertura(antes, nome, limites.inicio);
        while (inicio != kAusente && Fechamento(antes, nome, inicio) != kAusente)
            inicio = Abertura(antes, nome, inicio + 1);
        if (inicio == kAusente)
            continue;
        const qsizetype fim = Fechamento(texto, nome, nota.fim);
        if (fim == kAusente)
            Cortado();
        // A wrapper that ends beyond the next note's start holds more than this note, so it is not
        // taken and the note stays bare.
        if (fim <= limites.fim)
            return {inicio, fim};
    }
    return nota;
}

/// The prefix of a note written as "<nfe:NFe>", or of its infNFe; empty when there is none.
QByteArray PrefixoDaNota(const QByteArray& texto)
{
    static const QRegularExpression prefixado(R"(<([A-Za-z_][\w.-]*):(?:NFe|infNFe)[\s>])");
    // Latin-1 maps each byte to one character and back, so bytes of any encoding survive the
    // match.
    return prefixado.match(QString::fromLatin1(texto)).captured(1).toLatin1();
}

} // namespace

void ConferirNotaLegivel(const QByteArray& texto)
{
    if (const QByteArray prefixo = PrefixoDaNota(texto); !prefixo.isEmpty() && Abertura(texto, "infNFe") == kAusente)
        throw EVEVaNFeException(QString(R"(As tags da NF-e têm o prefixo de namespace "%1:", que não é lido. )"
                                        "Peça ao emitente o XML sem prefixo, como a SEFAZ o autorizou.")
                                    .arg(QString::fromLatin1(prefixo)));
    if (Abertura(texto, "CFe") != kAusente || Abertura(texto, "infCFe") != kAusente)
        throw EVEVaNFeException("O arquivo é um CF-e do SAT, não uma NF-e.");
    const qsizetype nota = Abertura(texto, "NFe");
    if (nota != kAusente && Fechamento(texto, "NFe", nota) == kAusente)
        Cortado();
}

QByteArrayList SepararNotas(const QByteArray& texto)
{
    QByteArrayList notas;
    qsizetype lido = 0;
    for (qsizetype inicio = Abertura(texto, "NFe"); inicio != kAusente;) {
        const qsizetype fim = Fechamento(texto, "NFe", inicio);
        const qsizetype proxima = Abertura(texto, "NFe", inicio + 1);
        const qsizetype limite = proxima == kAusente ? texto.size() : proxima;
        // In "<NFe>A<NFe>B</NFe>" the first end tag lies past the second start tag, so the first
        // note was never closed.
        if (fim == kAusente || fim > limite)
            Cortado();

        const Faixa nota = ComInvolucro(texto, {inicio, fim}, {lido, limite});
        notas << nota.De(texto);
        // The next note's wrapper is sought from here, after this one's closing tags.
        lido = nota.fim;
        inicio = proxima;
    }
    if (notas.isEmpty())
        ConferirNotaLegivel(texto);
    return notas;
}

// A note that is missing or cut gives an empty result, not an exception. The namespace goes in at
// byte 4, right after "<NFe"; a tag that already has attributes is left as it is.
QByteArray ElementoNFe(const QByteArray& texto)
{
    const qsizetype inicio = Abertura(texto, "NFe");
    const qsizetype fim = inicio == kAusente ? kAusente : Fechamento(texto, "NFe", inicio);
    if (fim == kAusente)
        return {};
    QByteArray elemento = Faixa{inicio, fim}.De(texto);
    // The signature covers an inherited namespace just as it covers one declared here.
    if (elemento.startsWith("<NFe>"))
        elemento.insert(4, QByteArray(" xmlns=\"") + kNameSpaceNFe + '"');
    return elemento;
}

} // namespace velvora::nfe
