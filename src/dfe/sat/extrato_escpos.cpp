/*
 * Turns a sale or a cancellation into lines of printer tags and prints them. Imprimir activates
 * the printer, has a temporary Cupom build the lines once, and buffers and prints them for each
 * copy. A font or alignment set by one line holds for the lines after it, so the order of the
 * sections matters and a section that needs another style sets it first.
 */
#include "dfe/sat/extrato_escpos.h"

#include "base/datas.h"
#include "base/documentos/formatar.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "dfe/chave.h"
#include "ecf/escpos/pos_printer.h"

namespace velvora::sat {
namespace {

/// From edge to edge. On narrow paper the line runs over rather than lose the last digits of an amount.
QString Justificar(const QStringList& partes, int largura)
{
    // The joined text is the narrowest form, with one blank between parts. "TOTAL R$" and
    // "1.234,56" join to 17 characters: on 24 columns they are spread, on 16 they come back as 17.
    const QString corrida = partes.join(' ');
    return corrida.size() > largura ? corrida : Espalhar(partes, largura);
}

class Cupom {
public:
    // PosPrinter is dereferenced here, so Imprimir checks it first. colunas_ is computed from
    // impressora_ and must stay declared after it, since members are initialised in the order of
    // their declaration.
    Cupom(const TVEVaSATExtratoESCPOS& opcoes, const ConteudoDoExtrato& conteudo)
        : opcoes_(opcoes), impressora_(*opcoes.PosPrinter), conteudo_(conteudo), cfe_(conteudo.CFe),
          colunas_(impressora_.ColunasFonteCondensada())
    {
    }

    // Callable on a temporary only: linhas_ just grows, and a second call on the same object would
    // append a second receipt to the first.
    QStringList Venda() &&
    {
        Cabecalho();
        // The summary drops the items and the subtotals; the total, payments, notes and codes
        // stay.
        if (Completo()) {
            Itens();
            Subtotais();
        }
        Total();
        Pagamentos();
        NotasDoFisco();
        Entrega();
        NotasDoContribuinte();
        linhas_ << "</fn></linha_simples>";
        Autenticacao(cfe_, ChaveCabeNaLinha());
        MensagemDoAplicativo();
        Creditos();
        Corte();
        return linhas_;
    }

    // Needs conteudo_.CFeCanc, which is dereferenced below. ImprimirExtratoCancelamento fills it
    // in with the given document or the component's.
    QStringList Cancelamento() &&
    {
        Cabecalho();
        Total();
        Titulo(kTituloDaVendaCancelada);
        Autenticacao(cfe_, ChaveCabeNaLinha());
        Titulo(kTituloDoCancelamento);
        // With true for the width, the automatic choice of one bar code or two depends here only
        // on whether the printer has the compact code.
        Autenticacao(*conteudo_.CFeCanc, true);
        MensagemDoAplicativo();
        Corte();
        return linhas_;
    }

private:
    bool Completo() const { return conteudo_.LayOut == lCompleto; }
    // Two columns are kept free: a key of 44 characters needs 46, so it fits on 48 columns and not
    // on 42.
    bool ChaveCabeNaLinha() const { return impressora_.ColunasFonteNormal - 2 >= cfe_.infCFe.ID.size(); }

    QString Par(const QString& rotulo, const QString& valor) const { return Justificar({rotulo, valor}, colunas_); }

    void Titulo(const QString& texto)
    {
        linhas_ << "</fn></linha_simples>"
                << "</ce><n>" + texto + "</n>";
    }

    void Cabecalho()
    {
        const TEmit& emit = cfe_.Emit;
        const TenderEmit& local = emit.EnderEmit;
        linhas_ << "</zera></ce></logo>";
        linhas_ << "<n>" + emit.xFant + "</n>";
        linhas_ << "<c>" + emit.xNome;
        linhas_ << QString("%1 %2 %3 %4-%5-%6")
                       .arg(local.xLgr.trimmed(), local.nro.trimmed(), local.xCpl.trimmed(), local.xBairro.trimmed(),
                            local.xMun.trimmed(), FormatarCEP(local.CEP));
        linhas_ << "</ae><c>CNPJ:" + FormatarCNPJ(emit.CNPJ) + " IE:" + emit.IE.trimmed() + " IM:" + emit.IM.trimmed();
        linhas_ << "</linha_simples>";

        // A test document is numbered 000000 whatever its own number. Otherwise 123 prints as
        // 000123, and a cancellation shows its own number rather than the sale's.
        linhas_ << "</fn></ce><n>Extrato No. " + ZerosEsquerda(conteudo_.EhTeste() ? 0 : conteudo_.Numero(), 6);
        linhas_ << kNomeDoCupom + QString("</n>");
        if (conteudo_.EhTeste()) {
            const QString faixa(impressora_.ColunasFonteNormal, '>');
            linhas_ << QStringList{" ", " = T E S T E =", " ", faixa, faixa, faixa};
        }
        linhas_ << "</linha_simples>";

        const QString consumidor = FormatarCNPJouCPF(cfe_.Dest.CNPJCPF);
        linhas_ << "</ae><c>CPF/CNPJ do Consumidor: " +
                       (consumidor.isEmpty() ? "CONSUMIDOR NÃO IDENTIFICADO" : consumidor);
        if (!cfe_.Dest.xNome.trimmed().isEmpty())
            linhas_ << "Razão Social/Nome: " + cfe_.Dest.xNome;
    }

    void Itens()
    {
        linhas_ << "</ae><c></linha_simples>";
        linhas_ << Justificar(QString("#|COD|DESC|QTD|UN|VL UN R$|(VLTR R$)*|VL ITEM R$").split('|'), colunas_);
        linhas_ << "</linha_simples>";
        for (const TDet& item : cfe_.Det) {
            Item(item);
            AjustesDoItem(item);
        }
    }

    void Item(const TDet& item)
    {
        const TProd& prod = item.Prod;
        const bool porEan = opcoes_.UsaCodigoEanImpressao && !prod.cEAN.trimmed().isEmpty();
        const QString inicio = ZerosEsquerda(item.nItem, 3) + ' ' + (porEan ? prod.cEAN : prod.cProd).trimmed() + ' ';
        // Bruto is the amount as a scaled integer, so no remainder means a whole quantity: 2
        // prints without decimals, while 1.5 follows Mask_qCom, which has four by default.
        const bool inteira = prod.qCom.Bruto() % Currency::escala == 0;
        const QString quantidade = FormatarNumero(inteira ? "0" : opcoes_.Mask_qCom, prod.qCom);
        const QString unitario = opcoes_.ValorUnitario(prod);
        const Currency tributos = item.Imposto.vItem12741;
        // Without a tax amount one blank remains, which keeps the unit price apart from the item's
        // value.
        const QString valores =
            (tributos > 0 ? " (" + FormatarMilhar(tributos) + ") " : " ") + FormatarMilhar(prod.vProd);

        if (opcoes_.ImprimeEmUmaLinha) {
            const QString fim = ' ' + quantidade + ' ' + prod.uCom.trimmed() + " X " + unitario + valores;
            // The description gets what the rest leaves: on 56 columns, with 12 before and 30
            // after, it has 14. The floor of 0 guards against a negative width when the two ends
            // already fill the line; they are not cut, so the amounts stay whole.
            const int sobra = std::max(0, int(colunas_ - inicio.size() - fim.size()));
            linhas_ << "</ae><c>" + inicio + AjustarDireita(prod.xProd.trimmed(), sobra) + fim;
        } else {
            linhas_ << "</ae><c>" + inicio + prod.xProd.trimmed();
            // Fixed widths for quantity, unit and price line the columns up from one item to the
            // next.
            linhas_ << "</ae><c>" + Par(AjustarDireita(quantidade, 15) + ' ' + AjustarDireita(prod.uCom.trimmed(), 6) +
                                            " X " + AjustarDireita(unitario, 13),
                                        valores);
        }
    }

    void AjustesDoItem(const TDet& item)
    {
        const TProd& prod = item.Prod;
        const auto ajuste = [&](const QString& rotulo, const QString& valor, Currency liquido) {
            linhas_ << "</ae><c>" + Par(rotulo + AjustarEsquerda(valor, 15), FormatarMilhar(liquido));
        };
        if (opcoes_.ImprimeDescAcrescItem && prod.vDesc > 0)
            ajuste("desconto ", '-' + FormatarMilhar(prod.vDesc), prod.vProd - prod.vDesc);
        if (opcoes_.ImprimeDescAcrescItem && prod.vOutro > 0)
            ajuste("acréscimo ", '+' + FormatarMilhar(prod.vOutro), prod.vProd + prod.vOutro);
        // Printed even when ImprimeDescAcrescItem is off; the option governs only the discount and
        // the surcharge.
        if (const TISSQN& iss = item.Imposto.ISSQN; iss.vDeducISSQN > 0) {
            linhas_ << Par("Dedução para ISSQN", '-' + FormatarMilhar(iss.vDeducISSQN));
            linhas_ << Par("Base de cálculo ISSQN", FormatarMilhar(iss.vBC));
        }
    }

    void Subtotais()
    {
        const TTotal& total = cfe_.Total;
        // The subtotal appears only if a discount or a surcharge sets it apart from the total.
        if (total.Descontos() > 0 || total.Acrescimos() > 0)
            linhas_ << "<c>" + Par("Subtotal", FormatarMilhar(total.ICMSTot.vProd));
        if (total.Descontos() > 0)
            linhas_ << "<c>" + Par("Descontos", '-' + FormatarMilhar(total.Descontos()));
        if (total.Acrescimos() > 0)
            linhas_ << "<c>" + Par("Acréscimos", '+' + FormatarMilhar(total.Acrescimos()));
    }

    void Total()
    {
        const QStringList total{"TOTAL R$", FormatarMilhar(cfe_.Total.vCFe)};
        // Spread over the columns of the expanded font, which the line is printed in, and not over
        // colunas_.
        linhas_ << "</ae></fn><e>" + Justificar(total, impressora_.ColunasFonteExpandida()) + "</e>";
    }

    void Pagamentos()
    {
        for (const TMP& meio : cfe_.Pagto.MP)
            linhas_ << "<c>" + Par(CodigoMPToDescricao(meio.cMP), FormatarMilhar(meio.vMP));
        if (cfe_.Pagto.vTroco > 0)
            linhas_ << "<c>" + Par("Troco R$", FormatarMilhar(cfe_.Pagto.vTroco));
    }

    void NotasDoFisco()
    {
        QStringList notas = ObservacoesDoFisco(cfe_);
        if (cfe_.Emit.cRegTrib == RTSimplesNacional)
            notas.prepend(kAvisoDoSimples);
        // Prepended after the notice, so the blank line ends up above it. Without notes there is
        // no blank line either.
        if (!notas.isEmpty())
            notas.prepend(" ");
        for (const QString& nota : notas)
            linhas_ << "<c>" + nota;
    }

    void Entrega()
    {
        const QString endereco = PartesDaEntrega(cfe_.Entrega).join(' ');
        // Five empty parts still join to four blanks, hence the trim in the test. The street and
        // the other parts may be partly missing; one of them is enough to print the section.
        if (!endereco.trimmed().isEmpty())
            linhas_ << QStringList{"</fn></linha_simples>", "DADOS PARA ENTREGA", "<c>" + endereco, cfe_.Dest.xNome};
    }

    void NotasDoContribuinte()
    {
        // A semicolon in the taxpayer's text stands for a line break: "A;B" prints on two lines.
        const QString mensagem = cfe_.InfAdic.infCpl.trimmed().replace(';', "\r\n");
        const Currency tributos = cfe_.Total.vCFeLei12741;
        // The heading serves both the message and the tax burden, so either one calls for it.
        if (!mensagem.isEmpty() || tributos > 0)
            linhas_ << QStringList{"</fn></linha_simples>", "OBSERVAÇÕES DO CONTRIBUINTE"};
        if (!mensagem.isEmpty())
            linhas_ << "<c>" + mensagem;
        if (tributos <= 0)
            return;
        // Explains the asterisk in the heading of the items, which only the complete layout
        // prints.
        if (Completo())
            linhas_ << "<c>*Valor aproximado dos tributos do item";
        linhas_ << "<c>" + Par("Valor aproximado dos tributos deste cupom R$ ", "<n>" + FormatarMilhar(tributos));
        linhas_ << "</n>(conforme Lei Fed. 12.741/2012)";
    }

    /// The device, moment, key and codes of a TCFe or a TCFeCanc.
    void Autenticacao(const auto& documento, bool chaveCabeNaLinha)
    {
        // The serial number is taken from the sale for both documents; the moment, the key and the
        // QR code come from the document passed in.
        linhas_ << "</ce>SAT No. <n>" + QString::number(cfe_.ide.nserieSAT) + "</n>";
        linhas_ << FormatarDataHora(documento.ide.Emissao());
        Chave(documento.infCFe.ID, chaveCabeNaLinha);
        if (opcoes_.ImprimeQRCode)
            QRCode(ConteudoDoQRCode(documento));
    }

    void Chave(const QString& chave, bool cabeNaLinha)
    {
        // The key is written as text only when the printer does not already show it with the bars;
        // otherwise it would appear twice.
        if (!impressora_.ConfigBarras.MostrarCodigo) {
            const QString agrupada = FormatarChaveAcesso(chave);
            // The grouped key is kept only if it fits: one of 54 characters on 48 columns gives
            // way to the bare digits.
            linhas_ << "<c>" + (agrupada.size() > colunas_ ? SomenteNumeros(chave) : agrupada) + "</fn>";
        }
        const bool compacto = !impressora_.TagsNaoSuportadas().contains("<code128c>");
        const TAutoSimNao escolha = opcoes_.ImprimeChaveEmUmaLinha;
        // rSim forces one bar code and rNao always gives two. rAuto gives one only if the printer
        // knows code128c and the key fits the line.
        const bool inteira = escolha == rSim || (escolha == rAuto && compacto && cabeNaLinha);
        for (const QString& trecho : inteira ? QStringList{chave} : MetadesDaChave(chave))
            linhas_ << QString("<%1>%2</%1>").arg(compacto ? "code128c" : "code128", trecho);
    }

    /// The long text needs model 2 and the lowest error level; the printer's own settings come back after it.
    void QRCode(const QString& texto)
    {
        const QString ajuste = "<qrcode_tipo>%1</qrcode_tipo><qrcode_error>%2</qrcode_error>";
        const escpos::TVEVaConfigQRCode& proprio = impressora_.ConfigQRCode;
        // The text is concatenated and not passed through arg, so a percent sign in it is left as
        // it is.
        linhas_ << ajuste.arg(2).arg(0) + "<qrcode>" + texto + "</qrcode>" +
                       ajuste.arg(int(proprio.Tipo)).arg(int(proprio.ErrorLevel));
    }

    void MensagemDoAplicativo()
    {
        // Wrapped for the condensed font and added as one entry with its own line breaks.
        if (!opcoes_.MsgAppQRCode.isEmpty())
            linhas_ << "</ce><c>" + QuebrarLinhas(opcoes_.MsgAppQRCode, colunas_).join("\r\n");
    }

    void Creditos()
    {
        if (!opcoes_.SoftwareHouse.isEmpty() || !opcoes_.Site.isEmpty())
            linhas_ << "</linha_simples>";
        // Either credit may be empty; it is then skipped without leaving a blank line.
        for (const QString& credito : {opcoes_.SoftwareHouse, opcoes_.Site}) {
            if (!credito.isEmpty())
                linhas_ << "</ce><c>" + credito;
        }
    }

    void Corte() { linhas_ << (impressora_.CortaPapel ? "</corte_total>" : "</pular_linhas>"); }

    const TVEVaSATExtratoESCPOS& opcoes_;
    const escpos::TVEVaPosPrinter& impressora_;
    const ConteudoDoExtrato& conteudo_;
    const TCFe& cfe_;
    const int colunas_; ///< In the condensed font, which most of the extract uses.
    QStringList linhas_;
};

} // namespace

void TVEVaSATExtratoESCPOS::Imprimir(const ConteudoDoExtrato& conteudo)
{
    // Checked before a Cupom exists, as its constructor already uses the printer.
    if (!PosPrinter)
        throw Erro("Componente PosPrinter não associado");
    PosPrinter->Ativar();

    const QStringList linhas =
        conteudo.LayOut == lCancelamento ? Cupom(*this, conteudo).Cancelamento() : Cupom(*this, conteudo).Venda();
    // The copies are identical, since the lines are built once. With NumCopias at 0 or below
    // nothing is printed, though the printer has been activated.
    for (int copia = 0; copia < NumCopias; ++copia) {
        for (const QString& linha : linhas)
            PosPrinter->AdicionarAoBuffer(linha);
        PosPrinter->Imprimir();
    }
}

} // namespace velvora::sat
