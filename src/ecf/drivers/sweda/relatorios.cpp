// Linked vouchers and management reports, the X and Z readings, the memory readings, cheques, the drawer and the clock.
#include "ecf/drivers/sweda/sweda.h"

#include "ecf/ecf.h"
#include "ecf/kit/tentativas.h"

#include <QScopedValueRollback>

namespace velvora::ecf {
namespace {

using std::chrono::seconds;

// Seconds given as the minimum wait when a report or a Z reading starts outside ST.
// VerificaFimImpressao ignores it on printers with MFD.
constexpr int esperaDoRelatorio = 30;
// The line count travels as one digit after "089", so 10 would spill into a second character.
constexpr int maiorPulo = 9;

// Pads with blanks and also cuts: at a width of 15 a longer text loses its tail, so the fields
// behind it keep their places.
QByteArray Preenchido(const QByteArray& texto, int largura)
{
    return texto.leftJustified(largura, ' ', true);
}

QByteArray Dia(QDate data)
{
    return data.toString("ddMMyy").toLatin1();
}

} // namespace

// A COO that is not a number goes as four blanks, and one too long for four digits raises in Z
// before the voucher is opened.
void TVEVaECFSweda::AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString&, Currency)
{
    bool numero = false;
    const int coo = COO.toInt(&numero);
    const QByteArray chave = (numero ? Z(coo, 4) : QByteArray(4, ' ')) + Preenchido(Texto(codFormaPagto), 2);
    const TVEVaECFSwedaVersao versao = VersaoSweda();
    const QByteArray resto =
        versao == swdB || versao == swdD || versao == swdST ? QByteArray(20, ' ') + "01" : QByteArray();
    // Kept because ImprimeCupomVinculadoLista reopens the voucher with this key for each further
    // copy on generations A and B.
    cmdVinculado_ = chave;
    Imprimir("1900" + chave + resto, ST() ? 5 : 10);
    // Running out of time here raises nothing, so the voucher counts as open below even when the
    // state was not confirmed.
    AguardaEstado({estNaoFiscal}, 2000);
    emVinculado_ = true;
}

// An index of zero or less opens the report without a name. Otherwise 3 is looked up as "03", and
// the description found is what the command carries.
void TVEVaECFSweda::AbreRelatorioGerencial(int indice)
{
    QByteArray comando = "13S";
    if (indice > 0) {
        const TVEVaECFRelatorioGerencial* relatorio = AchaRGIndice(QString::number(indice).rightJustified(2, '0'));
        if (!relatorio)
            throw EVEVaECFErro("Relatório Gerencial: " + QString::number(indice) + " não foi cadastrado.");
        comando += Preenchido(Texto(relatorio->Descricao), 15);
    }
    // Set after the lookup, because every command clears the minimum wait when it ends, and before
    // Imprimir, because EnviaComando_ECF works out its own shorter wait when none is set.
    if (!ST())
        esperaMinima_ = relogio_.Decorrido() + seconds(esperaDoRelatorio);
    Imprimir(comando, ST() ? 10 : 50);
}

void TVEVaECFSweda::LinhaRelatorioGerencial(const QByteArray& linha, int)
{
    ImprimirLinhaALinha(Texto(linha), "080");
}

// The status reply decides which closing command is sent, if one is. Without a "!" in it (`p` is
// 0) no document is closed from here, and just the step for firmware "1.1" can still run.
void TVEVaECFSweda::FechaRelatorio()
{
    bool fechou = false;
    const Situacao s = LerSituacao();
    if (s.p > 0) {
        const TVEVaECFSwedaVersao versao = VersaoSweda();
        // Generation A has these fields three characters earlier. With `k` at 10 the status is
        // character 10, the document's name 11 to 18 and the operation 19 and 20.
        const qsizetype k = versao == swdA ? 7 : 10;
        // Stays empty for generations A and D and for firmware "1.1" of B, which take a bare "12".
        QByteArray sufixo;
        if (versao == swdST)
            sufixo = "N";
        else if ((versao == swdB && !B11()) || versao == swdC)
            sufixo = "NN";
        const QByteArray status = s.Em(k, 1).toUpper(), documento = s.Em(k + 1, 8).trimmed().toUpper();
        const QByteArray operacao = s.Em(k + 9, 2).trimmed();
        if ((status != "C" && documento == "N.FISCAL") || (operacao == "08" && documento == "VENDAS")) {
            Imprimir("12" + sufixo, 10);
            // Generation D needs a second command, and its return to the free state is then
            // awaited at the end.
            if (versao == swdD) {
                Imprimir("12N", 10);
                fechou = true;
            }
        } else if (status != "C" && documento == "LEIT. X") {
            Imprimir("08", 10);
            fechou = true;
        }
    }
    // The flag drops before the commands go out, so a failure in them does not make the next
    // closing repeat them. Tentar's result is ignored, which keeps this step from failing the
    // whole closing.
    if (B11() && emVinculado_) {
        emVinculado_ = false;
        Tentar([this] {
            EnviaComando("13N");
            DataHora();
        });
    }
    if (fechou)
        AguardaEstado({estLivre}, 2000);
}

// All copies go into one open report, which is closed once after the last. Paper is fed and cut
// between copies alone, and generations A and B get no pause there.
void TVEVaECFSweda::ImprimeRelatorioGerencialLista(const QStringList& relatorio, int vias, int)
{
    const bool antiga = Antiga();
    for (int via = 1; via <= vias; ++via) {
        FormMsgPinta(antiga ? PreencherMensagem("Enviando %s  %dª Via ", {"Relatório Gerencial", QString::number(via)})
                            : PreencherMensagem(MsgRelatorio, {"Relatório Gerencial", QString::number(via)}));
        // Text beyond the printer's columns is dropped, not wrapped onto another line.
        for (const QString& linha : relatorio)
            Owner().LinhaRelatorioGerencial(linha.left(colunas_));
        if (via < vias) {
            Owner().PulaLinhas(0);
            Owner().CortaPapel(false);
            if (!antiga)
                PausaEntreVias(via);
        }
    }
    FormMsgPinta(antiga ? "Imprimindo Relatório Gerencial" : "Fechando Relatório Gerencial");
    Owner().FechaRelatorio();
}

// Generations A and B take every copy first and close them afterwards. With three copies the
// voucher is reopened twice, then closed three times, with a pause after the first and the second
// closing.
void TVEVaECFSweda::ImprimeCupomVinculadoLista(const QStringList& relatorio, int vias)
{
    if (!Antiga())
        return TVEVaECFClass::ImprimeCupomVinculadoLista(relatorio, vias);
    for (int via = 1; via <= vias; ++via) {
        FormMsgPinta(PreencherMensagem("Enviando %s  %dª Via ", {"Cupom Vinculado", QString::number(via)}));
        for (const QString& linha : relatorio)
            Owner().LinhaCupomVinculado(linha.left(colunas_));
        if (via < vias) {
            Owner().PulaLinhas(0);
            EnviaComando("1900" + cmdVinculado_);
        }
    }
    for (int via = vias; via >= 1; --via) {
        Owner().FechaRelatorio();
        if (via > 1)
            PausaEntreVias(via);
    }
}

void TVEVaECFSweda::PulaLinhas(int numLinhas)
{
    // Zero means the configured LinhasEntreCupons. A request for 12 becomes 9, and a negative one
    // is sent as 0.
    const int linhas = std::min(numLinhas == 0 ? LinhasEntreCupons : numLinhas, maiorPulo);
    EnviaComando((VersaoSweda() == swdA ? "089D" : "089") + QByteArray::number(std::max(linhas, 0)));
}

void TVEVaECFSweda::CortaPapel(bool corteParcial)
{
    // Printers with MFD have a single cutting command here, so `corteParcial` makes no difference
    // to them.
    if (mfd_)
        EnviaComando("087");
    else
        TVEVaECFClass::CortaPapel(corteParcial);
}

void TVEVaECFSweda::LeituraX()
{
    Imprimir("13N", ST() ? 20 : 120);
}

QStringList TVEVaECFSweda::LeituraXSerial()
{
    QStringList linhas;
    // The other generations get an empty list, without the reading being asked for.
    if (ST())
        for (const QByteArray& linha : LeRespostaLonga("13|"))
            linhas << DecodificarPaginaDeCodigoECF(linha);
    return linhas;
}

void TVEVaECFSweda::ReducaoZ(const QDateTime& dataHora)
{
    QByteArray comando = "14";
    // Relies on the order of the enumeration: B, C, D and ST take the "N". For 5 March 2024 they
    // get "14N050324" and generation A "14050324".
    if (VersaoSweda() >= swdB)
        comando += "N";
    if (dataHora.isValid())
        comando += Dia(dataHora.date());
    // With a time-out of 180, EnviaComando_ECF alone would take 180 / 5 = 36 and cut it to 10
    // seconds. The 30 set here stand, since it keeps a wait already in place.
    if (!ST())
        esperaMinima_ = relogio_.Decorrido() + seconds(esperaDoRelatorio);
    Imprimir(comando, 180);
    // Either state ends the wait, as the printer may ask for an X reading after the reduction.
    AguardaEstado({estLivre, estRequerX}, 5000);
}

void TVEVaECFSweda::LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada)
{
    const TVEVaECFSwedaVersao versao = VersaoSweda();
    // The time-out grows by one second per reduction or day asked for, on top of this allowance:
    // reductions 10 to 60 on ST get 50 + 40 = 90 seconds.
    const int folga = versao == swdB ? 400 : versao == swdST ? 40 : 180;
    // Generations other than ST ignore `simplificada` and print the full reading.
    const QByteArray resumo = versao == swdST && simplificada ? "NS" : "";
    if (const Faixa* faixa = std::get_if<Faixa>(&intervalo)) {
        Imprimir("15" + Z(faixa->Inicial, 4) + Z(faixa->Final, 4) + resumo, faixa->Final - faixa->Inicial + folga);
        return;
    }
    const Periodo& periodo = std::get<Periodo>(intervalo);
    Imprimir("16" + Dia(periodo.Inicial) + Dia(periodo.Final) + resumo,
             int(periodo.Inicial.daysTo(periodo.Final)) + folga);
}

QStringList TVEVaECFSweda::LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada)
{
    // Here the simplified mark is "S" alone and follows the bar, unlike the "NS" of the printed
    // reading.
    const QByteArray resumo = ST() && simplificada ? "S" : "";
    QByteArray comando;
    if (const Faixa* faixa = std::get_if<Faixa>(&intervalo))
        comando = "15" + Z(faixa->Inicial, 4) + Z(faixa->Final, 4) + "|" + resumo;
    else
        comando =
            "16" + Dia(std::get<Periodo>(intervalo).Inicial) + Dia(std::get<Periodo>(intervalo).Final) + "|" + resumo;
    QStringList linhas;
    for (const QByteArray& linha : LeRespostaLonga(comando))
        linhas << DecodificarPaginaDeCodigoECF(linha);
    return linhas;
}

// Receipts are chosen by numbers of six digits or by dates. The set of document types is not used,
// so the answer is not filtered by it, and printers outside ST give an empty list.
QStringList TVEVaECFSweda::LeituraMFDSerial(const Intervalo& intervalo, const TVEVaECFTipoDocumentoSet&)
{
    QStringList linhas;
    if (ST()) {
        QByteArray comando;
        if (const Faixa* faixa = std::get_if<Faixa>(&intervalo))
            comando = "55" + Z(faixa->Inicial, 6) + Z(faixa->Final, 6) + "#";
        else
            comando = "56" + Dia(std::get<Periodo>(intervalo).Inicial) + Dia(std::get<Periodo>(intervalo).Final) + "#";
        for (const QByteArray& linha : LeRespostaLonga(comando))
            linhas << DecodificarPaginaDeCodigoECF(linha);
    }
    Pausar(300);
    return linhas;
}

// Needs a cheque in place. The payee and city go ahead in a command of their own, then the value
// is printed, and the method stays until the cheque is taken out or the user gives up.
void TVEVaECFSweda::ImprimeCheque(const Cheque& cheque)
{
    if (!ChequePronto())
        throw EVEVaECFErro("Cheque não está posicionado");
    EnviaComando("44" + Preenchido(Texto(cheque.Favorecido), 80) + Preenchido(Texto(cheque.Cidade), 30) +
                 Preenchido("Real", 20) + Preenchido("Reais", 20));
    Pausar(300);
    bool numero = false;
    // A bank that is not a number is sent as bank 1.
    const int banco = cheque.Banco.trimmed().toInt(&numero);
    // Off until the method returns, and restored on every way out, exceptions included.
    const QScopedValueRollback retentar(Retentar, false);
    int prazo = 25;
    const QByteArray comando = "24" + Z(numero ? banco : 1, 3) + Z(cheque.Valor, 12, 2) + " " +
                               Preenchido(Texto(cheque.Observacao), 120) + "4" +
                               cheque.Data.toString("ddMMyyyy").toLatin1();
    Prazo inicio = relogio_.Decorrido();
    Imprimir(comando, prazo);
    // Generation B gets the same command twice, and the wait for removal counts from the second.
    if (VersaoSweda() == swdB) {
        inicio = relogio_.Decorrido();
        Imprimir(comando, prazo);
    }
    // Waits up to 25 seconds for the cheque to leave, then asks the user and grants 5 more after
    // each confirmation. A refusal, or no prompts to ask with, returns with the cheque still in
    // place.
    for (;;) {
        bool noLugar = true;
        while (noLugar && relogio_.Decorrido() - inicio < seconds(prazo)) {
            // A failed query counts as a cheque still there, so a lapse on the line does not end
            // the wait early.
            if (!Tentar([&] { noLugar = ChequePronto(); }))
                noLugar = true;
            if (noLugar)
                Pausar(100);
        }
        if (!noLugar || !prompts_ || !prompts_->PerguntaConfirmacao("Favor remover o cheque e pressionar OK"))
            return;
        inicio = relogio_.Decorrido();
        prazo = 5;
    }
}

void TVEVaECFSweda::CancelaImpressaoCheque()
{
    EnviaComando("25");
}

QByteArray TVEVaECFSweda::LeituraCMC7()
{
    QByteArray cmc7;
    // Other printers get an empty result. A reply such as ".{123}" loses its two opening
    // characters and the closing brace, leaving "123".
    if (ST() && mfd_) {
        const QByteArray resposta = EnviaComando("492", 13);
        if (resposta.startsWith(".{"))
            cmc7 = resposta.mid(2).chopped(1);
    }
    Pausar(100);
    return cmc7;
}

void TVEVaECFSweda::AbreGaveta()
{
    // The command for the drawer goes by model letter, not by generation: B, C, E and H take "21",
    // the others "42".
    const bool vinteUm = QByteArray("BCEH").contains(modeloSweda_);
    if (!Tentar([&] { EnviaComando(vinteUm ? "21" : "42"); }))
        Pausar(300);
}

void TVEVaECFSweda::MudaHorarioVerao()
{
    // Reads the present setting from the printer and sends its opposite.
    MudaHorarioVerao(!HorarioVerao());
}

void TVEVaECFSweda::MudaHorarioVerao(bool horarioVerao)
{
    EnviaComando(QByteArray("36") + (horarioVerao ? "S" : "N"), 3);
}

void TVEVaECFSweda::CorrigeEstadoErro(bool reducao)
{
    TVEVaECFClass::CorrigeEstadoErro(reducao);
    // Sets the clock, time before date: 14:30:05 on 7 March 2024 goes as "35143005070324". A
    // refusal is let pass, since the correction itself is done by then.
    Tentar([this] { EnviaComando("35" + relogio_.Agora().toString("hhmmssddMMyy").toLatin1()); });
}

void TVEVaECFSweda::IdentificaPAF(const QString& nomeVersao, const QString& MD5)
{
    // The digest goes before the name, the reverse of the parameters, each cut or padded to 42
    // characters.
    EnviaComando("57" + Preenchido(Texto(MD5), 42) + Preenchido(Texto(nomeVersao), 42));
}

} // namespace velvora::ecf
