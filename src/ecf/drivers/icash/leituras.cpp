// The printer's registers: counters, totals, identity, the clock and the flags; and its state.
#include "ecf/drivers/icash/icash.h"

#include "base/datas.h"
#include "ecf/drivers/icash/protocolo.h"
#include "ecf/kit/montador.h"
#include "ecf/kit/registradores.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

using enum Formato;

constexpr Registrador<Dado, Onde> dados[] = {
    {Dado::NumCupom, {.consulta = "67002", .posicao = 7, .tamanho = 6}},
    {Dado::NumCOOInicial, {.consulta = "67002", .posicao = 1, .tamanho = 6}},
    {Dado::NumCRZ, {"67001", 0}},
    {Dado::NumGNF, {"67003", 0}},
    {Dado::NumCCF, {"67004", 0}},
    {Dado::NumGRG, {"67005", 0}},
    {Dado::NumCDC, {"67008", 0}},
    {Dado::NumSerie, {"67091", 0}},
    {Dado::CNPJ, {"67094", 0, Texto}},
    {Dado::IE, {"67095", 0, Texto}},
};

constexpr Registrador<Totalizador, Onde> totais[] = {
    {Totalizador::VendaBruta, {"67010", 0, Valor}},
    {Totalizador::TotalCancelamentos, {"67011", 0, Valor}},
    {Totalizador::TotalDescontos, {"67012", 0, Valor}},
    {Totalizador::TotalAcrescimos, {"67013", 0, Valor}},
    {Totalizador::Subtotal, {.consulta = "2E", .formato = Valor, .posicao = 1, .tamanho = 14}},
    {Totalizador::TotalPago, {.consulta = "2E", .formato = Valor, .posicao = 29, .tamanho = 14}},
};

/// The first of each pair of registers of the non-taxed totals.
constexpr int substituicao = 36, isencao = 38, naoTributado = 40;
constexpr int relogio = 81, indicadores = 82, movimento = 83, versao = 89, CRO = 0, numeroECF = 86, loja = 85;

} // namespace

Descritores TVEVaECFICash::Tabelas()
{
    return {dados, totais, {}};
}

QByteArray TVEVaECFICash::Registrador(int numero)
{
    return Enviar("67" + Montador().Numero(numero, 3).Bytes());
}

QString TVEVaECFICash::LerDado(Dado dado)
{
    // These four are read once for as long as the driver lives.
    const auto lembrado = [&](QString& cache, int registrador) {
        if (cache.isEmpty())
            cache = DecodificarPaginaDeCodigoECF(Registrador(registrador));
        return cache;
    };
    switch (dado) {
    case Dado::NumVersao: return lembrado(numVersao_, versao);
    case Dado::NumCRO: return lembrado(numCRO_, CRO);
    case Dado::NumECF: return lembrado(numECF_, numeroECF);
    case Dado::NumLoja: return lembrado(numLoja_, loja);
    default: return TVEVaECFClass::LerDado(dado);
    }
}

Currency TVEVaECFICash::SomaDosRegistradores(int primeiro)
{
    const Currency primeiroTotal = Resposta(Registrador(primeiro)).Trecho(8, 13).Valor();
    return primeiroTotal + Resposta(Registrador(primeiro + 1)).Trecho(8, 13).Valor();
}

Currency TVEVaECFICash::LerTotal(Totalizador totalizador)
{
    switch (totalizador) {
    case Totalizador::TotalSubstituicaoTributaria: return SomaDosRegistradores(substituicao);
    case Totalizador::TotalIsencao: return SomaDosRegistradores(isencao);
    case Totalizador::TotalNaoTributado: return SomaDosRegistradores(naoTributado);
    default: return TVEVaECFClass::LerTotal(totalizador);
    }
}

TotalGeral TVEVaECFICash::GrandeTotal()
{
    return Resposta(Registrador(9)).GrandeTotal();
}

QDateTime TVEVaECFICash::DataHora()
{
    return Resposta(Registrador(relogio)).DataHora(u"ddmmyyyyhhnnss");
}

QDateTime TVEVaECFICash::DataMovimento()
{
    return Resposta(Registrador(movimento)).Data(u"ddmmyyyy").startOfDay();
}

bool TVEVaECFICash::GavetaAberta()
{
    return Registrador(indicadores).mid(0, 1) == "1";
}

bool TVEVaECFICash::PoucoPapel()
{
    return Registrador(indicadores).mid(1, 1) == "0";
}

bool TVEVaECFICash::HorarioVerao()
{
    return Registrador(indicadores).mid(2, 1) == "1";
}

TVEVaECFEstado TVEVaECFICash::Estado()
{
    if (!ativo_)
        return estNaoInicializada;
    Enviar("10");
    return estado_ = EstadoDoStatusICash(quint8(st1_));
}

} // namespace velvora::ecf
