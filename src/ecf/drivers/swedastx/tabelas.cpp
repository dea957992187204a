// The printer's lists, each in fixed groups of characters of its registers: rates, non-taxed totalizers, payment
// forms, management reports and non-fiscal vouchers, and their totals.
#include "ecf/drivers/swedastx/swedastx.h"

#include "base/numeros.h"
#include "ecf/ecf.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

// Cuts the printer's registers into groups of fixed width and turns each group into an entry of a
// list. The loading methods build the lists, and the methods for totals then fill the entries
// already there, mostly by position. An entry therefore has to keep the place it had in its
// register, and the widths here must match the registers' layout. The non-taxed totalizers differ:
// they are found by index, through a table of places.
constexpr int porAliquota = 4, porTotal = 13, porForma = 21, porRelatorio = 26, porContador = 4;
constexpr int porComprovante = 20;

QString Indice(qsizetype i)
{
    // The first group, 0, becomes "01", and the tenth "10".
    return QString::number(i + 1).rightJustified(2, '0');
}

/// The groups of that size, leaving out an incomplete one at the end.
qsizetype Grupos(const QByteArray& registro, int tamanho)
{
    // Integer division drops the rest: 10 characters in groups of 4 make 2 groups.
    return registro.size() / tamanho;
}

Currency Valor(const QByteArray& registro, qsizetype i, int tamanho = porTotal)
{
    // Trecho counts from 1, so with 13 characters to a total, group 0 is at 1 to 13 and group 2 at
    // 27 to 39.
    return Resposta(registro).Trecho(tamanho * i + 1, tamanho).Valor();
}

/// The non-taxed totalizers and their places in the registers of totals.
struct NaoTributado {
    const char* indice;
    const char* registro;
    int posicao;
};

// Each register has nine totals of 13 characters, the first at 40 and the last at 40 + 8 * 13 =
// 144.
constexpr NaoTributado naoTributados[] = {
    {"F1", "D1", 40},   {"F2", "D1", 53},   {"F3", "D1", 66},   {"N1", "D1", 79},  {"N2", "D1", 92},
    {"N3", "D1", 105},  {"I1", "D1", 118},  {"I2", "D1", 131},  {"I3", "D1", 144}, {"FS1", "E1", 40},
    {"FS2", "E1", 53},  {"FS3", "E1", 66},  {"NS1", "E1", 79},  {"NS2", "E1", 92}, {"NS3", "E1", 105},
    {"IS1", "E1", 118}, {"IS2", "E1", 131}, {"IS3", "E1", 144},
};

} // namespace

void TVEVaECFSwedaSTX::CarregaAliquotas()
{
    // Both registers are read before the base class touches the list, so a failed read leaves it
    // as it was.
    const QByteArray ICMS = Registro("D4"), ISSQN = Registro("E4");
    TVEVaECFClass::CarregaAliquotas();
    TVEVaECFAliquotas& lista = *aliquotas_;
    // ICMS rates come first and ISSQN rates after them, an order LerTotaisAliquota relies on.
    // Indices restart with each letter, as in "T01" and "S01", while Sequencia runs on through
    // both. The group "1800" is a rate of 18.
    for (const auto& [registro, letra, tipo] :
         {std::tuple{ICMS, 'T', Tributo::ICMS}, std::tuple{ISSQN, 'S', Tributo::ISSQN}})
        for (qsizetype i = 0; i < Grupos(registro, porAliquota); ++i)
            lista.Add({.Indice = letra + Indice(i),
                       .Aliquota = double(Resposta(registro).Trecho(porAliquota * i + 1, porAliquota).Inteiro()) / 100,
                       .Tipo = tipo,
                       .Sequencia = int(lista.size()) + 1});
}

void TVEVaECFSwedaSTX::LerTotaisAliquota()
{
    TVEVaECFAliquotas& lista = Aliquotas();
    // Joined in the order in which the rates were loaded. Positions agree only while D2 has one
    // total for each rate of D4.
    const QByteArray totais = Registro("D2") + Registro("E2");
    for (qsizetype i = 0; i < qsizetype(lista.size()); ++i)
        lista[i].Total = Valor(totais, i);
}

TVEVaECFAliquota* TVEVaECFSwedaSTX::AchaICMSAliquota(QString& aliquotaICMS)
{
    const QChar tipo = aliquotaICMS.isEmpty() ? QChar() : aliquotaICMS.front();
    // Rewrites the caller's own string before the search: "T1" becomes "TT01", and "S12" becomes
    // "SS12". An empty text has no front, hence the null character above.
    if (tipo.toUpper() == 'T' || tipo.toUpper() == 'S')
        aliquotaICMS = QString(2, tipo) + aliquotaICMS.mid(1, 2).rightJustified(2, '0');
    return TVEVaECFClass::AchaICMSAliquota(aliquotaICMS);
}

void TVEVaECFSwedaSTX::CarregaTotalizadoresNaoTributados()
{
    totalizadoresNaoTributados_.emplace();
    const QByteArray quantos = Owner().RetornaInfoECF("H8");
    const auto quantidade = [&](int i, int padrao) {
        const char digito = i < quantos.size() ? quantos[i] : 'x';
        return digito >= '0' && digito <= '9' ? digito - '0' : padrao;
    };
    // The order of the groups is that of the characters in the register, so a group cannot be
    // moved alone.
    const struct {
        const char* prefixo;
        int padrao;
        Tributo tipo;
    } grupos[] = {{"F", 1, Tributo::ICMS},   {"I", 1, Tributo::ICMS},   {"N", 1, Tributo::ICMS},
                  {"FS", 0, Tributo::ISSQN}, {"IS", 0, Tributo::ISSQN}, {"NS", 0, Tributo::ISSQN}};
    for (int g = 0; const auto& grupo : grupos) {
        for (int n = 1; n <= quantidade(g, grupo.padrao); ++n)
            totalizadoresNaoTributados_->push_back({.Indice = grupo.prefixo + QString::number(n), .Tipo = grupo.tipo});
        ++g;
    }
}

void TVEVaECFSwedaSTX::LerTotaisTotalizadoresNaoTributados()
{
    TotalizadoresNaoTributados();
    const QByteArray ICMS = Registro("D1"), ISSQN = Registro("E1");
    // A place in the table whose index was not loaded is passed over.
    for (const NaoTributado& campo : naoTributados)
        if (TVEVaECFTotalizadorNaoTributado* totalizador = AchaTotalizadorNaoTributadoIndice(campo.indice))
            totalizador->Total =
                Resposta(QByteArrayView(campo.registro) == "D1" ? ICMS : ISSQN).Trecho(campo.posicao, porTotal).Valor();
}

void TVEVaECFSwedaSTX::CarregaFormasPagamento()
{
    TVEVaECFClass::CarregaFormasPagamento();
    // B2 is taken raw: Registro may trim, and each character must stay at its form's position.
    // Past its end mid gives an empty text, so the form allows no linked voucher.
    const QByteArray formas = Registro("B4"), vinculados = RetornaInfoECF("B2");
    for (qsizetype i = 0; i < Grupos(formas, porForma); ++i)
        formasPagamento_->push_back({.Indice = Indice(i),
                                     .Descricao = DecodificarPaginaDeCodigoECF(formas.mid(porForma * i, porForma)),
                                     .PermiteVinculado = vinculados.mid(i, 1) == "2"});
}

void TVEVaECFSwedaSTX::LerTotaisFormaPagamento()
{
    TVEVaECFFormasPagamento& formas = FormasPagamento();
    const QByteArray totais = Registro("B8");
    for (qsizetype i = 0; i < qsizetype(formas.size()); ++i)
        formas[i].Total = Valor(totais, i);
}

void TVEVaECFSwedaSTX::CarregaRelatoriosGerenciais()
{
    TVEVaECFClass::CarregaRelatoriosGerenciais();
    const QByteArray relatorios = Registro("F1"), contadores = Registro("F2");
    // Only the first 25 of the 26 characters are the description.
    for (qsizetype i = 0; i < Grupos(relatorios, porRelatorio); ++i)
        relatoriosGerenciais_->push_back(
            {.Indice = Indice(i),
             .Descricao = DecodificarPaginaDeCodigoECF(relatorios.mid(porRelatorio * i, porRelatorio - 1)),
             .Contador = int(Resposta(contadores).Trecho(porContador * i + 1, porContador).Inteiro())});
}

void TVEVaECFSwedaSTX::CarregaComprovantesNaoFiscais()
{
    const QByteArray comprovantes = Registro("C4");
    TVEVaECFClass::CarregaComprovantesNaoFiscais();
    // The first character of each group is left out, and the other 19 are the description.
    for (qsizetype i = 0; i < Grupos(comprovantes, porComprovante); ++i)
        comprovantesNaoFiscais_->push_back(
            {.Indice = Indice(i),
             .Descricao = DecodificarPaginaDeCodigoECF(comprovantes.mid(porComprovante * i + 1, porComprovante - 1))});
}

void TVEVaECFSwedaSTX::LerTotaisComprovanteNaoFiscal()
{
    TVEVaECFComprovantesNaoFiscais& comprovantes = ComprovantesNaoFiscais();
    // Both registers are taken raw, so that position still tells the voucher: the second has its
    // total at 14 to 26 and its counter at 5 to 8.
    const QByteArray totais = RetornaInfoECF("C2"), contadores = RetornaInfoECF("C8");
    for (qsizetype i = 0; i < qsizetype(comprovantes.size()); ++i) {
        comprovantes[i].Total = Valor(totais, i);
        comprovantes[i].Contador = int(Resposta(contadores).Trecho(porContador * i + 1, porContador).Inteiro());
    }
}

} // namespace velvora::ecf
