// Management reports and linked vouchers, the day's readings, the memories, the clock, the drawer and cheques.
#include "ecf/drivers/ncr/ncr.h"

#include "base/datas.h"
#include "ecf/kit/montador.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

constexpr qsizetype tamanhoDoFavorecido = 40, tamanhoDaCidade = 30;
/// Seconds that a reading may take besides the wait before its message.
constexpr int folgaDaLeitura = 2;
constexpr int pausaDaRecuperacao = 500;

QByteArray DataNCR(QDate dia)
{
    return Montador().Data(dia, u"ddmmyy").Bytes();
}

} // namespace

void TVEVaECFNCR::AbreRelatorioGerencial(int)
{
    Enviar(28, {"1"});
}

void TVEVaECFNCR::LinhaRelatorioGerencial(const QByteArray& linha, int)
{
    ImprimirLinhas(linha);
}

/// One command for each line, as wide as the paper; an empty text is one empty line.
void TVEVaECFNCR::ImprimirLinhas(const QByteArray& linha)
{
    QByteArrayList linhas = QuebrarBytes(linha, Colunas());
    if (linhas.isEmpty())
        linhas << QByteArray();
    for (const QByteArray& texto : linhas)
        Enviar(204, {texto});
}

void TVEVaECFNCR::AbreCupomVinculado(const QString&, const QString& codFormaPagto, const QString&, Currency)
{
    const QString indice = AchaIndicePagamento(codFormaPagto);
    if (indice.isEmpty())
        throw EVEVaECFErro("Não registrado nenhum pagamento para comprovante vinculado.");
    Enviar(210, {indice.toLatin1(), "1", "0"});
}

void TVEVaECFNCR::FechaRelatorio()
{
    Tolerando({"012/015"}, [this] { Fechar({}); });
}

void TVEVaECFNCR::PulaLinhas(int numLinhas)
{
    Enviar(205, {QByteArray::number(numLinhas == 0 ? LinhasEntreCupons : numLinhas)});
}

void TVEVaECFNCR::LeituraX()
{
    Enviar(estado_ == estRequerX ? 18 : 19, {}, TempoInicioMsg + folgaDaLeitura);
}

void TVEVaECFNCR::ReducaoZ(const QDateTime&)
{
    Enviar(17, {"0", "0"}, TempoInicioMsg + folgaDaLeitura);
}

void TVEVaECFNCR::LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada)
{
    if (const Periodo* periodo = std::get_if<Periodo>(&intervalo)) {
        Enviar(simplificada ? 23 : 25, {DataNCR(periodo->Inicial), DataNCR(periodo->Final)});
    } else {
        const Faixa& reducoes = std::get<Faixa>(intervalo);
        Enviar(simplificada ? 24 : 26, {QByteArray::number(reducoes.Inicial), QByteArray::number(reducoes.Final)});
    }
}

void TVEVaECFNCR::CorrigeEstadoErro(bool reducao)
{
    TVEVaECFClass::CorrigeEstadoErro(reducao);
    if (Estado() != estLivre)
        Tentar([this] {
            Enviar(20);
            Pausar(pausaDaRecuperacao);
        });
}

void TVEVaECFNCR::MudaHorarioVerao()
{
    MudaHorarioVerao(!HorarioVerao());
}

void TVEVaECFNCR::MudaHorarioVerao(bool horarioVerao)
{
    Enviar(11, {horarioVerao ? "1" : "0"});
}

void TVEVaECFNCR::AbreGaveta()
{
    Enviar(206);
}

void TVEVaECFNCR::ImprimeCheque(const Cheque& cheque)
{
    if (!imprimeCheque_)
        return;
    Enviar(232, {TextoDecimalNCR(cheque.Valor), Campo(cheque.Favorecido, tamanhoDoFavorecido),
                 Campo(cheque.Cidade, tamanhoDaCidade), CodificarPaginaDeCodigoECF(cheque.Observacao)});
}

/// The answer has no fields of its own: its data is the line read.
QByteArray TVEVaECFNCR::LeituraCMC7()
{
    if (!leituraCMC7_)
        return {};
    return Enviar(216, {"0", {}}).Dados();
}

} // namespace velvora::ecf
