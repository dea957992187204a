// The memory readings, the drawer, the clock, the cheque and its reader, the programming of the printer's tables,
// the recovery from an error, and the tags of styles and bar codes.
#include "ecf/drivers/swedastx/swedastx.h"

#include "base/numeros.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

using namespace swedastx;

constexpr int pausaDaGaveta = 200, prazoDoLeitorDeCheque = 10;
constexpr int larguraDoNomeDoOperador = 20, larguraDoFavorecido = 80, larguraDaCidade = 30;
constexpr int chequeSemBanco = 1;

QByteArray Data(QDate data)
{
    return data.toString("dd/MM/yyyy").toLatin1();
}

/// The command and the least time-out of a reading by reductions or by dates, which the printer sends as text
/// (`serial`) or prints.
std::pair<QByteArray, int> Leitura(const Intervalo& intervalo, bool simplificada, bool serial)
{
    // The time-out is half the span plus 30. Reductions 10 to 50, full and serial, give
    // "17|10|50|C|TXT|CPWIN" with 40 / 2 + 30 = 50; a span of thirty days gives 45. By dates, the
    // serial form has one more empty field before CPWIN.
    const QByteArray tipo = simplificada ? "S" : "C";
    if (const auto* faixa = std::get_if<Faixa>(&intervalo))
        return {"17|" + QByteArray::number(faixa->Inicial) + "|" + QByteArray::number(faixa->Final) + "|" + tipo +
                    (serial ? "|TXT|CPWIN" : ""),
                (faixa->Final - faixa->Inicial) / 2 + 30};
    const Periodo& periodo = std::get<Periodo>(intervalo);
    return {"18|" + Data(periodo.Inicial) + "|" + Data(periodo.Final) + "|" + tipo + (serial ? "|TXT||CPWIN" : ""),
            int(periodo.Inicial.daysTo(periodo.Final)) / 2 + 30};
}

/// A percent as the printer writes it: two digits, a comma and two decimals.
QByteArray Percentual(double aliquota)
{
    return FormataValorSwedaSTX(2, aliquota).rightJustified(5, '0').toLatin1();
}

} // namespace

void TVEVaECFSwedaSTX::LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada)
{
    // Set before the command is sent, and both ways: a reading by reductions clears what an
    // earlier one by dates left on.
    AguardaImpressao = std::holds_alternative<Periodo>(intervalo);
    EnviaComando(Leitura(intervalo, simplificada, false).first);
}

QStringList TVEVaECFSwedaSTX::LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada)
{
    const auto [comando, prazo] = Leitura(intervalo, simplificada, true);
    return LinhasDosBlocos(EnviaComando(comando, prazo));
}

QStringList TVEVaECFSwedaSTX::LeituraMFDSerial(const Intervalo& intervalo, const TVEVaECFTipoDocumentoSet&)
{
    if (const auto* faixa = std::get_if<Faixa>(&intervalo))
        return LinhasDosBlocos(EnviaComando("44|" + QByteArray::number(faixa->Inicial) + "|" +
                                                QByteArray::number(faixa->Final) + "||TXT|CPWIN",
                                            (faixa->Final - faixa->Inicial) / 2 + 30));
    const Periodo& periodo = std::get<Periodo>(intervalo);
    return LinhasDosBlocos(EnviaComando("45|" + Data(periodo.Inicial) + "|" + Data(periodo.Final) + "|TXT|CPWIN",
                                        int(periodo.Inicial.daysTo(periodo.Final)) / 2 + 30));
}

void TVEVaECFSwedaSTX::AbreGaveta()
{
    EnviaComando("11");
    Pausar(pausaDaGaveta);
}

void TVEVaECFSwedaSTX::MudaHorarioVerao(bool horarioVerao)
{
    EnviaComando(horarioVerao ? "35|S" : "35|N");
}

void TVEVaECFSwedaSTX::IdentificaOperador(const QString& nome)
{
    EnviaComando_ECF("56|" + Texto(nome).left(larguraDoNomeDoOperador));
}

void TVEVaECFSwedaSTX::IdentificaPAF(const QString& nomeVersao, const QString& MD5)
{
    // The two texts follow each other with no separator, so each must fill exactly Colunas()
    // characters: a short one is padded and a long one cut.
    const auto campo = [this](const QString& texto) { return Texto(texto).leftJustified(Colunas(), ' ', true); };
    EnviaComando("39|D|" + campo(MD5) + campo(nomeVersao));
}

void TVEVaECFSwedaSTX::ImprimeCheque(const Cheque& cheque)
{
    // A bank that is no number becomes 1, sent as "001"; "33" goes as "033".
    const qint64 banco = LerInteiro(cheque.Banco).value_or(chequeSemBanco);
    const auto campo = [this](const QString& texto, int largura) {
        return Texto(texto).leftJustified(largura, ' ', true);
    };
    EnviaComando("14|" + QByteArray::number(banco).rightJustified(3, '0') + "|" + Quantia(cheque.Valor) + "|" +
                 campo("Real", 20) + "|" + campo("Reais", 20) + "|" + campo(cheque.Favorecido, larguraDoFavorecido) +
                 "|" + campo(cheque.Cidade, larguraDaCidade) + "|" + Data(cheque.Data) + "|N|N|" +
                 Texto(cheque.Observacao));
}

void TVEVaECFSwedaSTX::CancelaImpressaoCheque()
{
    EnviaComando("47");
}

QByteArray TVEVaECFSwedaSTX::LeituraCMC7()
{
    EnviaComando("24|1|0|1000");
    {
        // The inner block ends the life of prazo, so the longer wait holds for this reception
        // alone.
        const TimeOutMinimo prazo(*this, prazoDoLeitorDeCheque);
        GravaLog("         Aguardando Resposta CMC7");
        RecebeResposta();
    }
    // Blocks that only report a state are dropped, but RemoveBlocosEstado keeps the one with code
    // 110. The search below finds it by its type byte, '!', followed by the code in four digits.
    RespostaComando = RemoveBlocosEstado(respostas_);
    const qsizetype leitura = RespostaComando.indexOf("!0110");
    if (leitura < 0)
        return {};
    // The reading starts 12 after the '!', past the five characters of "!0110" and seven more, and
    // the last character before the ETX is left out. With the '!' at 4 and the ETX at 47, that is
    // 30 characters from 16 on. Without an ETX, fim is -1 and the result is empty.
    const qsizetype inicio = leitura + 12, fim = RespostaComando.indexOf(ETX, leitura);
    return fim - 1 > inicio ? RespostaComando.mid(inicio, fim - 1 - inicio) : QByteArray();
}

void TVEVaECFSwedaSTX::ProgramaAliquota(double aliquota, Tributo tipo, const QString&)
{
    // An ICMS rate of 18 goes as "32|T18,00" and an ISSQN rate of 5 as "32|S05,00".
    EnviaComando("32|" + QByteArray(tipo == Tributo::ISSQN ? "S" : "T") + Percentual(aliquota));
    aliquotas_.reset(); // read again from the printer when next needed
}

void TVEVaECFSwedaSTX::ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString&)
{
    EnviaComando("36|" + QByteArray(permiteVinculado ? "2" : "0") + "|" + Texto(descricao));
    // The kept list no longer matches the printer's table, so it is dropped; the two methods below
    // do the same with theirs.
    formasPagamento_.reset();
}

void TVEVaECFSwedaSTX::ProgramaRelatorioGerencial(QString& descricao, const QString&)
{
    EnviaComando("42|" + Texto(descricao));
    relatoriosGerenciais_.reset();
}

void TVEVaECFSwedaSTX::ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString&)
{
    EnviaComando("37|" + Texto(tipo) + Texto(descricao));
    comprovantesNaoFiscais_.reset();
}

// The base class tries first. If the state is still unknown, an X reading serves as a probe, whose
// error code tells whether the clock is the cause. Any other EVEVaECFErro is dropped without a
// word to the caller.
void TVEVaECFSwedaSTX::CorrigeEstadoErro(bool reducao)
{
    TVEVaECFClass::CorrigeEstadoErro(reducao);
    if (Estado() != estDesconhecido)
        return;
    try {
        LeituraX();
    } catch (const EVEVaECFErro& erro) {
        if (erro.Codigo() != "0216")
            return;
        // The printer finds its clock too far ahead of its last document: it is set from the computer's.
        const QDateTime agora = relogio_.Agora();
        EnviaComando("23|" + Data(agora.date()) + "|" + agora.toString("hh:mm:ss").toLatin1());
        // The first attempt was made with the clock still wrong, so the recovery runs again once
        // it is set.
        TVEVaECFClass::CorrigeEstadoErro(reducao);
    }
}

QByteArray TVEVaECFSwedaSTX::TraduzirTag(const QByteArray& tag)
{
    constexpr char estilo = 0x16;
    const struct {
        const char* tag;
        char codigo;
    } estilos[] = {{"<e>", char(0xAB)},  {"<n>", char(0xA7)},  {"<s>", char(0xA3)},  {"<c>", 0x41},
                   {"</e>", char(0xAF)}, {"</n>", char(0xAF)}, {"</s>", char(0xAF)}, {"</c>", char(0xAF)}};
    // The four closing tags give the same two bytes, so nothing in them tells which style was
    // opened. A tag not in the table gives nothing.
    for (const auto& linha : estilos)
        if (tag == linha.tag)
            return QByteArray(1, estilo) + linha.codigo;
    return {};
}

QByteArray TVEVaECFSwedaSTX::TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo)
{
    const struct {
        const char* tag;
        char tipo;
        int digitos; ///< 0 for any number
        bool desdeProtocoloF = false;
    } codigos[] = {{"<ean8>", 'D', 7},         {"<ean13>", 'C', 12},        {"<inter>", 'F', 0}, {"<code39>", 'E', 0},
                   {"<code93>", 'I', 0, true}, {"<code128>", 'J', 0, true}, {"<upca>", 'A', 11}, {"<codabar>", 'G', 0}};
    const auto codigo = std::ranges::find_if(codigos, [&](const auto& linha) { return tag == linha.tag; });
    // An unknown tag leaves its content as it came, while code93 and code128 give nothing unless
    // ProtocoloApos(u"E") holds.
    if (codigo == std::end(codigos))
        return conteudo;
    if (codigo->desdeProtocoloF && !ProtocoloApos(u"E"))
        return {};
    // A '|', STX or ETX in the content would end a field or the frame too early.
    QByteArray barras = SemSeparadores(conteudo.trimmed());
    // Short contents get zeros in front and long ones keep their first characters: an EAN-13 given
    // with 13 digits is sent with 12, without its last.
    if (codigo->digitos > 0)
        barras = barras.rightJustified(codigo->digitos, '0', true);
    const TVEVaECFConfigBarras& config = ConfigBarras();
    // A height of 0 takes 16; others are held between 3 and 32, so 1 becomes 3 and 50 becomes 32.
    // The width works the same way, with 2 for 0 and limits of 1 and 5.
    const int altura = config.Altura == 0 ? 16 : std::clamp(config.Altura, 3, 32);
    const int largura = config.LarguraLinha == 0 ? 2 : std::clamp(config.LarguraLinha, 1, 5);
    // The result is a command of its own within the text, and its ETX is what
    // TamanhoDoComandoSwedaSTX measures it by.
    return STX + QByteArray("10|") + codigo->tipo + "|" + barras + "|1|" + QByteArray::number(altura) + "|" +
           QByteArray::number(largura) + "|" + (config.MostrarCodigo ? "2" : "0") + "|A|0" + ETX;
}

} // namespace velvora::ecf
