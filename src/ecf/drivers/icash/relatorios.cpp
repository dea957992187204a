// Management reports and linked vouchers, paper and drawer, the day's readings and the memory readings.
#include "ecf/drivers/icash/icash.h"

#include "ecf/drivers/icash/protocolo.h"
#include "ecf/kit/montador.h"

#include <QRegularExpression>

namespace velvora::ecf {
namespace {

constexpr int maximoDeLinhas = 99;
constexpr int tempoDosRelatorios = 50, tempoDaSerial = 20, tempoDoHorarioVerao = 3;
/// Seconds that a fiscal memory reading takes besides one for each reduction or day.
constexpr int folgaDaMemoriaFiscal = 60;
/// The most seconds by which the printer's clock may be set at a Z.
constexpr qint64 ajusteMaximo = 5;

QByteArray Simplificada(bool simplificada)
{
    return simplificada ? "1" : "0";
}

} // namespace

void TVEVaECFICash::AbreRelatorioGerencial(int)
{
    Enviar("5601", tempoDosRelatorios);
}

void TVEVaECFICash::LinhaRelatorioGerencial(const QByteArray& linha, int)
{
    ImprimirLinhaALinha(linha, "570");
}

void TVEVaECFICash::AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString&, Currency valor)
{
    Enviar("47" + Texto(codFormaPagto, 2) + "01" + Montador().Numero(valor, 13, 2).Bytes() +
           Montador().Numero(COO.toLongLong(), 6).Bytes());
}

void TVEVaECFICash::LinhaCupomVinculado(const QByteArray& linha)
{
    ImprimirLinhaALinha(linha, "420");
}

void TVEVaECFICash::FechaRelatorio()
{
    if (Estado() == estRelatorio)
        Enviar(st1_ == 'B' ? "58" : "43");
}

void TVEVaECFICash::PulaLinhas(int numLinhas)
{
    const int linhas = std::min(numLinhas == 0 ? LinhasEntreCupons : numLinhas, maximoDeLinhas);
    Enviar("44" + Montador().Numero(linhas, 2).Bytes());
}

void TVEVaECFICash::AbreGaveta()
{
    Enviar("45");
}

void TVEVaECFICash::LeituraX()
{
    Enviar("510", tempoDosRelatorios);
}

QStringList TVEVaECFICash::LerPelaSerial(const QByteArray& comando)
{
    leDadosSerial_ = true;
    const QString texto = DecodificarPaginaDeCodigoECF(RemoveNulosICash(Enviar(comando, tempoDaSerial)));
    return texto.split(QRegularExpression("\r?\n"));
}

QStringList TVEVaECFICash::LeituraXSerial()
{
    return LerPelaSerial("650");
}

/// The printer's clock moves by up to five seconds towards the time given.
void TVEVaECFICash::ReducaoZ(const QDateTime& dataHora)
{
    QByteArray ajuste = "00";
    if (dataHora.isValid()) {
        const QDateTime relogio = DataHora();
        const qint64 segundos = std::min(std::abs(relogio.secsTo(dataHora)), ajusteMaximo);
        if (segundos > 0)
            ajuste = (relogio >= dataHora ? "1" : "0") + QByteArray::number(segundos);
    }
    Enviar("72" + ajuste, tempoDosRelatorios);
}

void TVEVaECFICash::LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada)
{
    if (const Periodo* periodo = std::get_if<Periodo>(&intervalo)) {
        Enviar("55" + Montador().Data(periodo->Inicial, u"ddmmyyyy").Bytes() +
                   Montador().Data(periodo->Final, u"ddmmyyyy").Bytes() + Simplificada(simplificada),
               int(periodo->Inicial.daysTo(periodo->Final)) + folgaDaMemoriaFiscal);
        return;
    }
    const Faixa& reducoes = std::get<Faixa>(intervalo);
    Enviar("54" + Montador().Numero(reducoes.Inicial, 4).Bytes() + Montador().Numero(reducoes.Final, 4).Bytes() +
               Simplificada(simplificada),
           reducoes.Final - reducoes.Inicial + folgaDaMemoriaFiscal);
}

/// The printer sends its whole memory, whatever the interval.
QStringList TVEVaECFICash::LeituraMemoriaFiscalSerial(const Intervalo&, bool)
{
    return LerPelaSerial("660");
}

void TVEVaECFICash::MudaHorarioVerao()
{
    Enviar("71", tempoDoHorarioVerao);
}

void TVEVaECFICash::MudaHorarioVerao(bool horarioVerao)
{
    if (horarioVerao != HorarioVerao())
        MudaHorarioVerao();
}

void TVEVaECFICash::IdentificaOperador(const QString& nome)
{
    const QString atual = DecodificarPaginaDeCodigoECF(Registrador(90)).trimmed().toUpper();
    if (atual != nome.trimmed().toUpper())
        Enviar("70" + Texto(nome, 10));
}

} // namespace velvora::ecf
