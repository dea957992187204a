// The documents that print: the fiscal coupon, the non-fiscal document, the linked voucher and the management report,
// and the X and Z readings.
#include "ecf/drivers/swedastx/swedastx.h"

#include "base/numeros.h"
#include "ecf/ecf.h"
#include "ecf/kit/linhas.h"
#include "ecf/kit/tentativas.h"

#include <QRegularExpression>

namespace velvora::ecf {
namespace {

using namespace swedastx;

// These widths are applied with left() to text that is already encoded, so they count bytes of the
// printer's code page and not QString characters.
constexpr int larguraDoDocumento = 20, larguraDoNome = 30, larguraDoEndereco = 79;
constexpr int descricaoCurta = 33, descricaoGrande = 233, larguraDoCodigo = 14, larguraDaUnidade = 2;
constexpr int larguraDaObservacao = 84, larguraDoRodape = 800, larguraDoTitulo = 15;
/// The most text of a report that one command carries.
constexpr qsizetype maximoPorComando = 1190;
constexpr int prazoDoCancelamentoDeVinculado = 30, prazoDaReducao = 30;
/// How far from the printer's clock the moment of a reduction may be, in seconds.
constexpr int janelaDoRelogio = 300;
const QString comandoInvalido = "0058";

// Gives the form in which the index tables are searched: 7 becomes "07". Longer numbers aren't
// cut, so 100 stays "100".
QByteArray Dois(qint64 valor)
{
    return QByteArray::number(valor).rightJustified(2, '0');
}

} // namespace

// Commands join their fields with '|', so free text passes through here before it is put into one.
// Callers cut the result to width afterwards.
QByteArray TVEVaECFSwedaSTX::Texto(const QString& texto)
{
    return SemSeparadores(CodificarPaginaDeCodigoECF(texto));
}

// The customer is marked as sent only once the command has returned. If it throws, FechaCupom will
// still try again.
void TVEVaECFSwedaSTX::Identificar(char momento)
{
    EnviaComando("12|" + Texto(Consumidor.Documento()).left(larguraDoDocumento) + "|" +
                 Texto(Consumidor.Nome()).left(larguraDoNome) + "|" +
                 Texto(Consumidor.Endereco()).left(larguraDoEndereco) + "|" + momento);
    Consumidor.SetEnviado(true);
}

void TVEVaECFSwedaSTX::AbreCupom()
{
    // The customer goes ahead of "01" when already known. A document filled in later is sent by
    // FechaCupom with '1' instead of '0'.
    if (!Consumidor.Documento().trimmed().isEmpty())
        Identificar('0');
    RearmarAvisoDePoucoPapel();
    AguardaImpressao = true;
    EnviaComando("01");
}

void TVEVaECFSwedaSTX::VendeItem(const ItemDeVenda& item)
{
    if (item.Qtd > 9999)
        throw EVEVaECFCMDInvalido("Quantidade deve ser inferior a 9999.");
    // This changes the member itself, so the choice stays off for later sales too.
    if (!ProtocoloApos(u"D"))
        ArredondaItemMFD = false;
    QByteArray aliquota = Texto(item.Aliquota);
    if (!aliquota.startsWith('F') && !aliquota.startsWith('I') && !aliquota.startsWith('N')) {
        const TVEVaECFAliquota* programada = AchaICMSIndice(item.Aliquota);
        if (!programada)
            throw EVEVaECFCMDInvalido("Aliquota não encontrada: " + item.Aliquota);
        // Zeros on the left bring the number to five characters, so a four-character result gains
        // one, between the S or T and the "%".
        aliquota = (programada->Tipo == Tributo::ISSQN ? "S" : "T") +
                   FormataValorSwedaSTX(2, programada->Aliquota).rightJustified(5, '0').toLatin1() + "%";
    }
    QByteArray comando = "02|" + FormataValorSwedaSTX(DecimaisQtd(), item.Qtd).toLatin1() + "|" +
                         Texto(item.Codigo).left(larguraDoCodigo).trimmed() + "|" +
                         FormataValorSwedaSTX(DecimaisPreco(), item.ValorUnitario).toLatin1() + "|" +
                         Texto(item.Unidade).left(larguraDaUnidade).trimmed() + "|" + aliquota + "|" +
                         Texto(item.Descricao).left(DescricaoGrande ? descricaoGrande : descricaoCurta).trimmed();
    if (ProtocoloApos(u"D"))
        comando += ArredondaItemMFD ? "|A" : "|T";
    EnviaComando(comando);
    // Item number 0 leaves the number out of the command, so the adjustment falls on the item just
    // sold and must follow its sale.
    if (item.Ajuste.ValorDescontoAcrescimo > Currency())
        DescontoAcrescimoItemAnterior(item.Ajuste, 0);
}

// A 10 percent discount on item 3 is "03|", the formatted 10, then "%" and "|3". Without the "%"
// the same figure is an amount.
void TVEVaECFSwedaSTX::DescontoAcrescimoItemAnterior(const AjusteDeItem& ajuste, int numItem)
{
    QByteArray comando = ajuste.DescontoAcrescimo == Variacao::Acrescimo ? "04|" : "03|";
    comando += Quantia(ajuste.ValorDescontoAcrescimo);
    if (ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual)
        comando += "%";
    if (numItem > 0)
        comando += "|" + QByteArray::number(numItem);
    EnviaComando(comando);
}

void TVEVaECFSwedaSTX::CancelaDescontoAcrescimoItem(int numItem, Variacao qual)
{
    // Item 3 with a discount gives "69|3|1", and with an increase "69|3|2". With no item number
    // the command is a bare "69" and qual has no effect.
    EnviaComando("69" + (numItem > 0
                             ? "|" + QByteArray::number(numItem) + "|" + (qual == Variacao::Desconto ? "1" : "2")
                             : QByteArray()));
}

void TVEVaECFSwedaSTX::CancelaItemVendido(int numItem)
{
    EnviaComando("05|" + QByteArray::number(numItem));
}

void TVEVaECFSwedaSTX::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray&)
{
    // The sign picks the command and the amount goes out positive: -5 is sent as 55 with 5. Zero
    // sends neither, but the subtotal command 64 follows in every case, after the adjustment.
    if (descontoAcrescimo < Currency())
        EnviaComando("55|" + Quantia(-descontoAcrescimo));
    else if (descontoAcrescimo > Currency())
        EnviaComando("54|" + Quantia(descontoAcrescimo));
    EnviaComando("64");
}

void TVEVaECFSwedaSTX::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao, bool,
                                       int)
{
    EnviaComando("06|" + Texto(codFormaPagto) + "|" + Quantia(valor) + "|" +
                 SemSeparadores(observacao).left(larguraDaObservacao));
}

void TVEVaECFSwedaSTX::FechaCupom(const QByteArray& observacao, int)
{
    // Last chance to identify the customer, before "07" ends the document. Enviado keeps one sent
    // at the opening from going twice.
    if (!Consumidor.Enviado() && !Consumidor.Documento().trimmed().isEmpty())
        Identificar('1');
    AguardaImpressao = true;
    EnviaComando("07|" + SemSeparadores(observacao).left(larguraDoRodape));
}

void TVEVaECFSwedaSTX::CancelaCupom(int)
{
    Tentar([this] { FechaRelatorio(); });
    // The count is read once, before the loop changes anything. At zero only "08" is sent.
    const qint64 pendentes = Resposta(RetornaInfoECF("L8")).Trecho(3, 2).Inteiro();
    for (qint64 vinculado = 0; vinculado < pendentes; ++vinculado) {
        // Each turn closes whatever is still open, cancels one linked voucher with 52, then closes
        // the document which that leaves.
        Tentar([this] { FechaCupom({}, 0); });
        EnviaComando("52", prazoDoCancelamentoDeVinculado);
        FechaCupom({}, 0);
    }
    EnviaComando("08");
}

void TVEVaECFSwedaSTX::AbreNaoFiscal(const QString&, const QString&, const QString&)
{
    EnviaComando("20");
}

void TVEVaECFSwedaSTX::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray&)
{
    const std::optional<qint64> codigo = LerInteiro(codCNF);
    if (!codigo)
        throw ErroDeConversao("'" + codCNF + "' não é um valor inteiro válido");
    // The table is searched by two digits, so "5" is looked up as "05". The command itself then
    // carries the description, not the index.
    const TVEVaECFComprovanteNaoFiscal* comprovante = AchaCNFIndice(QString::fromLatin1(Dois(*codigo)));
    if (!comprovante)
        throw EVEVaECFErro("Indice não encontrado!");
    EnviaComando("21|" + Texto(comprovante->Descricao).trimmed() + "|" + Quantia(valor));
}

void TVEVaECFSwedaSTX::NaoFiscalCompleto(const QString& codCNF, Currency valor, const QString& codFormaPagto,
                                         const QString& obs, int indiceBMP)
{
    // The steps run through the owning component rather than this class's own methods. Opening
    // stays outside the try, so a failed opening cancels nothing.
    TVEVaECF& ecf = Owner();
    ecf.AbreNaoFiscal();
    try {
        ecf.RegistraItemNaoFiscal(codCNF, valor);
        Tentar([&] {
            ecf.SubtotalizaNaoFiscal();
            ecf.EfetuaPagamentoNaoFiscal(codFormaPagto, valor);
        });
        ecf.FechaNaoFiscal(obs, indiceBMP);
    } catch (...) {
        // The cancellation is wrapped so that an error of its own doesn't replace the one that the
        // bare throw hands on to the caller.
        Tentar([&] { ecf.CancelaNaoFiscal(); });
        throw;
    }
}

void TVEVaECFSwedaSTX::LeituraX()
{
    AguardaImpressao = true;
    EnviaComando("15");
}

QStringList TVEVaECFSwedaSTX::LinhasDosBlocos(const QByteArray& resposta)
{
    // "\r\n" counts as one break, so no line keeps a trailing '\r'. Text that ends in a break
    // yields an empty last line.
    static const QRegularExpression fimDeLinha("\r\n|\n");
    return DecodificarPaginaDeCodigoECF(ExtraiTextoBlocos(resposta)).split(fimDeLinha);
}

QStringList TVEVaECFSwedaSTX::LeituraXSerial()
{
    return LinhasDosBlocos(EnviaComando("15|TXT|CPWIN"));
}

void TVEVaECFSwedaSTX::ReducaoZ(const QDateTime& dataHora)
{
    QByteArray comando = "16";
    if (dataHora.isValid()) {
        const QDateTime relogio = DataHora();
        // With the printer at 10:00:00, a request for 10:07:00 becomes 10:05:00 and one for
        // 09:58:00 is kept. An invalid dataHora sends a bare "16".
        const QDateTime momento =
            std::clamp(dataHora, relogio.addSecs(-janelaDoRelogio), relogio.addSecs(janelaDoRelogio));
        comando += "|" + momento.toString("dd/MM/yyyy").toLatin1() + "|" + momento.toString("hh:mm:ss").toLatin1();
    }
    // Both attempts share this, so the retry sends the same moment and sets AguardaImpressao again
    // after the cancellation's own commands.
    const auto reduzir = [&] {
        AguardaImpressao = true;
        EnviaComando(comando, prazoDaReducao);
    };
    // A coupon left open refuses the reduction: it is cancelled, and the reduction tried once more.
    if (!Tolerando({"0058"}, reduzir)) {
        CancelaCupom(0);
        reduzir();
    }
}

void TVEVaECFSwedaSTX::AbreRelatorioGerencial(int indice)
{
    // Indexes below 2 open report "02".
    const int relatorio = std::max(indice, 2);
    const QString codigo = QString::fromLatin1(Dois(relatorio));
    const TVEVaECFRelatorioGerencial* gerencial = AchaRGIndice(codigo);
    if (!gerencial)
        throw EVEVaECFErro("Relatório Gerencial: " + QString::number(indice) + " não foi cadastrado.");
    AguardaImpressao = true;
    EnviaComando("43|" + Texto(gerencial->Descricao).left(larguraDoTitulo));
}

void TVEVaECFSwedaSTX::LinhaRelatorioGerencial(const QByteArray& linha, int)
{
    QByteArray texto;
    for (const QByteArray& parte : QuebrarComComandos(linha, Colunas(), TamanhoDoComandoSwedaSTX))
        texto += parte + '\n';
    if (!Termica()) {
        ImprimirLinhaALinha(texto, "25|");
        return;
    }
    // Cuts the text into pieces that are either one embedded STX to ETX command or plain text up
    // to the next STX. Every branch puts fim beyond inicio, so the loop advances.
    for (qsizetype inicio = 0; inicio < texto.size();) {
        qsizetype fim;
        if (texto[inicio] == STX) {
            const qsizetype etx = texto.indexOf(ETX, inicio);
            fim = etx < 0 ? texto.size() : etx + 1;
        } else {
            const qsizetype stx = texto.indexOf(STX, inicio);
            fim = stx < 0 ? texto.size() : stx;
        }
        if (fim - inicio > maximoPorComando) {
            // Looks back from the last byte that fits, so a piece ending in its line break holds
            // at most 1190 bytes. A break found before inicio belongs to an earlier piece, and
            // then one row of columns is cut instead.
            const qsizetype quebra = texto.lastIndexOf('\n', inicio + maximoPorComando - 1);
            fim = quebra >= inicio ? quebra + 1 : inicio + Colunas();
        }
        const QByteArray pedaco = texto.mid(inicio, fim - inicio);
        // One is counted for every four line breaks: 20 give 5, which is passed on with the
        // command. AguardaImpressao is set from 16 breaks up, as 15 still give 3.
        const int linhas = int(pedaco.count('\n') / 4);
        if (linhas > 3)
            AguardaImpressao = true;
        // An embedded command goes out without its STX and ETX, and plain text goes under command
        // 25.
        EnviaComando(pedaco.startsWith(STX) ? pedaco.mid(1, pedaco.size() - 2) : "25|" + pedaco, linhas);
        inicio = fim;
        // A piece of exactly one full row was cut without its break, so the break that follows is
        // dropped rather than opening the next piece.
        if (pedaco.size() == Colunas() && !pedaco.endsWith('\n') && inicio < texto.size() && texto[inicio] == '\n')
            ++inicio;
    }
}

void TVEVaECFSwedaSTX::AbreCupomVinculado(const QString&, const QString& codFormaPagto, const QString&, Currency valor)
{
    EnviaComando("50|" + Texto(codFormaPagto) + "|" + Quantia(valor));
}

void TVEVaECFSwedaSTX::FechaRelatorio()
{
    // Sends nothing unless a report is open, which lets CancelaCupom call it first whatever the
    // printer's state.
    if (Estado() == estRelatorio)
        FechaCupom({}, 0);
}

void TVEVaECFSwedaSTX::CortaPapel(bool corteParcial)
{
    // Only protocols after D are told the kind of cut. For the others corteParcial has no effect.
    EnviaComando("62" + (ProtocoloApos(u"D") ? QByteArray(corteParcial ? "|1" : "|2") : QByteArray()));
}

} // namespace velvora::ecf
