// The fiscal memory and detail memory readings, printed or taken as text. A reading taken as text ends with 0xFF CR,
// and may be long: it is read to its end as it comes, and only then cleaned of the printer's formatting.
#include "base/datas.h"
#include "ecf/drivers/daruma/daruma.h"

namespace velvora::ecf {
namespace {

using namespace daruma;

/// The range as the command writes it, and the seconds that it may take at so many for each step.
struct Trecho {
    QByteArray inicio, fim;
    int segundos;
};

Trecho TrechoDe(const Intervalo& intervalo, int segundosPorPasso)
{
    if (const Periodo* periodo = std::get_if<Periodo>(&intervalo)) {
        const qint64 dias = std::max<qint64>(0, periodo->Inicial.daysTo(periodo->Final));
        return {FormatarData(periodo->Inicial, u"ddmmyy").toLatin1(),
                FormatarData(periodo->Final, u"ddmmyy").toLatin1(), int(segundosPorPasso * dias + 20)};
    }
    const Faixa& faixa = std::get<Faixa>(intervalo);
    return {QByteArray::number(faixa.Inicial).rightJustified(6, '0'),
            QByteArray::number(faixa.Final).rightJustified(6, '0'),
            segundosPorPasso * (faixa.Final - faixa.Inicial) + 20};
}

/// One character for each kind of document, in the order of TVEVaECFTipoDocumento, and thirteen that are always set.
QByteArray SelecaoDeDocumentos(const TVEVaECFTipoDocumentoSet& documentos)
{
    const bool todos = std::ranges::all_of(documentos, [](TVEVaECFTipoDocumento tipo) { return tipo == docTodos; });
    QByteArray selecao;
    for (int tipo = docRZ; tipo <= docLMF; ++tipo)
        selecao += todos || documentos.contains(TVEVaECFTipoDocumento(tipo)) ? '1' : '0';
    return selecao + QByteArray(13, '1');
}

} // namespace

QStringList TVEVaECFDaruma::LinhasDaLeitura(const QByteArray& comando, int segundos)
{
    esperaFFCR_ = true;
    QByteArray texto = EnviaComando(comando, segundos);
    if (const qsizetype fim = texto.lastIndexOf(fimDeTexto); fim >= 0)
        texto.truncate(fim); // the mark of the end is not part of the text
    texto = SemComandosDeImpressao(texto);
    texto.replace("\r\n", "\n").replace('\r', '\n');
    return DecodificarPaginaDeCodigoECF(texto).split('\n');
}

void TVEVaECFDaruma::LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada)
{
    numCupom_.clear();
    const Trecho trecho = TrechoDe(intervalo, 2);
    QByteArray comando;
    if (mfd_)
        comando = "\x1C\x46\xE9" + QByteArray(simplificada ? "2" : "3");
    else
        comando = (FS2000() ? "\x1B\xFB" : "\x1B\xD1") + QByteArray(simplificada ? "X" : "x");
    AguardaImpressao = true;
    EnviaComando(comando + trecho.inicio + trecho.fim, trecho.segundos);
}

QStringList TVEVaECFDaruma::LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada)
{
    numCupom_.clear();
    const Trecho trecho = TrechoDe(intervalo, 2);
    const QByteArray comando = mfd_ ? "\x1C\x46\xE9" + QByteArray(simplificada ? "0" : "1")
                                    : "\x1B\xD1" + QByteArray(simplificada ? "S" : "s");
    return LinhasDaLeitura(comando + trecho.inicio + trecho.fim, trecho.segundos);
}

QStringList TVEVaECFDaruma::LeituraMFDSerial(const Intervalo& intervalo, const TVEVaECFTipoDocumentoSet& documentos)
{
    numCupom_.clear();
    const bool porData = std::holds_alternative<Periodo>(intervalo);
    const Trecho trecho = TrechoDe(intervalo, porData ? 30 : 5);
    return LinhasDaLeitura("\x1C\x52\xC9"
                           "024" +
                               trecho.inicio + trecho.fim + (porData ? "11" : "12") + SelecaoDeDocumentos(documentos),
                           trecho.segundos);
}

} // namespace velvora::ecf
