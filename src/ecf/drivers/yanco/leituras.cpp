// The state from the status reply "25", the registers of command "34", the identity of "2D0" and the tables of "2E".
#include "ecf/drivers/yanco/yanco.h"

#include "base/arredondamento.h"
#include "base/numeros.h"
#include "ecf/kit/registradores.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

using enum Formato;

constexpr Registrador<Dado, Onde> dados[] = {
    {Dado::NumCupom, {"34077"}},
    {Dado::NumECF, {"34076"}},
    {Dado::NumSerie, {.consulta = "2D0", .posicao = 8, .tamanho = 10}},
    {Dado::NumVersao, {.consulta = "2D0", .posicao = 18, .tamanho = 2}},
};

/// Each is the sum of its registers; "34008" begins with three characters that are not the amount.
struct TotalNosRegistros {
    Totalizador totalizador;
    const char* registros[2];
    qsizetype desde = 1;
};
constexpr TotalNosRegistros totais[] = {
    {Totalizador::Subtotal, {"34072"}},
    {Totalizador::VendaBruta, {"34003"}},
    {Totalizador::TotalAcrescimos, {"34004", "34005"}},
    {Totalizador::TotalDescontos, {"34006", "34007"}},
    {Totalizador::TotalCancelamentos, {"34008"}, 4},
    {Totalizador::TotalSubstituicaoTributaria, {"34067"}},
    {Totalizador::TotalIsencao, {"34068"}},
    {Totalizador::TotalNaoTributado, {"34069"}},
};

constexpr qsizetype posicaoDoCRO = 750, posicaoDoCRZ = 755, digitosDoContador = 4;
constexpr qsizetype bytesDasAliquotas = 80, inicioDasFormas = 98, bytesDaForma = 15;
constexpr int aliquotas = 13, formas = 30;
/// The rates' totals are kept from this register on, one for each slot from 1.
constexpr int primeiroTotalDeAliquota = 54;

QString Z2(int numero)
{
    return QString::number(numero).rightJustified(2, '0');
}

} // namespace

Descritores TVEVaECFYanco::Tabelas()
{
    return {dados, {}, {}};
}

Currency TVEVaECFYanco::Valor(const QByteArray& registrador)
{
    const std::optional<qint64> centavos = LerInteiro(QString::fromLatin1(EnviaComando(registrador)).trimmed());
    return Currency::DeCentavos(centavos.value_or(0));
}

QString TVEVaECFYanco::LerDado(Dado dado)
{
    const auto contador = [&](qsizetype posicao) {
        return Lembrado(dado, [&] { return Resposta(EnviaComando("2E")).Trecho(posicao, digitosDoContador).Texto(); });
    };
    switch (dado) {
    case Dado::NumCRO: return contador(posicaoDoCRO);
    case Dado::NumCRZ: return contador(posicaoDoCRZ);
    default: return TVEVaECFClass::LerDado(dado);
    }
}

Currency TVEVaECFYanco::LerTotal(Totalizador totalizador)
{
    if (totalizador == Totalizador::TotalPago)
        return totalPago_;
    for (const TotalNosRegistros& total : totais) {
        if (total.totalizador != totalizador)
            continue;
        Currency soma;
        for (const char* registro : total.registros) {
            if (!registro)
                continue;
            const QByteArray lido = EnviaComando(registro).mid(total.desde - 1);
            soma = soma + Currency::DeCentavos(LerInteiro(QString::fromLatin1(lido).trimmed()).value_or(0));
        }
        return soma;
    }
    return TVEVaECFClass::LerTotal(totalizador);
}

TotalGeral TVEVaECFYanco::GrandeTotal()
{
    return TotalGeral::DeCentavos(
        quint64(std::max<qint64>(LerInteiro(QString::fromLatin1(EnviaComando("34001")).trimmed()).value_or(0), 0)));
}

TVEVaECFEstado TVEVaECFYanco::Estado()
{
    if (!ativo_)
        return estado_ = estNaoInicializada;
    const Resposta status = Status();
    estado_ = estDesconhecido;
    switch (status.Byte(3)) {
    case '3': estado_ = estRequerX; break;
    case '4': estado_ = estBloqueada; break;
    case '2': estado_ = estLivre; break;
    default: break;
    }
    switch (status.Byte(11)) {
    case '2': estado_ = estVenda; break;
    case '4': estado_ = estPagamento; break;
    default: break;
    }
    if (emPagamento_)
        estado_ = estPagamento;
    return estado_;
}

bool TVEVaECFYanco::GavetaAberta()
{
    return Resposta(Status()).Byte(7) == '0';
}

bool TVEVaECFYanco::PoucoPapel()
{
    return Resposta(Status()).Byte(9) == '1';
}

QDateTime TVEVaECFYanco::DataMovimento()
{
    const Resposta status = Status();
    const QByteArray data = status.Trecho(45, 2).Bytes() + status.Trecho(47, 2).Bytes() + status.Trecho(49, 2).Bytes();
    return Resposta(data).Data(u"ddmmyy").startOfDay();
}

QDateTime TVEVaECFYanco::DataHora()
{
    const QByteArray data = EnviaComando("34071");
    const qsizetype barra = data.indexOf('/');
    const QDate dia = Resposta(data.mid(barra < 3 ? 0 : barra - 2, 8)).Data(u"dd/mm/yy");
    const QByteArray hora = EnviaComando("34070");
    const qsizetype pontos = hora.indexOf(':');
    const int horas = int(LerInteiro(QString::fromLatin1(hora.left(std::max<qsizetype>(pontos, 0)))).value_or(0));
    const int minutos = int(LerInteiro(QString::fromLatin1(hora.mid(pontos + 1, 2))).value_or(0));
    return QDateTime(dia, QTime(horas, minutos));
}

bool TVEVaECFYanco::HorarioVerao()
{
    return EnviaComando("34070").endsWith('V');
}

TVEVaECFAliquota* TVEVaECFYanco::AchaICMSAliquota(QString& aliquotaICMS)
{
    const QChar letra = aliquotaICMS.isEmpty() ? QChar() : aliquotaICMS.front().toUpper();
    if (letra == 'F' || letra == 'I' || letra == 'N') {
        aliquotaICMS = letra == 'F' ? "14" : letra == 'I' ? "15" : "16";
        return nullptr;
    }
    if (letra == 'T') {
        aliquotaICMS = aliquotaICMS.mid(1, 2).rightJustified(2, '0', true);
        return nullptr;
    }
    return TVEVaECFClass::AchaICMSAliquota(aliquotaICMS);
}

void TVEVaECFYanco::CarregaAliquotas()
{
    aliquotas_.reset();
    TVEVaECFAliquotas lista;
    const Resposta tabela = EnviaComando("2E").left(bytesDasAliquotas);
    for (int slot = 1; slot <= aliquotas; ++slot) {
        const double aliquota = ArredondarMeioPar(tabela.Trecho(5 * slot - 3, 4).Valor().ToDouble(), 2);
        if (aliquota > 0)
            lista.Add({.Indice = Z2(slot), .Aliquota = aliquota});
    }
    aliquotas_ = lista;
}

void TVEVaECFYanco::LerTotaisAliquota()
{
    // By the slot, which empty slots before it do not move.
    for (TVEVaECFAliquota& aliquota : Aliquotas())
        aliquota.Total = Valor(
            "34" +
            QByteArray::number(primeiroTotalDeAliquota + ParaInteiro(aliquota.Indice) - 1).rightJustified(3, '0'));
}

void TVEVaECFYanco::CarregaFormasPagamento()
{
    const QByteArray tabela = EnviaComando("2E").mid(inicioDasFormas - 1);
    formasPagamento_.reset();
    TVEVaECFFormasPagamento lista;
    for (int slot = 1; slot <= formas; ++slot) {
        const QString descricao =
            DecodificarPaginaDeCodigoECF(tabela.mid(bytesDaForma * (slot - 1), bytesDaForma)).trimmed();
        if (!descricao.isEmpty() && descricao != "---")
            lista.push_back({.Indice = Z2(slot), .Descricao = descricao});
    }
    formasPagamento_ = lista;
}

} // namespace velvora::ecf
