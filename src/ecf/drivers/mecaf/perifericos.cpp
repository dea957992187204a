// The fiscal-memory readings, the clock and rounding settings, the cash drawer and the cheque.
#include "ecf/drivers/mecaf/mecaf.h"

#include "ecf/kit/montador.h"
#include "ecf/kit/resposta.h"

#include <QRegularExpression>

namespace velvora::ecf {
namespace {

/// A reading prints this long before its first line, and sends its text this long before the first byte.
constexpr int prazoDaImpressao = 400, prazoDaLeituraSerial = 60;
constexpr int pausaDaGaveta = 300;
constexpr int prazoDoHorario = 3, prazoDoCheque = 10;
/// A fixed layout for the printer's own cheque positions.
constexpr char leiauteDoCheque[] = "$KH\n$\n$$($$K";
constexpr int larguraDoFavorecido = 80, larguraDaCidade = 20, maximoDaObservacao = 160;

/// The command of a reading by reductions or by dates, and its time-out beyond the given base.
std::pair<QByteArray, int> ComandoDaLeitura(const Intervalo& intervalo, const char* porReducoes, const char* porDatas,
                                            int base)
{
    if (const auto* faixa = std::get_if<Faixa>(&intervalo))
        return {porReducoes + Montador().Numero(faixa->Inicial, 4).Numero(faixa->Final, 4).Bytes(),
                faixa->Final - faixa->Inicial + base};
    const Periodo& periodo = std::get<Periodo>(intervalo);
    return {porDatas + Montador().Data(periodo.Inicial, u"ddmmyy").Data(periodo.Final, u"ddmmyy").Bytes(),
            int(periodo.Inicial.daysTo(periodo.Final)) + base};
}

} // namespace

void TVEVaECFMecaf::LeituraMemoriaFiscal(const Intervalo& intervalo, bool)
{
    const auto [comando, prazo] = ComandoDaLeitura(intervalo, "18", "17", prazoDaImpressao);
    EnviaComando(comando, prazo);
}

QStringList TVEVaECFMecaf::LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool)
{
    const auto [comando, prazo] = ComandoDaLeitura(intervalo, "37", "36", prazoDaLeituraSerial);
    // The reading's text follows the sign and the four characters that open every reply.
    const QByteArray texto = TrocaNulos(Resposta(EnviaComando(comando, prazo)).Trecho(6).Bytes());
    static const QRegularExpression fimDeLinha("\r\n|\r|\n");
    return DecodificarPaginaDeCodigoECF(texto).split(fimDeLinha);
}

void TVEVaECFMecaf::AbreGaveta()
{
    Pausar(pausaDaGaveta);
    EnviaComando("240\x14P");
}

void TVEVaECFMecaf::MudaHorarioVerao()
{
    MudaHorarioVerao(!HorarioVerao());
}

void TVEVaECFMecaf::MudaHorarioVerao(bool horarioVerao)
{
    EnviaComando(horarioVerao ? "27+" : "27-", prazoDoHorario);
}

void TVEVaECFMecaf::MudaArredondamento(bool arredondar)
{
    EnviaComando(arredondar ? "501" : "500");
    arredonda_ = ' '; // read again at its next use
}

void TVEVaECFMecaf::ImprimeCheque(const Cheque& cheque)
{
    EnviaComando("011");
    const QDate data = cheque.Data;
    EnviaComando(Montador()
                         .Literal("02")
                         .Literal(leiauteDoCheque)
                         .Numero(cheque.Valor, 15, 2)
                         .Texto(Texto(cheque.Favorecido), larguraDoFavorecido)
                         .Texto(Texto(cheque.Cidade), larguraDaCidade)
                         .Literal("1")
                         .Data(data, u"ddmmyy")
                         .Bytes() +
                     Texto(cheque.Observacao).left(maximoDaObservacao),
                 prazoDoCheque);
}

void TVEVaECFMecaf::CancelaImpressaoCheque()
{
    EnviaComando("04");
}

} // namespace velvora::ecf
