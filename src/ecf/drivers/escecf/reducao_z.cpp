// The figures of the last Z: from its register, with the counters and non-taxed totals of an Epson printer from
// another, or, on a Bematech printer whose register tells of another Z, from a fiscal-memory reading.
#include "base/numeros.h"
#include "ecf/drivers/escecf/escecf.h"
#include "ecf/ecf.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

using Z = TVEVaECFDadosRZ;

constexpr const char* movimento = "8";

/// Cents, whatever the field's separators.
Currency ValorDaZ(const QByteArray& texto)
{
    return Resposta(texto.trimmed()).Valor();
}

/// Each group's first code sets the field; its second and third add to it.
struct GrupoNaoTributado {
    const char* prefixo;
    std::optional<Currency> Z::*campo;
};
constexpr GrupoNaoTributado gruposNaoTributados[] = {
    {"F", &Z::SubstituicaoTributariaICMS},   {"N", &Z::NaoTributadoICMS},   {"I", &Z::IsentoICMS},
    {"FS", &Z::SubstituicaoTributariaISSQN}, {"NS", &Z::NaoTributadoISSQN}, {"IS", &Z::IsentoISSQN},
};

void Somar(std::optional<Currency>& campo, Currency valor, bool primeiro)
{
    const Currency antes = !primeiro && campo && *campo > Currency() ? *campo : Currency();
    campo = antes + valor;
}

/// A field that the reply lacks is a fault of the printer.
const QByteArray& Em(const QByteArrayList& campos, qsizetype indice)
{
    if (indice < 0 || indice >= campos.size())
        throw EVEVaECFErro(QString("Índice da lista fora dos limites (%1)").arg(indice));
    return campos[indice];
}

} // namespace

int TVEVaECFEscECF::CRZAtual()
{
    const qint64 crz = LerInteiro(Owner().NumCRZ()).value_or(-1);
    if (crz < 0)
        throw EVEVaECFErro("Erro ao obter CRZ atual");
    return int(crz);
}

QByteArrayList TVEVaECFEscECF::RegistroDaUltimaZ(int crz)
{
    RetornaInfoECF("17|" + QString::number(crz));
    const QString texto = QString::fromLatin1(resposta_.Params.join("\r\n"));
    if (texto.left(5).toUpper() == "ERRO:")
        throw EVEVaECFErro(texto);
    return resposta_.Params;
}

QString TVEVaECFEscECF::DadosUltimaReducaoZ()
{
    if (EhBematech()) {
        const int crz = CRZAtual();
        if (Resposta(RegistroDaUltimaZ(crz).value(0)).Inteiro() != crz) {
            PreparaDadosReducaoZ();
            Aliquotas();
            DadosUltimaReducaoZLMF(crz);
            RetornaInfoECF(movimento);
            DadosReducaoZClass.ValorGrandeTotal = Resposta(Em(resposta_.Params, 3)).GrandeTotal();
            DadosReducaoZClass.CalculaValoresVirtuais();
            return DadosReducaoZClass.MontaDadosReducaoZ();
        }
    }
    return TVEVaECFClass::DadosUltimaReducaoZ();
}

void TVEVaECFEscECF::CompletarUltimaReducaoZ(TVEVaECFDadosRZ& z, const CamposJaLidos& campos)
{
    const QByteArrayList& p = campos("17|");
    // A rate's total follows its type and rate; a rate written with a mark has its decimals in it.
    const auto totalizador = [&](const QByteArray& codigo, double aliquota) -> std::optional<Currency> {
        for (qsizetype i = 0; i + 2 < p.size(); ++i) {
            if (p[i] != codigo)
                continue;
            if (aliquota == 0 && EhDaruma())
                return ValorDaZ(p[i + 1]);
            const QByteArray& campo = p[i + 1];
            const double lida = campo.contains('.') || campo.contains(',')
                                    ? QByteArray(campo).replace(',', '.').toDouble()
                                    : double(Resposta(campo).Inteiro()) / 100;
            if (std::abs(lida - aliquota) < 0.005) {
                bool numero = false;
                p[i + 2].trimmed().toLongLong(&numero);
                return numero ? std::optional(ValorDaZ(p[i + 2])) : std::nullopt;
            }
        }
        return std::nullopt;
    };
    for (const TVEVaECFAliquota& aliquota : Aliquotas()) {
        TVEVaECFAliquota copia = aliquota;
        if (const auto total = totalizador(QByteArray(1, char(aliquota.Tipo)), aliquota.Aliquota))
            copia.Total = *total;
        z.AdicionaAliquota(copia);
    }
    for (const GrupoNaoTributado& grupo : gruposNaoTributados)
        for (int n = 1; n <= 3; ++n)
            if (const auto total = totalizador(grupo.prefixo + QByteArray::number(n), 0))
                Somar(z.*grupo.campo, *total, n == 1);

    if (EhEpson()) {
        CompletarPeloRegistroEpson(z, CRZAtual());
    } else {
        RetornaInfoECF(movimento);
        z.ValorGrandeTotal = Resposta(Em(resposta_.Params, 3)).GrandeTotal();
    }
}

/// The counters and non-taxed totals stand after lists whose lengths the register gives as it goes.
void TVEVaECFEscECF::CompletarPeloRegistroEpson(TVEVaECFDadosRZ& z, int crz)
{
    RetornaInfoECF("99|30&" + QString::number(crz));
    const QByteArrayList r = resposta_.Params;
    const auto numero = [&](qsizetype q) { return Resposta(Em(r, q)).Inteiro(); };
    qsizetype q = 3 * numero(4) + 5;
    q = 3 * numero(q) + q + 2;
    q = 3 * numero(q) + q + 2;
    q = 2 * numero(q) + q + 2;
    z.GNF = int(numero(q));
    z.CCF = int(numero(q += 3));
    z.CFD = int(numero(q += 1));
    z.CCDC = int(numero(q += 1));
    z.GRG = int(numero(q += 1));
    z.CFC = int(numero(q += 2));
    z.ValorGrandeTotal = Resposta(Em(r, q += 3).trimmed()).GrandeTotal();
    q += 14;
    q = 3 * numero(q) + q + 2;
    q = 3 * numero(q) + q + 3;
    const auto somarGrupo = [&](qsizetype tamanhoDoCodigo) {
        const qsizetype n = numero(q);
        for (qsizetype k = 1; k <= n; ++k) {
            const QByteArray codigo = Em(r, q + k).left(tamanhoDoCodigo);
            for (const GrupoNaoTributado& grupo : gruposNaoTributados) {
                if (qstrlen(grupo.prefixo) == size_t(tamanhoDoCodigo) && codigo == grupo.prefixo) {
                    const Currency valor = ValorDaZ(Em(r, q + k + n));
                    Somar(z.*grupo.campo, valor > Currency() ? valor : Currency(), false);
                }
            }
        }
        return n;
    };
    const qsizetype icms = somarGrupo(1);
    q = 2 * icms + q + 1;
    somarGrupo(2);
}

/// The reading of one reduction from the fiscal memory, as a Bematech printer prints it.
void TVEVaECFEscECF::DadosUltimaReducaoZLMF(int crz)
{
    const QStringList linhas = LeituraMemoriaFiscalSerial(Faixa{crz, crz}, false);
    const QString tracos(40, '-');
    qsizetype l = 0;
    while (l < linhas.size() && !linhas[l].contains(tracos))
        ++l;
    while (l < linhas.size() && !linhas[l].contains("CRZ"))
        ++l;
    if (l + 1 >= linhas.size())
        return;
    Z& z = DadosReducaoZClass;
    const auto inteiro = [](const QString& texto) { return int(LerInteiro(texto).value_or(-1)); };
    const auto valor = [](QString texto) -> std::optional<Currency> {
        texto = texto.trimmed().remove('.').replace(',', '.');
        bool numero = false;
        const double lido = texto.toDouble(&numero);
        return numero ? std::optional(Currency(lido)) : std::nullopt;
    };
    const QString dados = linhas[++l];
    z.CRZ = inteiro(dados.mid(0, 4));
    z.CRO = inteiro(dados.mid(11, 3));
    z.COO = inteiro(dados.mid(16, 9));
    const QString data = dados.mid(27, 19);
    z.DataDoMovimento = QDate(data.mid(6, 4).toInt(), data.mid(3, 2).toInt(), data.mid(0, 2).toInt());
    if (l + 2 < linhas.size()) {
        l += 2;
        z.CFC = inteiro(linhas[l].mid(0, 6));
        if (const auto venda = valor(linhas[l].mid(7)))
            z.ValorVendaBruta = *venda;
    }

    std::map<QString, Currency> valores;
    for (++l; l < linhas.size() && !linhas[l].contains(tracos); ++l) {
        for (const QString& metade : {linhas[l].mid(0, 24), linhas[l].mid(24, 24)}) {
            const qsizetype igual = metade.indexOf('=');
            if (igual < 0)
                continue;
            if (const auto lido = valor(metade.mid(igual + 1)))
                valores[metade.left(igual).trimmed()] = *lido;
        }
    }
    const auto tomar = [&](const QString& nome, std::optional<Currency>& campo) {
        if (const auto achado = valores.find(nome); achado != valores.end()) {
            campo = achado->second;
            valores.erase(achado);
        }
    };
    tomar("DT", z.DescontoICMS);
    tomar("DS", z.DescontoISSQN);
    tomar("AT", z.AcrescimoICMS);
    tomar("AS", z.AcrescimoISSQN);
    tomar("CT", z.CancelamentoICMS);
    tomar("CS", z.CancelamentoISSQN);
    for (const TVEVaECFAliquota& aliquota : Aliquotas()) {
        TVEVaECFAliquota copia = aliquota;
        std::optional<Currency> total;
        tomar(QChar(char(aliquota.Tipo)) + QLocale().toString(aliquota.Aliquota, 'f', 2).rightJustified(5, '0') + "%",
              total);
        if (total)
            copia.Total = *total;
        z.AdicionaAliquota(copia);
    }
    for (const GrupoNaoTributado& grupo : gruposNaoTributados) {
        for (int n = 1; n <= 3; ++n) {
            std::optional<Currency> total;
            tomar(grupo.prefixo + QString::number(n), total);
            if (total)
                Somar(z.*grupo.campo, *total, n == 1);
        }
    }
}

} // namespace velvora::ecf
