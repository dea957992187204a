// The printer's state, clock, counters, totals and identity.
#include "ecf/drivers/ncr/ncr.h"

#include "base/datas.h"
#include "ecf/kit/registradores.h"

namespace velvora::ecf {
namespace {

using enum Formato;

// LerDado has no case for these, so its default branch leaves them to the base class.
constexpr Registrador<Dado, Onde> dados[] = {
    {Dado::NumCupom, {"220|02", 0}},     {Dado::NumCRO, {"220|01", 0}},        {Dado::NumCRZ, {"220|03", 0}},
    {Dado::NumCCF, {"220|05", 0}},       {Dado::NumCOOInicial, {"221|02", 0}}, {Dado::NumECF, {"7", 0}},
    {Dado::NumSerie, {"1", 0, Aparado}},
};

// Totals with no case of their own in LerTotal. Register 10 of the same command 69 is read apart,
// by GrandeTotal, because its result has its own type.
constexpr Registrador<Totalizador, Onde> totais[] = {
    {Totalizador::TotalIsencao, {"69|01", 0, Valor}},
    {Totalizador::TotalSubstituicaoTributaria, {"69|02", 0, Valor}},
    {Totalizador::TotalNaoTributado, {"69|03", 0, Valor}},
    {Totalizador::TotalDescontos, {"69|07", 0, Valor}},
    {Totalizador::TotalAcrescimos, {"69|08", 0, Valor}},
    {Totalizador::TotalCancelamentos, {"69|09", 0, Valor}},
};

/// The refusal of a reading that needs an open document, when there is none.
constexpr const char* emRepouso = "012/015";

/// The day of movement ends at two in the morning of the next.
constexpr int horaDoFimDoDia = 2;

} // namespace

Descritores TVEVaECFNCR::Tabelas()
{
    return {dados, totais, {}};
}

QString TVEVaECFNCR::LerDado(Dado dado)
{
    switch (dado) {
    case Dado::NumLoja:
    case Dado::CNPJ:
    // Whichever of the three is asked for first fills all three fields.
    case Dado::IE: LerIdentificacao(); return dado == Dado::NumLoja ? numLoja_ : dado == Dado::CNPJ ? CNPJ_ : IE_;
    case Dado::NumVersao:
        return Lembrado(dado, [this] {
            const TVEVaECFNCRResposta versao = Enviar(189, {"0"});
            return versao.Param(0).Texto() + "." + versao.Param(1).Texto() + "." + versao.Param(2).Texto();
        });
    default: return TVEVaECFClass::LerDado(dado);
    }
}

/// The store, the CNPJ and the state registration come in one answer, read once for each activation.
void TVEVaECFNCR::LerIdentificacao()
{
    // The store number stands for the whole answer: while it is empty, command 3 is sent again on
    // the next call.
    if (!numLoja_.isEmpty())
        return;
    const TVEVaECFNCRResposta identificacao = Enviar(3, {"0"});
    numLoja_ = identificacao.Param(0).Texto();
    CNPJ_ = DecodificarPaginaDeCodigoECF(identificacao.Param(1).Bytes()).trimmed();
    IE_ = DecodificarPaginaDeCodigoECF(identificacao.Param(2).Bytes()).trimmed();
}

// Turns one refusal, that of a printer at rest, into zero, so that the subtotal and the amount
// paid can be asked for at any time. Other errors go on to the caller unchanged.
Currency TVEVaECFNCR::SeHouverDocumento(int comando, const QByteArray& registrador)
{
    try {
        return Enviar(comando, {registrador}).Param(0).Valor();
    } catch (const EVEVaECFErro& erro) {
        if (!erro.TemCodigo({emRepouso}))
            throw;
        return {};
    }
}

Currency TVEVaECFNCR::LerTotal(Totalizador totalizador)
{
    switch (totalizador) {
    case Totalizador::Subtotal: return SeHouverDocumento(70, "95");
    case Totalizador::TotalPago: return SeHouverDocumento(70, "98");
    case Totalizador::VendaBruta: {
        // The sale is the distance between two readings of register 10, by commands 71 and 69:
        // 1,200.00 and 1,500.00 give 300.00. It is worked out in whole cents.
        const qint64 inicioDoDia = Enviar(71, {"10"}).Param(0).Valor().Centavos();
        const qint64 grandeTotal = qint64(GrandeTotal().Centavos());
        return Currency::DeCentavos(std::abs(grandeTotal - inicioDoDia));
    }
    default: return TVEVaECFClass::LerTotal(totalizador);
    }
}

TotalGeral TVEVaECFNCR::GrandeTotal()
{
    return Enviar(69, {"10"}).Param(0).GrandeTotal();
}

QDateTime TVEVaECFNCR::DataDoECF(const QByteArray& data, const QByteArray& hora) const
{
    // The two fields are joined without a separator, six digits of day, month and year and then
    // six of time, to fit the single mask.
    return LerDataHora(QString::fromLatin1(data + hora), u"ddmmyyhhnnss");
}

QDateTime TVEVaECFNCR::DataHora()
{
    const TVEVaECFNCRResposta relogio = Enviar(12);
    // The same answer carries the daylight saving flag, so each reading of the clock also renews
    // what HorarioVerao returns.
    horarioVerao_ = relogio.Param(2).Texto();
    return DataDoECF(relogio.Param(0).Bytes(), relogio.Param(1).Bytes());
}

QDateTime TVEVaECFNCR::DataMovimento()
{
    const QByteArray dia = Enviar(65).Param(1).Bytes();
    // Six zeros mean that there is no day of movement; the result is then an invalid QDateTime.
    return dia == "000000" ? QDateTime() : DataDoECF(dia);
}

bool TVEVaECFNCR::GavetaAberta()
{
    return Enviar(67).Param(0).Texto() == "1";
}

bool TVEVaECFNCR::PoucoPapel()
{
    return Enviar(66).Param(0).Texto() == "1";
}

bool TVEVaECFNCR::ChequePronto()
{
    // The same command as in PoucoPapel, but another position of the answer.
    return Enviar(66).Param(2).Texto() == "1";
}

bool TVEVaECFNCR::HorarioVerao()
{
    // The clock is read only if no flag is held yet; after that the flag is as old as the last
    // DataHora.
    if (horarioVerao_.isEmpty())
        DataHora();
    return horarioVerao_ == "1";
}

/// The first rule that matches gives the state.
TVEVaECFEstado TVEVaECFNCR::Estado()
{
    if (!ativo_)
        return estNaoInicializada;
    estado_ = estDesconhecido;
    // Only the first call that finds the state unknown takes effect, so the order of the tests
    // below is their precedence: a day marked "9" gives estRequerZ even with a coupon open.
    const auto definir = [this](TVEVaECFEstado estado) {
        if (estado_ == estDesconhecido)
            estado_ = estado;
    };

    const TVEVaECFNCRResposta dia = Enviar(65);
    if (dia.Param(0).Texto() == "9")
        definir(estRequerZ);
    if (dia.Param(0).Texto() == "1" && dia.Param(1).Texto() == "000000") {
        const QByteArray movimento = Enviar(60).Param(1).Bytes();
        QDateTime limite;
        // A last movement on the 10th gives a limit of 2:00 on the 11th.
        if (movimento != "000000")
            limite = DataDoECF(movimento).addDays(1).addSecs(horaDoFimDoDia * 3600);
        // Up to the limit the printer is blocked, and after it a new day can be started. With no
        // earlier movement the limit is invalid, and the clock is not read.
        definir(!limite.isValid() || DataHora() > limite ? estRequerX : estBloqueada);
    }

    const TVEVaECFNCRResposta documento = Enviar(64);
    const QString aberto = documento.Param(0).Texto();
    if (aberto == "15")
        definir(estLivre);
    // The codes have two digits, so comparing them as text follows their numeric order. This test
    // must precede the one for "04", or a coupon already in payment would be taken for one still
    // selling.
    if (documento.Param(1).Texto() >= "04")
        definir(estPagamento);
    if (aberto == "04")
        definir(estVenda);
    if (aberto == "14")
        definir(estRelatorio);
    if (aberto == "07" || aberto == "09")
        definir(estNaoFiscal);
    // Still estDesconhecido if no rule matched.
    return estado_;
}

} // namespace velvora::ecf
