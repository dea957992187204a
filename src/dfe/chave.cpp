/*
 * Builds, checks, takes apart and prints the 44-digit access key, by fixed digit positions. Both
 * generators go through Montar, which lays out 43 digits and lets GerarDigito supply the last one.
 * A key is held against its document in two passes that share the table of CamposDaChave:
 * ChaveConfere answers yes or no, and Divergencias then words what differs, with OndeEsta adding
 * the place in the file. The positions are written out in Montar, in the validating and extracting
 * functions and in that table, so a change of layout has to reach them all.
 */
#include "dfe/chave.h"

#include "base/datas.h"
#include "base/documentos/digito.h"
#include "base/erro.h"
#include "base/texto.h"
#include "dfe/erro.h"
#include "dfe/validadores.h"
#include "dfe/xml/documento_xml.h"

namespace velvora::dfe {
namespace {

// The three special values of Codigo are told apart here; another value goes into the key as it
// is, and Montar cuts or fills it to the field's width.
qint64 CodigoNumerico(const DadosDaChave& dados, int digitos, Sorteio& sorteio)
{
    switch (dados.Codigo) {
    // For eight digits the upper bound is 99999999 - 1 = 99999998, and the lower one is 1, so a
    // drawn code is neither all zeros nor all nines.
    case kCodigoSorteado: return sorteio.Entre(1, QString(digitos, '9').toLongLong() - 1);
    case kCodigoDoNumero: return GerarCodigoNumerico(dados.Numero);
    // A plain 0 in Codigo already asks for a draw, so a code that really is zero needs this value
    // of its own.
    case kCodigoZero: return 0;
    default: return dados.Codigo;
    }
}

// The body must come to 43 digits: 2 + 4 + 14 + 2 + 3 + 9 = 34, then either one digit of tpEmis
// and eight of code, or no tpEmis and nine of code. The two callers pass those pairs, and any
// other pair leaves GerarDigito without a result and the key empty.
QString Montar(const DadosDaChave& dados, const QString& tpEmis, int digitosDoCodigo, Sorteio& sorteio)
{
    // Leaves before a code is drawn, so a refused number takes nothing from `sorteio`.
    if (dados.Numero < 0)
        return {};
    const QString corpo = IntToStrZero(dados.cUF, 2) + FormatarData(OuDiaZero(dados.Emissao), u"yymm") +
                          AjustarZeros(SomenteNumeros(dados.CNPJCPF), kDigitosDoCnpj) + IntToStrZero(dados.Modelo, 2) +
                          IntToStrZero(dados.Serie, 3) + IntToStrZero(dados.Numero, 9) + tpEmis +
                          IntToStrZero(CodigoNumerico(dados, digitosDoCodigo, sorteio), digitosDoCodigo);
    const std::optional<int> digito = GerarDigito(corpo);
    return digito ? corpo + QString::number(*digito) : QString();
}

} // namespace

QString GerarChave(const DadosDaChave& dados, Sorteio& sorteio)
{
    return Montar(dados, IntToStrZero(dados.tpEmis, 1), 8, sorteio);
}

QString GerarChaveSemFormaDeEmissao(const DadosDaChave& dados, Sorteio& sorteio)
{
    return Montar(dados, {}, 9, sorteio);
}

std::optional<int> GerarDigito(const QString& chave)
{
    // Dropping what is not a digit lets a prefixed text in, but a letter in the place of a digit
    // then leaves fewer than 43, and no check digit is given.
    const QString digitos = SomenteNumeros(chave);
    if (digitos.size() != kTamanhoDaChave - 1)
        return std::nullopt;
    return Modulo11(digitos).toInt();
}

// The number is repeated into a string of at least ten digits, and each of nine rounds puts a
// remainder in front of it, which feeds the next round. For number 1 the first sum is 2 + 3 + ...
// + 10 = 54, and 54 % 11 = 10 goes in front; the second reads 1,0,1,1,1,1,1,1,1, sums 51 and puts
// 7 in front. A remainder of 10 adds two characters, so the string may grow faster than the
// rounds.
int GerarCodigoNumerico(int numero)
{
    QString digitos = QString::number(numero).repeated(10);
    for (int volta = 0; volta < 9; ++volta) {
        int soma = 0;
        for (int i = 0; i < 9; ++i)
            soma += digitos[i].digitValue() * (i + 2);
        digitos.prepend(QString::number(soma % 11));
    }
    // Nine rounds add at least nine characters, so these eight are all remainders. Leading zeros
    // are lost in the int, and Montar fills them in again.
    return digitos.left(8).toInt();
}

bool ValidarChave(const QString& chave)
{
    const QString digitos = SomenteNumeros(chave);
    // The length is tested first because back() and chopped() need a text that is not empty, and
    // the later tests count on the fixed positions.
    if (digitos.size() != kTamanhoDaChave || GerarDigito(digitos.chopped(1)) != digitos.back().digitValue() ||
        !ValidarCodigoUF(ExtrairUFChaveAcesso(digitos)) || !ValidarAAMM(digitos.mid(2, 4)))
        return false;
    // An issuer that is a person has its CPF in the key, zero-filled to a CNPJ's width.
    const QString emitente = digitos.mid(6, kDigitosDoCnpj);
    // 14 - 11 = 3: a CPF is accepted only behind three zeros, so that a mistyped CNPJ is not read
    // as a CPF by its last eleven digits.
    constexpr qsizetype zerosDoCpf = kDigitosDoCnpj - kDigitosDoCpf;
    return CNPJValido(emitente) ||
           (emitente.startsWith(QString(zerosDoCpf, '0')) && CPFValido(emitente.sliced(zerosDoCpf)));
}

int ExtrairCodigoChaveAcesso(const QString& chave, double versao)
{
    // Positions 0 to 33 are the same in both layouts. From 2.00 on, position 34 holds tpEmis and
    // the code starts at 35; before that, the code starts at 34 and has nine digits.
    const QString digitos = SomenteNumeros(chave);
    return (versao >= 2 ? digitos.mid(35, 8) : digitos.mid(34, 9)).toInt();
}

int ExtrairDigitoChaveAcesso(const QString& chave)
{
    // Reads the text as given, without taking out the digits first; an empty text, or one that
    // does not end in a digit, gives 0.
    return chave.right(1).toInt();
}

int ExtrairUFChaveAcesso(const QString& chave)
{
    // Gives 0 when the text has no digits; ValidarChave relies on this for the state it tests.
    return SomenteNumeros(chave).left(2).toInt();
}

QString ExtrairModeloChaveAcesso(const QString& chave)
{
    // The whole key is validated first, so a model is not read from digits that merely have the
    // right length.
    return ValidarChave(chave) ? SomenteNumeros(chave).mid(20, 2) : QString();
}

QString FormatarChaveAcesso(const QString& chave)
{
    const QString digitos = SomenteNumeros(chave);
    QStringList grupos;
    // A full key gives eleven groups. The length is not tested: a shorter text is grouped too, and
    // its last group may have fewer than four digits.
    for (qsizetype i = 0; i < digitos.size(); i += 4)
        grupos << digitos.mid(i, 4);
    return grupos.join(' ');
}

QString FormatarNumeroDocumentoFiscal(const QString& numero)
{
    // The later position goes first: "000000123" becomes "000000.123" and then "000.000.123". The
    // other way round, the first point would shift the place of the second.
    return AjustarZeros(numero, 9).insert(6, '.').insert(3, '.');
}

QString FormatarNumeroDocumentoFiscalNFSe(const QString& numero)
{
    return AjustarZeros(numero, 15).insert(4, '.');
}

QString IntToStrZero(qint64 valor, int largura)
{
    // Filling alone would let a wide number push the later fields of a key along; with the cut,
    // 1234 in three digits gives "234".
    return ZerosEsquerda(valor, largura).right(largura);
}

QString ComDigitoDeContingencia(const QString& chave)
{
    constexpr int kDigitos = 35;
    // Modulo11 is called directly because GerarDigito takes only the 43 digits of an ordinary key.
    const bool completa = chave.size() == kDigitos && SoDigitos(chave);
    return chave + (completa ? Modulo11(chave) : QString("0"));
}

namespace {

/// Whether `trecho` is `numero` zero-filled to its size.
bool NumeroZerado(QStringView trecho, qint64 numero)
{
    if (numero < 0)
        return false;
    // Compares from the last digit back, taking one digit off `numero` at each step, without
    // building a text. For "012" and 12 it meets 2, 1 and 0.
    for (qsizetype i = trecho.size(); i-- > 0; numero /= 10) {
        if (trecho[i] != QChar(char16_t(u'0' + numero % 10)))
            return false;
    }
    // What is left over means that the number is wider than the field: 1012 matches all of "012"
    // but leaves 1. An empty `trecho` matches 0 alone, which ChaveConfere uses.
    return numero == 0;
}

// `inicio` counts from 0 in the 44 digits. A negative `doDocumento` stands for a value that no key
// can match, such as an invalid date.
struct CampoDaChave {
    QString nome;
    qsizetype inicio, tamanho;
    qint64 doDocumento;
};

/// The key's fields after the state, in its order; the issuer's CNPJ or CPF is the one that stands apart.
std::array<CampoDaChave, 7> CamposDaChave(const DadosDaChave& dados, int cDV, const NomesDaChave& nomes)
{
    // The date becomes the number that the key shows as year and month: March 2017 gives 17 * 100
    // + 3 = 1703.
    const QDate emissao = dados.Emissao;
    return {
        {{"o ano e o mês de emissão (dhEmi)", 2, 4,
          emissao.isValid() ? emissao.year() % 100 * 100 + emissao.month() : -1},
         {"o modelo (mod)", 20, 2, dados.Modelo},
         {"a série (serie)", 22, 3, dados.Serie},
         {QString("o número (%1)").arg(nomes.numero), 25, 9, dados.Numero},
         {"a forma de emissão (tpEmis)", 34, 1, dados.tpEmis},
         {QString("o código numérico (%1)").arg(nomes.codigo), 35, 8, dados.Codigo == kCodigoZero ? 0 : dados.Codigo},
         {"o dígito verificador (cDV)", 43, 1, cDV}}};
}

// Gives the same verdict as Divergencias without wording it, so a rule changed in one has to
// change in the other, or a key could be refused here with nothing to tell.
bool ChaveConfere(QStringView chave, const DadosDaChave& dados, int cDV, const NomesDaChave& nomes)
{
    if (chave.size() != kTamanhoDaChave)
        return false;
    if (const std::optional<int> digito = GerarDigito(chave.first(kTamanhoDaChave - 1).toString());
        !digito || chave.back() != QChar('0' + *digito))
        return false;
    // The issuer's digits must end the 14-digit field and everything before them must be zeros: a
    // CPF leaves three to test, a CNPJ none.
    const QString cnpj = SomenteNumeros(dados.CNPJCPF);
    const QStringView doCNPJ = chave.sliced(6, 14);
    if (!NumeroZerado(chave.sliced(0, 2), dados.cUF) || cnpj.size() > doCNPJ.size() || !doCNPJ.endsWith(cnpj) ||
        !NumeroZerado(doCNPJ.first(doCNPJ.size() - cnpj.size()), 0))
        return false;
    for (const CampoDaChave& campo : CamposDaChave(dados, cDV, nomes)) {
        if (!NumeroZerado(chave.sliced(campo.inicio, campo.tamanho), campo.doDocumento))
            return false;
    }
    return true;
}

} // namespace

namespace {

/// A field of the document that the key disagrees with, and the element of the document that holds it: a child of
/// `grupo`, a child of the document's own element where `grupo` is empty, or that element itself (whose attribute is
/// the key) where `elemento` is empty too.
struct Divergencia {
    QString texto;
    const char* grupo = "";
    QString elemento = {};
};

// A key without 44 digits gets a single entry, because its fields cannot be sliced. Otherwise
// every field is compared, so that one message can name all the differences.
std::vector<Divergencia> Divergencias(QStringView chave, const DadosDaChave& dados, int cDV, const NomesDaChave& nomes)
{
    std::vector<Divergencia> divergencias;
    if (chave.size() != kTamanhoDaChave || !std::ranges::all_of(chave, [](QChar c) { return c.isDigit(); }))
        return {{QString("a chave não tem %1 algarismos").arg(kTamanhoDaChave)}};
    if (const std::optional<int> digito = GerarDigito(chave.first(kTamanhoDaChave - 1).toString());
        digito && chave.back() != QChar('0' + *digito))
        divergencias.push_back({QString("o dígito verificador é %1, e o certo é %2").arg(chave.back()).arg(*digito)});
    const auto comparar = [&](const QString& nome, qsizetype inicio, qsizetype tamanho, const QString& doDocumento,
                              const char* grupo, const QString& elemento) {
        const QString daChave = chave.sliced(inicio, tamanho).toString();
        if (daChave != doDocumento)
            divergencias.push_back(
                {QString("%1 é %2 na chave e %3 %4").arg(nome, daChave, doDocumento, nomes.nele), grupo, elemento});
    };
    // Unlike IntToStrZero, this never cuts: 1234 for a three-digit field stays "1234", so it
    // differs from the key and is shown whole. A negative number keeps its sign and differs too.
    const auto zerado = [](qint64 numero, int largura) {
        return numero < 0 ? QString::number(numero) : QString::number(numero).rightJustified(largura, '0');
    };
    comparar("a UF (cUF)", 0, 2, zerado(dados.cUF, 2), "ide", "cUF");
    // The first entry, the date, is compared on its own as text, so that an invalid date shows as
    // empty and not as -1.
    const std::array campos = CamposDaChave(dados, cDV, nomes);
    comparar(campos[0].nome, 2, 4, dados.Emissao.isValid() ? dados.Emissao.toString("yyMM") : QString(), "ide",
             "dhEmi");
    // An issuer that is a person has its CPF in the key, zero-filled.
    const QString cnpj = SomenteNumeros(dados.CNPJCPF);
    comparar("o CNPJ do emitente", 6, 14, ZerosEsquerda(cnpj, 14), "emit",
             cnpj.size() == kDigitosDoCpf ? "CPF" : "CNPJ");
    // Runs parallel to `campos`, and the order must stay the same. The first place is empty
    // because the loop starts at 1.
    const QString elementos[] = {{}, "mod", "serie", nomes.numero, "tpEmis", nomes.codigo, "cDV"};
    for (size_t i = 1; i < campos.size(); ++i)
        comparar(campos[i].nome, campos[i].inicio, campos[i].tamanho,
                 zerado(campos[i].doDocumento, int(campos[i].tamanho)), "ide", elementos[i]);
    return divergencias;
}

/// " (<serie>, na linha 3, coluna 410)": where the document holds the field that disagrees, when it knows. The key
/// itself is the attribute `atributo` of the document's element.
QString OndeEsta(const Divergencia& divergencia, const Trecho& documento, const char* atributo = "Id")
{
    if (!documento)
        return {};
    const bool naChave = *divergencia.grupo == '\0' && divergencia.elemento.isEmpty();
    const Trecho grupo = *divergencia.grupo == '\0' ? documento : documento.Filho(divergencia.grupo);
    const Trecho elemento = naChave ? documento : grupo.Filho(divergencia.elemento.toStdString());
    const Posicao lugar = elemento.Lugar();
    // An element that the document lacks, or one without a known line, leaves the message without
    // a place; the disagreement itself is still told.
    if (!elemento || lugar.linha <= 0)
        return {};
    const QString nome = QString::fromUtf8(elemento.Nome().data(), qsizetype(elemento.Nome().size()));
    return QString(" (%1<%2>, na linha %3, coluna %4)")
        .arg(naChave ? QString("o atributo %1 de ").arg(atributo) : QString(), nome)
        .arg(lugar.linha)
        .arg(lugar.coluna);
}

} // namespace

void ConferirCamposDaChave(const QString& chave, std::span<const CampoDaChaveDoDocumento> campos,
                           const NomesDaChave& nomes, const Trecho& documento, const char* atributo)
{
    // A text that is not 44 digits passes without an error here, unlike in ConferirChave; its
    // length is for the caller to judge.
    if (chave.size() != kTamanhoDaChave || !SoDigitos(chave))
        return;
    std::vector<Divergencia> divergencias;
    if (const std::optional<int> digito = GerarDigito(chave.first(kTamanhoDaChave - 1));
        digito && chave.back() != QChar('0' + *digito))
        divergencias.push_back({QString("o dígito verificador é %1, e o certo é %2").arg(chave.back()).arg(*digito)});
    // The values are compared as text, so `doDocumento` must come zero-filled: "123" would differ
    // from "000000123". Each field must also lie within the 44 digits, as sliced() requires.
    for (const CampoDaChaveDoDocumento& campo : campos) {
        const QString daChave = chave.sliced(campo.inicio, campo.tamanho);
        if (!campo.doDocumento.isEmpty() && daChave != campo.doDocumento)
            divergencias.push_back(
                {QString("%1 é %2 na chave e %3 %4").arg(campo.nome, daChave, campo.doDocumento, nomes.nele),
                 campo.grupo, campo.elemento});
    }
    if (divergencias.empty())
        return;
    QStringList textos;
    for (const Divergencia& divergencia : divergencias)
        textos << divergencia.texto + OndeEsta(divergencia, documento, atributo);
    throw EVEVaDFeErro(QString("A chave de acesso %1 %2 não confere: %3. %4")
                           .arg(chave, nomes.documento, textos.join("; "), nomes.pedido));
}

// Returns the texts without their places, since it has no document to look them up in, and throws
// nothing over a disagreement.
QStringList DivergenciasDaChave(QStringView chave, const DadosDaChave& dados, int cDV, const NomesDaChave& nomes)
{
    QStringList textos;
    for (const Divergencia& divergencia : Divergencias(chave, dados, cDV, nomes))
        textos << divergencia.texto;
    return textos;
}

void ConferirChave(const QString& chave, const DadosDaChave& dados, int cDV, const NomesDaChave& nomes,
                   const Trecho& documento)
{
    // Most keys agree, and are told so without the texts that say how one does not.
    if (ChaveConfere(chave, dados, cDV, nomes))
        return;
    QStringList textos;
    for (const Divergencia& divergencia : Divergencias(chave, dados, cDV, nomes))
        textos << divergencia.texto + OndeEsta(divergencia, documento);
    // The joined texts go in with the last arg(), so a percent sign in them is not taken for a
    // marker still to be filled.
    if (!textos.isEmpty())
        throw EVEVaDFeErro(QString("A chave de acesso %1 %2 %3 não confere: %4. %5")
                               .arg(chave, nomes.documento)
                               .arg(dados.Numero)
                               .arg(textos.join("; "), nomes.pedido));
}

} // namespace velvora::dfe
