// The X and Z readings, the fiscal memory and detail tape, printed or kept in the printer and read back, daylight
// saving, the program's identification and the way back to a free printer.
#include "ecf/drivers/fiscnet/fiscnet.h"
#include "ecf/kit/montador.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

constexpr int pausaAntesDaLeitura = 500;
constexpr int pausaAntesDaLeituraPorCOO = 400;
constexpr int pausaEntreBlocos = 100;
constexpr int pausaDoReinicio = 200;
/// A reading kept in the printer has never come near this many blocks; more means that it does not end.
constexpr int limiteDeBlocos = 20000;

/// The formatting codes that a reading read back carries, which the text to keep has no use for.
const QByteArray comandosImpressao[] = {
    "\033E1", "\033E0", "\033E", "\033F", "\033!(", QByteArray("\033!\001", 3), QByteArray("\033!\002", 3),
    "\033W1", "\033W0", "\036",  "\014",
};

// One kind of document may stand for several of the printer's numbers, held as a ready list with
// commas.
struct NumeroDoDocumento {
    TVEVaECFTipoDocumento documento;
    const char* numeros;
};

constexpr NumeroDoDocumento numerosDosDocumentos[] = {
    {docLX, "1"},
    {docRZ, "2"},
    {docCF, "3"},
    {docCNF, "4,5,6"},
    {docSuprimento, "5"},
    {docSangria, "6"},
    {docCFCancelamento, "7,8"},
    {docCNFCancelamento, "9"},
    {docCupomAdicional, "10"},
    {docLMF, "11"},
    {docCCD, "12,13,14"},
    {docRG, "15"},
    {docEstornoPagto, "16"},
    {docEstornoCCD, "17"},
};

// Gives 0 for a single day; the result serves only to lengthen the timeouts.
int DiasEntre(const Periodo& periodo)
{
    return int(periodo.Inicial.daysTo(periodo.Final));
}

} // namespace

QByteArray TVEVaECFFiscNET::DocumentosToStr(const TVEVaECFTipoDocumentoSet& documentos)
{
    if (documentos.contains(docTodos))
        return {};
    QByteArrayList numeros;
    // The result follows the order of the table. As docCNF already brings 5 and 6, its two parts
    // are skipped beside it: docCNF, docSangria and docRG give "4,5,6,15", while docSangria and
    // docRG alone give "6,15".
    for (const auto& [documento, numero] : numerosDosDocumentos) {
        const bool parteDoCNF = documento == docSuprimento || documento == docSangria;
        if (documentos.contains(documento) && !(parteDoCNF && documentos.contains(docCNF)))
            numeros << numero;
    }
    return numeros.join(',');
}

QByteArray TVEVaECFFiscNET::AjustaTextoImpressao(const QByteArray& texto) const
{
    int largura = Colunas();
    // The first run of at least 40 dashes is taken as a ruler as wide as the printed line: 48
    // dashes set the width to 48 even if Colunas() says 57. Without such a run the driver's own
    // width holds.
    if (const qsizetype inicio = texto.indexOf(QByteArray(40, '-')); inicio >= 0) {
        qsizetype fim = inicio;
        while (fim < texto.size() && texto[fim] == '-')
            ++fim;
        largura = int(fim - inicio);
    }
    QByteArray limpo = texto;
    // The order of the list matters: "\033E1" is removed before its prefix "\033E", which would
    // otherwise leave a stray "1" in the text.
    for (const QByteArray& codigo : comandosImpressao)
        limpo.replace(codigo, "");
    QByteArray ajustado;
    for (const QByteArray& linha : QuebrarBytes(limpo, largura))
        ajustado += linha + '\n';
    return ajustado;
}

// Fetches the text that the previous command left in the printer, so the command with destination
// "S" must come right before it. Each LeImpressao gives one more piece, and an empty one marks the
// end.
QStringList TVEVaECFFiscNET::LerImpressao(int pausaInicial)
{
    Pausar(pausaInicial);
    QByteArray texto;
    for (int bloco = 0;; ++bloco) {
        if (bloco >= limiteDeBlocos)
            throw EVEVaECFErro("A impressora " + ModeloStr() + " não encerrou o texto da leitura");
        Novo("LeImpressao");
        const QByteArray parte = Enviar().Valor("TextoImpressao");
        if (parte.isEmpty())
            break;
        // Joined whole before the cleaning, since a line or a formatting code may be split between
        // two blocks.
        texto += parte;
        Pausar(pausaEntreBlocos);
    }
    QStringList linhas;
    for (const QByteArray& linha : AjustaTextoImpressao(texto).split('\n'))
        linhas << DecodificarPaginaDeCodigoECF(linha);
    // The adjusted text ends each line with a line feed, so the split leaves an empty last
    // element. Even an empty text splits into one element, so there is one to remove.
    linhas.removeLast();
    return linhas;
}

void TVEVaECFFiscNET::LeituraX()
{
    Novo("EmiteLeituraX", 30).AddParamString("Destino", "I").AddParamString("Operador", OperadorDoCaixa());
    Enviar();
}

QStringList TVEVaECFFiscNET::LeituraXSerial()
{
    // Destination "S" keeps the reading in the printer for LerImpressao to collect, where "I"
    // prints it.
    Novo("EmiteLeituraX", 10).AddParamString("Destino", "S").AddParamString("Operador", OperadorDoCaixa());
    Enviar();
    return LerImpressao(pausaAntesDaLeitura);
}

void TVEVaECFFiscNET::ReducaoZ(const QDateTime& dataHora)
{
    const auto reduzir = [this](const QDateTime& hora) {
        Novo("EmiteReducaoZ", 900);
        // An invalid time leaves the parameter out, which is how the second attempt below asks for
        // the reduction without one.
        if (hora.isValid())
            comando_.AddParamDateTime("Hora", 'T', hora);
        comando_.AddParamString("Operador", OperadorDoCaixa());
        Enviar();
    };
    try {
        // Only refusal 8092 leads to a second attempt; any other failure goes to the caller, so
        // that a reduction is not repeated blindly.
        reduzir(dataHora);
    } catch (const EVEVaECFErro& erro) {
        // A time too far from the printer's own.
        if (!Recusou(erro, "8092"))
            throw;
        reduzir({});
    }
}

void TVEVaECFFiscNET::EmitirLeituraMF(const Intervalo& intervalo, bool simplificada, const char* destino)
{
    if (const Periodo* periodo = std::get_if<Periodo>(&intervalo)) {
        // The timeout grows with the range, one unit for each day: from the 1st to the 31st of a
        // month it is 30 + 30 = 60.
        Novo("EmiteLeituraMF", DiasEntre(*periodo) + 30)
            .AddParamDateTime("DataFinal", 'D', periodo->Final.startOfDay())
            .AddParamDateTime("DataInicial", 'D', periodo->Inicial.startOfDay())
            .AddParamString("Destino", destino)
            .AddParamBool("LeituraSimplificada", simplificada)
            .AddParamString("Operador", OperadorDoCaixa());
    } else {
        const Faixa& faixa = std::get<Faixa>(intervalo);
        // Here the range counts Z reductions: 10 to 50 gives a timeout of 40 + 30 = 70.
        Novo("EmiteLeituraMF", faixa.Final - faixa.Inicial + 30)
            .AddParamString("Destino", destino)
            .AddParamBool("LeituraSimplificada", simplificada)
            .AddParamString("Operador", OperadorDoCaixa())
            .AddParamInteger("ReducaoFinal", faixa.Final)
            .AddParamInteger("ReducaoInicial", faixa.Inicial);
    }
    Enviar();
}

void TVEVaECFFiscNET::LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada)
{
    EmitirLeituraMF(intervalo, simplificada, "I");
}

QStringList TVEVaECFFiscNET::LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada)
{
    EmitirLeituraMF(intervalo, simplificada, "S");
    return LerImpressao(pausaAntesDaLeitura);
}

QStringList TVEVaECFFiscNET::LeituraMFDSerial(const Intervalo& intervalo, const TVEVaECFTipoDocumentoSet& documentos)
{
    const QByteArray tipos = DocumentosToStr(documentos);
    if (const Periodo* periodo = std::get_if<Periodo>(&intervalo)) {
        Novo("EmiteLeituraFitaDetalhe", DiasEntre(*periodo) + 5)
            .AddParamDateTime("DataFinal", 'D', periodo->Final.startOfDay())
            .AddParamDateTime("DataInicial", 'D', periodo->Inicial.startOfDay())
            .AddParamString("Destino", "S")
            .AddParamString("TipoDocumento", tipos);
        Enviar();
        return LerImpressao(pausaAntesDaLeitura);
    }
    // The same Faixa type counts document numbers here, not reductions as in EmitirLeituraMF: 1000
    // to 1200 gives a timeout of 205.
    const Faixa& faixa = std::get<Faixa>(intervalo);
    Novo("EmiteLeituraFitaDetalhe", faixa.Final - faixa.Inicial + 5)
        .AddParamInteger("COOFinal", faixa.Final)
        .AddParamInteger("COOInicial", faixa.Inicial)
        .AddParamString("Destino", "S")
        .AddParamString("TipoDocumento", tipos);
    Enviar();
    return LerImpressao(pausaAntesDaLeituraPorCOO);
}

void TVEVaECFFiscNET::MudaHorarioVerao()
{
    // Toggles from the state that HorarioVerao reports, not from one remembered here.
    MudaHorarioVerao(!HorarioVerao());
}

void TVEVaECFFiscNET::MudaHorarioVerao(bool horarioVerao)
{
    Novo("AcertaHorarioVerao").AddParamInteger("EntradaHV", horarioVerao ? 1 : 0);
    Enviar();
}

void TVEVaECFFiscNET::IdentificaPAF(const QString& nomeVersao, const QString& MD5)
{
    // Trimmed so that an empty MD5 or name leaves no blank line at either end. FechaCupom prints
    // this copy on the coupons; if both are empty it adds nothing.
    PAF_ = (MD5 + '\n' + nomeVersao).trimmed();
    Novo("EscreveTexto")
        .AddParamString("NomeTexto", "TextoLivre")
        .AddParamString("ValorTexto", CodificarPaginaDeCodigoECF(PAF_));
    Enviar();
}

QString TVEVaECFFiscNET::GetPAF()
{
    // Reads the same register that IdentificaPAF writes, so at activation the driver recovers an
    // identification stored in the printer earlier.
    return PAF_ = DecodificarPaginaDeCodigoECF(LeTexto("TextoLivre"));
}

void TVEVaECFFiscNET::CorrigeEstadoErro(bool reducao)
{
    TVEVaECFClass::CorrigeEstadoErro(reducao);
    // The restart is only for a printer that the base class's correction did not bring back to the
    // free state; the pause gives it time before the next command.
    if (Estado() != estLivre) {
        Tentar([this] {
            Novo("ReinicializaEquipamento");
            Enviar();
        });
        Pausar(pausaDoReinicio);
    }
}

} // namespace velvora::ecf
