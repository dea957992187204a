// Rows that hold a family's answer to what its published schema says of each element that a reader takes: the
// family's namespace (the root's and every element's below it), one of each element that the schema has once at
// most, and the number that the request asked about. They are made from the text of a valid answer alone, so they
// serve every message of both families.
#pragma once

#include "dfe/hostis_respostas.h"

#include <initializer_list>

namespace velvora::test::hostis {

inline constexpr const char* kOutroNameSpace = "urn:outro";

/// The line, from 1, at which the text's byte `onde` lies.
inline int LinhaEm(const QByteArray& texto, qsizetype onde)
{
    return int(texto.first(std::max<qsizetype>(onde, 0)).count('\n')) + 1;
}

/// The answer's root `raiz`, which declares `ns` as its default namespace, put on a line of its own and in another
/// namespace: with none of its own, so that it is of the SOAP result around it; of none; of the other family's.
/// Each is refused at the root's line, naming it.
inline std::vector<Linha> LinhasDaRaizForaDoNameSpace(const QByteArray& corpo, const QByteArray& raiz,
                                                      const QByteArray& ns, const QByteArray& outroNs)
{
    const QByteArray declarada = '<' + raiz + " xmlns=\"" + ns + '"';
    const auto com = [&](const QByteArray& declaracao) { return Trocar(corpo, declarada, "\n<" + raiz + declaracao); };
    const int linha = LinhaDe(corpo, declarada) + 1;
    return {
        {"the root without a namespace of its own, inside the SOAP result", com({}), RecusaNa(linha, raiz)},
        {"the root of no namespace", com(R"( xmlns="")"), RecusaNa(linha, raiz)},
        {"the root of another namespace", com(" xmlns=\"" + QByteArray(kOutroNameSpace) + '"'), RecusaNa(linha, raiz)},
        {"the root of the other family's namespace", com(" xmlns=\"" + outroNs + '"'), RecusaNa(linha, raiz)},
    };
}

/// The element whose start tag begins `elemento` ("<cStat>", "<infEvento "), the first at or after `depois`, put on
/// a line of its own and in another namespace: none, another, the other family's; and, where it is an element of
/// text alone, under a prefix bound to another namespace. Each is refused at that line, naming it.
inline std::vector<Linha> LinhasForaDoNameSpace(const std::string& caso, const QByteArray& corpo,
                                                const QByteArray& depois, const QByteArray& elemento,
                                                const QByteArray& outroNs)
{
    const qsizetype onde = corpo.indexOf(elemento, depois.isEmpty() ? 0 : corpo.indexOf(depois));
    EXPECT_GE(onde, 0) << elemento.toStdString();
    const QByteArray nome = elemento.sliced(1).split(' ').front().split('>').front();
    const int linha = LinhaEm(corpo, onde) + 1;
    const auto com = [&](const QByteArray& ns) {
        QByteArray texto = corpo;
        texto.insert(onde + 1 + nome.size(), " xmlns=\"" + ns + '"');
        return texto.insert(onde, '\n');
    };
    std::vector<Linha> linhas{
        {caso + " of no namespace", com({}), RecusaNa(linha, nome)},
        {caso + " of another namespace", com(kOutroNameSpace), RecusaNa(linha, nome)},
        {caso + " of the other family's namespace", com(outroNs), RecusaNa(linha, nome)},
    };
    const QByteArray fecho = "</" + nome + '>';
    const qsizetype fim = corpo.indexOf(fecho, onde);
    if (elemento.endsWith('>') && fim > 0 &&
        !corpo.sliced(onde + elemento.size(), fim - onde - elemento.size()).contains('<')) {
        QByteArray texto = corpo;
        texto.replace(fim, fecho.size(), "</o:" + nome + '>');
        texto.replace(onde, elemento.size(), "\n<o:" + nome + " xmlns:o=\"" + kOutroNameSpace + "\">");
        linhas.push_back({caso + " under a prefix of another namespace", texto, RecusaNa(linha, nome)});
    }
    return linhas;
}

/// Each of `elementos` (whole, as the answer holds it: "<tMed>3</tMed>") given a second, on the next line: refused
/// at the second's line, naming it.
inline std::vector<Linha> LinhasDeSegundos(const QByteArray& corpo, std::initializer_list<QByteArray> elementos)
{
    std::vector<Linha> linhas;
    for (const QByteArray& elemento : elementos) {
        const QByteArray nome = elemento.sliced(1, elemento.indexOf('>') - 1);
        linhas.push_back({"a second " + nome.toStdString(), Trocar(corpo, elemento, elemento + '\n' + elemento),
                          RecusaNa(LinhaDe(corpo, elemento) + 1, nome)});
    }
    return linhas;
}

/// The forms that XML's namespaces give the answer whose root `raiz` declares `ns` as its default, with `campo` an
/// element of text alone that it holds (whole: "<tMed>3</tMed>"). Read as `lido`: every element under a prefix of `ns`;
/// the default declared again, the same, on `campo`. Refused: the root under a prefix of `ns` and its children
/// unprefixed, which are then of no namespace, at the first of them; `campo` under a prefix of `outroNs` that the root
/// declares, at it; a second `campo` after an empty one, at the second; the root inside an element of `outroNs`, at
/// that element.
inline std::vector<Linha> LinhasDosNameSpaces(const QByteArray& corpo, const QByteArray& raiz, const QByteArray& ns,
                                              const QByteArray& outroNs, const QByteArray& campo, const QString& lido)
{
    const QByteArray declarada = '<' + raiz + " xmlns=\"" + ns + '"';
    const QByteArray nome = campo.sliced(1, campo.indexOf('>') - 1);
    const QByteArray valor = Entre(campo, ">", "<");
    const int linhaDoCampo = LinhaDe(corpo, campo) + 1;

    QByteArray prefixada = Trocar(Trocar(corpo, declarada, "<p:" + raiz + " xmlns:p=\"" + ns + '"'), "</" + raiz + '>',
                                  "</p:" + raiz + '>');
    const qsizetype dentro = prefixada.indexOf('>', prefixada.indexOf("<p:" + raiz)) + 1;
    prefixada.insert(dentro, '\n');
    const qsizetype primeiro = prefixada.indexOf('<', dentro);
    const QByteArray filho = prefixada.sliced(primeiro + 1).split('>').front().split(' ').front();

    return {
        {"every element under a prefix of the family's namespace", Prefixado(corpo, "p", ns), Lido(lido)},
        {"the family's default declared again on " + nome.toStdString(),
         Trocar(corpo, campo, '<' + nome + " xmlns=\"" + ns + "\">" + valor + "</" + nome + '>'), Lido(lido)},
        {"the root under a prefix, its children unprefixed and of no namespace", prefixada,
         RecusaNa(LinhaEm(prefixada, primeiro), filho)},
        {nome.toStdString() + " under the other family's prefix that the root declares",
         Trocar(Trocar(corpo, declarada, declarada + " xmlns:o=\"" + outroNs + '"'), campo,
                "\n<o:" + nome + '>' + valor + "</o:" + nome + '>'),
         RecusaNa(linhaDoCampo, nome)},
        {"a second " + nome.toStdString() + " after an empty one", Trocar(corpo, campo, '<' + nome + "/>\n" + campo),
         RecusaNa(linhaDoCampo, nome)},
        {"the root inside an element of the other family's namespace",
         Trocar(Trocar(corpo, declarada, "<Envoltorio xmlns=\"" + outroNs + "\">\n" + declarada), "</" + raiz + '>',
                "</" + raiz + "></Envoltorio>"),
         RecusaNa(LinhaDe(corpo, declarada), "Envoltorio")},
    };
}

/// A signature put after `depois` (its end tag: "</infProt>"), where the published schema has one, on a line of its
/// own, with its SignedInfo on the next: read as `lido` with every element of the signatures' namespace; refused at
/// the SignedInfo of the family's namespace `ns`, of the other family's `outroNs`, or of none, since every element
/// inside a signature is of its namespace.
inline std::vector<Linha> LinhasDaAssinatura(const QByteArray& corpo, const QByteArray& depois, const QByteArray& ns,
                                             const QByteArray& outroNs, const QString& lido)
{
    const auto com = [&](const QByteArray& declaracao) {
        return Trocar(corpo, depois,
                      depois + "\n<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">\n<SignedInfo" + declaracao +
                          ">" + AssinadoPor("#ID") + "</Signature>");
    };
    const int linha = LinhaDe(corpo, depois) + 2;
    return {
        {"a signature after " + depois.toStdString(), com({}), Lido(lido)},
        {"the signature's SignedInfo of the family's namespace", com(" xmlns=\"" + ns + '"'),
         RecusaNa(linha, "SignedInfo")},
        {"the signature's SignedInfo of the other family's namespace", com(" xmlns=\"" + outroNs + '"'),
         RecusaNa(linha, "SignedInfo")},
        {"the signature's SignedInfo of no namespace", com(R"( xmlns="")"), RecusaNa(linha, "SignedInfo")},
    };
}

/// The text with `elemento` (whole, as the answer holds it) put on a line of its own inside a group of its own, below
/// the group that held it, which then has it not: what a group holds only below its own children is not its own.
inline QByteArray SoAbaixo(const QByteArray& corpo, const QByteArray& elemento)
{
    return Trocar(corpo, elemento, "\n<Abaixo>" + elemento + "</Abaixo>");
}

/// A field that the answer may go without, only below its group: read as absent (`lido`), or refused for the group
/// that the schema does not have there.
inline Linha CampoSoAbaixo(const QByteArray& corpo, const QByteArray& elemento, const QString& lido)
{
    const QByteArray nome = elemento.sliced(1, elemento.indexOf('>') - 1).split(' ').front();
    return {nome.toStdString() + " only below its group", SoAbaixo(corpo, elemento), LidoOuRecusado(lido)};
}

/// What the answer must hold, only below its group: refused at `linha` naming it, or at its own new line.
inline Linha ExigidoSoAbaixo(const QByteArray& corpo, const QByteArray& elemento, int linha = 0)
{
    const QByteArray nome = elemento.sliced(1, elemento.indexOf('>') - 1).split(' ').front();
    return {"the required " + nome.toStdString() + " only below its group", SoAbaixo(corpo, elemento),
            RecusaNa(linha ? linha : LinhaDe(corpo, elemento) + 1, nome)};
}

/// The rows of every table, one after the other.
inline std::vector<Linha> Juntas(std::initializer_list<std::vector<Linha>> tabelas)
{
    std::vector<Linha> linhas;
    for (const std::vector<Linha>& tabela : tabelas)
        linhas.insert(linhas.end(), tabela.begin(), tabela.end());
    return linhas;
}

/// What every answer of root `raiz` has, the table's first rows: as it is, read as `lido`; its status `cStat`
/// (whole) only below its own children, refused; the forms of LinhasDosNameSpaces with `campo`; the root out of the
/// family's namespace.
inline std::vector<Linha> LinhasDaResposta(const QByteArray& corpo, const QByteArray& raiz, const QByteArray& ns,
                                           const QByteArray& outroNs, const QByteArray& cStat, const QByteArray& campo,
                                           const QString& lido)
{
    return Juntas({
        {{"a valid answer", corpo, Lido(lido)}, ExigidoSoAbaixo(corpo, cStat)},
        LinhasDosNameSpaces(corpo, raiz, ns, outroNs, campo, lido),
        LinhasDaRaizForaDoNameSpace(corpo, raiz, ns, outroNs),
    });
}

} // namespace velvora::test::hostis
