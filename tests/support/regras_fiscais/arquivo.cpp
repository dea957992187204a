/*
 * Turns the bytes of a fiscal file into an ordered, indexed list of registers and runs the rules
 * of its layout over it. Ler builds the Arquivo, Validar hands it to each applicable rule with a
 * Saida bound to one shared list, and that list comes back ordered by line. Rules move through the
 * Arquivo by index, from a code to its registers, from a parent to its children or back to an
 * earlier register. The remaining functions format and compare amounts, check access keys, filter
 * or print violations, and compare the E110 of two files.
 */
#include "support/regras_fiscais/arquivo.h"

#include <QFile>

#include <cmath>

namespace velvora::test::regras {

Arquivo Ler(Leiaute leiaute, const QByteArray& conteudo, const Contexto& contexto)
{
    Arquivo arquivo{leiaute, contexto, {}, {}};
    const QString texto = QString::fromLatin1(conteudo);
    int numero = 0;
    // Blank lines are counted before they are skipped, so a reported number matches the line in
    // the file.
    for (QString linha : texto.split('\n')) {
        ++numero;
        if (linha.endsWith('\r'))
            linha.chop(1);
        if (linha.isEmpty())
            continue;
        Registro registro{numero, {}};
        if (leiaute == Leiaute::Sintegra)
            registro.campos = {linha, linha.left(2)};
        else
            registro.campos = linha.split('|');
        // Codigo() reads index 1 unchecked; a line without a pipe gets an empty code here.
        if (registro.campos.size() < 2)
            registro.campos << QString();
        // Must come before the push: the size is still this register's index, and the move below
        // empties its fields.
        arquivo.porCodigo[registro.Codigo()].push_back(int(arquivo.registros.size()));
        arquivo.registros.push_back(std::move(registro));
    }
    return arquivo;
}

namespace {

const std::vector<Regra>& TodasAsRegras()
{
    static const std::vector<Regra> regras = [] {
        std::vector<Regra> todas;
        for (auto grupo : {RegrasDeIcmsIpi(), RegrasDoBloco1(), RegrasDeContribuicoes(), RegrasDeSef2ESintegra(),
                           RegrasDeCfop(), RegrasDeEstrutura()})
            todas.insert(todas.end(), grupo.begin(), grupo.end());
        return todas;
    }();
    return regras;
}

bool Aplica(const Regra& regra, Leiaute leiaute)
{
    return std::find(regra.leiautes.begin(), regra.leiautes.end(), leiaute) != regra.leiautes.end();
}

} // namespace

// The digits carry an implied decimal point: "0000012345" with 2 decimals gives 123.45. Columns
// that don't parse as an integer give 0.
double Registro::Centavos(int de, int ate, int decimais) const
{
    return Colunas(de, ate).toLongLong() / std::pow(10.0, decimais);
}

// The reference points into this Arquivo, or to a shared empty vector for an absent code, so
// callers can loop without a check.
const std::vector<int>& Arquivo::De(const QString& codigo) const
{
    static const std::vector<int> nenhum;
    const auto achado = porCodigo.constFind(codigo);
    return achado == porCodigo.cend() ? nenhum : *achado;
}

std::vector<int> Arquivo::Filhos(int pai, const std::function<bool(const QString&)>& filho) const
{
    std::vector<int> filhos;
    for (int i = pai + 1; i < int(registros.size()) && filho(registros[i].Codigo()); ++i)
        filhos.push_back(i);
    return filhos;
}

std::vector<int> Arquivo::Filhos(int pai) const
{
    // Codes have a fixed width, so comparing them as text follows their numbers. Under a C100,
    // C170 and C190 are accepted; the next C100 isn't greater and a C500 has another prefix, so
    // either ends the run.
    const QString codigo = registros[pai].Codigo();
    // Registers of the block numbered above the parent, up to its next sibling; some groups end sooner.
    static const QHash<QString, QString> ultimo{
        {"C405", "C490"}, {"E020", "E025"}, {"C180", "C189"}, {"C190", "C199"}, {"C490", "C499"}};
    // Empty for a parent outside the table, which then has no upper limit but its prefix.
    QString fim = ultimo.value(codigo);
    if (codigo == "C405" && leiaute == Leiaute::EfdContribuicoes)
        fim = "C489";
    return Filhos(pai, [&](const QString& c) {
        return c.left(2) == codigo.left(2) && c > codigo && (fim.isEmpty() || c <= fim);
    });
}

int Arquivo::Anterior(int i, const QString& codigo) const
{
    while (--i >= 0)
        if (registros[i].Codigo() == codigo)
            return i;
    return -1;
}

QString DiferencasDaChave(const Registro& r)
{
    const QString chave = r.Campo(9);
    if (chave.isEmpty())
        return {};
    if (chave.size() != 44)
        return QStringLiteral("CHV_NFE \"%1\" sem 44 dígitos").arg(chave);
    int soma = 0;
    // Weights run 2 to 9 and start again at 2, from the digit beside the check digit back to the
    // first.
    for (int k = 42, peso = 2; k >= 0; --k, peso = peso == 9 ? 2 : peso + 1)
        soma += chave[k].digitValue() * peso;
    // Remainders 0 and 1 give digit 0, since 11 less either wouldn't fit in one digit; a remainder
    // of 3 gives 8.
    const int digito = soma % 11 < 2 ? 0 : 11 - soma % 11;
    QStringList diferencas;
    if (chave[43].digitValue() != digito)
        diferencas << QStringLiteral("dígito da chave %1 em vez de %2").arg(chave[43]).arg(digito);
    if (r.Campo(5) != chave.mid(20, 2))
        diferencas << QStringLiteral("COD_MOD \"%1\", a chave diz %2").arg(r.Campo(5), chave.mid(20, 2));
    // Series compare as numbers, so "1" matches "001". The second test separates an empty series
    // from a zero: "000" in the key demands an empty field, and a written "0" is reported.
    if (r.Campo(7).toInt() != chave.mid(22, 3).toInt() || r.Campo(7).isEmpty() != (chave.mid(22, 3) == "000"))
        diferencas << QStringLiteral("SER \"%1\", a chave diz %2").arg(r.Campo(7), chave.mid(22, 3));
    if (r.Campo(8).toLongLong() != chave.mid(25, 9).toLongLong())
        diferencas << QStringLiteral("NUM_DOC \"%1\", a chave diz %2").arg(r.Campo(8), chave.mid(25, 9));
    return diferencas.join(", ");
}

QString Dinheiro(double valor)
{
    return QString::number(valor, 'f', 2).replace('.', ',');
}

QString Aliquota(double valor)
{
    return Dinheiro(valor);
}

// The extra 1e-9 keeps a difference equal to the tolerance from failing through binary rounding.
bool Igual(double a, double b, double tolerancia)
{
    return std::abs(a - b) <= tolerancia + 1e-9;
}

std::vector<Violacao> Validar(Leiaute leiaute, const QByteArray& conteudo, const Contexto& contexto)
{
    const Arquivo arquivo = Ler(leiaute, conteudo, contexto);
    std::vector<Violacao> violacoes;
    for (const Regra& regra : TodasAsRegras())
        if (Aplica(regra, leiaute))
            regra.verificar(arquivo, Saida(regra.nome, violacoes));
    // Rules append one after another, so the list arrives grouped by rule. The stable sort keeps
    // that rule order among violations of the same line.
    std::stable_sort(violacoes.begin(), violacoes.end(),
                     [](const Violacao& a, const Violacao& b) { return a.linha < b.linha; });
    return violacoes;
}

std::vector<Violacao> ValidarArquivo(Leiaute leiaute, const QString& caminho, const Contexto& contexto)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {{"ARQUIVO", 0, QStringLiteral("não se abre: %1").arg(caminho)}};
    return Validar(leiaute, arquivo.readAll(), contexto);
}

QStringList Regras(Leiaute leiaute)
{
    QStringList nomes;
    for (const Regra& regra : TodasAsRegras())
        if (Aplica(regra, leiaute))
            nomes << regra.nome;
    return nomes;
}

std::vector<Violacao> Da(const std::vector<Violacao>& violacoes, const QString& regra)
{
    std::vector<Violacao> dela;
    std::copy_if(violacoes.begin(), violacoes.end(), std::back_inserter(dela),
                 [&](const Violacao& v) { return v.regra == regra; });
    return dela;
}

QString Relatar(const std::vector<Violacao>& violacoes)
{
    QStringList linhas;
    // Rule and detail go in through a single arg call, so a "%1" inside text quoted from the file
    // isn't taken as a placeholder.
    for (const Violacao& v : violacoes)
        linhas << QStringLiteral("linha %1 %2: %3").arg(v.linha).arg(v.regra, v.detalhe);
    return linhas.join('\n');
}

std::vector<Violacao> CompararE110(const QByteArray& a, const QByteArray& b)
{
    // Indexed by field number: the two empty names stand for the piece before the first pipe and
    // for the code, and the comparison starts at 2.
    static const QStringList nomes{"",
                                   "",
                                   "VL_TOT_DEBITOS",
                                   "VL_AJ_DEBITOS",
                                   "VL_TOT_AJ_DEBITOS",
                                   "VL_ESTORNOS_CRED",
                                   "VL_TOT_CREDITOS",
                                   "VL_AJ_CREDITOS",
                                   "VL_TOT_AJ_CREDITOS",
                                   "VL_ESTORNOS_DEB",
                                   "VL_SLD_CREDOR_ANT",
                                   "VL_SLD_APURADO",
                                   "VL_TOT_DED",
                                   "VL_ICMS_RECOLHER",
                                   "VL_SLD_CREDOR_TRANSPORTAR",
                                   "DEB_ESP"};
    const Arquivo primeiro = Ler(Leiaute::EfdIcmsIpi, a, {});
    const Arquivo segundo = Ler(Leiaute::EfdIcmsIpi, b, {});
    const auto& e110a = primeiro.De("E110");
    const auto& e110b = segundo.De("E110");
    // Exactly one E110 is required on each side, which also makes the [0] below valid.
    if (e110a.size() != 1 || e110b.size() != 1)
        return {{"E110_PERFIS", 0, QStringLiteral("%1 e %2 registros E110").arg(e110a.size()).arg(e110b.size())}};
    std::vector<Violacao> violacoes;
    const Registro& x = primeiro.registros[e110a[0]];
    const Registro& y = segundo.registros[e110b[0]];
    // A field absent from one file reads as 0, so it equals a written "0,00".
    for (int campo = 2; campo < nomes.size(); ++campo)
        if (!Igual(x.Valor(campo), y.Valor(campo)))
            violacoes.push_back({"E110_PERFIS", x.linha,
                                 QStringLiteral("%1: %2 no primeiro, %3 (linha %4) no segundo")
                                     .arg(nomes[campo], Dinheiro(x.Valor(campo)), Dinheiro(y.Valor(campo)))
                                     .arg(y.linha)});
    return violacoes;
}

} // namespace velvora::test::regras
