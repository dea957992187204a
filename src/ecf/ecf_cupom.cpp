// The component's fiscal coupon and non-fiscal vouchers.
#include "base/numeros.h"
#include "ecf/ecf.h"

#include <QScopeGuard>

namespace velvora::ecf {
namespace {

/// What the item's adjustment adds to its total; negative for a discount.
Currency ValorDoAjuste(const ItemDeVenda& item)
{
    const AjusteDeItem& ajuste = item.Ajuste;
    Currency valor = ajuste.ValorDescontoAcrescimo;
    // A 10 percent adjustment on 2 units at 5.00 gives 10.00 * 10 / 100 = 1.00, returned as -1.00
    // for a discount.
    if (ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual)
        valor = Currency(ArredondarMeioPar(item.Qtd * item.ValorUnitario * valor.ToDouble() / 100));
    return ajuste.DescontoAcrescimo == Variacao::Desconto ? -valor : valor;
}

void ConferirAjuste(AjusteDeItem& ajuste)
{
    // The direction lies in DescontoAcrescimo alone. A discount of -5 would otherwise come out of
    // ValorDoAjuste as a surcharge of 5.
    if (ajuste.ValorDescontoAcrescimo < 0)
        throw EVEVaECFCMDInvalido("O desconto ou acréscimo do item não pode ser negativo");
    ajuste.ValorDescontoAcrescimo = ArredondarMeioPar(ajuste.ValorDescontoAcrescimo);
}

QStringList LinhasDoConsumidor(const TVEVaECFConsumidor& consumidor)
{
    QStringList linhas{"CPF/CNPJ consumidor: " + consumidor.Documento()};
    if (!consumidor.Nome().isEmpty())
        linhas << "Nome: " + consumidor.Nome();
    if (!consumidor.Endereco().isEmpty())
        linhas << "Endereco: " + consumidor.Endereco();
    return linhas;
}

} // namespace

void TVEVaECF::AbreCupom(const QString& CPF_CNPJ, const QString& nome, const QString& endereco)
{
    // Checked before the customer is changed or anything is printed.
    VerificarRFD();
    const TVEVaECFConsumidor anterior = Consumidor();
    // Without a document number, a customer assigned earlier through Consumidor() stays in force.
    if (!CPF_CNPJ.trimmed().isEmpty())
        Consumidor().AtribuiConsumidor(CPF_CNPJ, nome, endereco);
    // The inner catch puts the customer back before Executar consults OnErro, so this also holds
    // when OnErro absorbs the failure.
    const bool aberto = Executar("AbreCupom", {CPF_CNPJ, nome, endereco}, [&] {
        try {
            driver_->AbreCupom();
        } catch (...) {
            Consumidor() = anterior; // or the next customer's coupon would carry this one's name
            throw;
        }
    });
    if (!aberto)
        return;
    // The whole record is replaced, so the amount paid in the previous coupon does not carry over.
    driver_->cupom_ = {FaseDoCupom::Venda};
    if (RFDAtivo())
        rfd_->AbreCupom();
}

/// Leaves the printer's index in the item, and gives the code of its totalizer.
QString TVEVaECF::ResolverAliquota(ItemDeVenda& item)
{
    item.Aliquota = item.Aliquota.trimmed().toUpper();
    // The search takes the text by reference and may rewrite it, so the return below reads what it
    // left there. Only a rate above zero gets a totalizer code; otherwise that text serves as the
    // code.
    const TVEVaECFAliquota* aliquota = driver_->AchaICMSAliquota(item.Aliquota);
    if (aliquota && aliquota->Aliquota > 0)
        return aliquota->CodigoDoTotalizador(aliquota->Sequencia);
    return item.Aliquota;
}

void TVEVaECF::VendeItem(ItemDeVenda item)
{
    item.Codigo = ControlesParaEspacos(item.Codigo).trimmed();
    item.Descricao = ApararDireita(item.Descricao);
    // Rounded to the printer's decimals before the test below: with three decimals a quantity of
    // 0.0004 becomes 0 and is refused.
    item.Qtd = ArredondarMeioPar(item.Qtd, driver_->DecimaisQtd());
    item.ValorUnitario = ArredondarMeioPar(item.ValorUnitario, driver_->DecimaisPreco());
    if (item.Qtd <= 0 || item.ValorUnitario < 0)
        throw EVEVaECFCMDInvalido("A quantidade deve ser maior que zero, e o valor unitário não pode ser negativo");
    ConferirAjuste(item.Ajuste);
    // The item now carries the printer's index, while the RFD writer needs the totalizer's code,
    // kept here until the sale is done. This and the checks above run before Executar, so their
    // errors reach the caller without passing through OnErro.
    const QString totalizador = ResolverAliquota(item);

    const QStringList argumentos{item.Codigo,
                                 item.Descricao,
                                 item.Aliquota,
                                 FormatarDecimal(item.Qtd, 3),
                                 FormatarDecimal(item.ValorUnitario, 3),
                                 FormatarDecimal(ValorDoAjuste(item)),
                                 item.Unidade};
    if (!Executar("VendeItem", argumentos, [&] { driver_->VendeItem(item); }))
        return;
    driver_->cupom_.fase = FaseDoCupom::Venda;
    if (RFDAtivo()) {
        // The item is this method's own copy, so the change does not reach the caller.
        item.Aliquota = totalizador;
        rfd_->VendeItem(item, ValorDoAjuste(item));
    }
}

void TVEVaECF::DescontoAcrescimoItemAnterior(AjusteDeItem ajuste, int numItem)
{
    // The adjustment is a copy, so rounding it leaves the caller's value alone.
    ConferirAjuste(ajuste);
    if (Executar("DescontoAcrescimoItemAnterior",
                 {FormatarDecimal(ajuste.ValorDescontoAcrescimo), QString::number(numItem)},
                 [&] { driver_->DescontoAcrescimoItemAnterior(ajuste, numItem); }))
        driver_->cupom_.fase = FaseDoCupom::Venda;
}

void TVEVaECF::CancelaItemVendido(int numItem)
{
    // The writer hears of it only after the printer has carried it out.
    if (Executar("CancelaItemVendido", {QString::number(numItem)}, [&] { driver_->CancelaItemVendido(numItem); }) &&
        RFDAtivo())
        rfd_->CancelaItemVendido(numItem);
}

void TVEVaECF::SubtotalizaCupom(Currency descontoAcrescimo, const QString& mensagemRodape)
{
    const Currency valor = ArredondarMeioPar(descontoAcrescimo);
    // Kept for FechaCupom, which prints it when called without a text. It stays kept if the
    // subtotal fails.
    mensagemRodape_ = mensagemRodape;
    // Beforehand, for a subtotal whose reply is lost may have been taken all the same.
    driver_->cupom_.fase = FaseDoCupom::Pagamento;
    // The footer is converted inside the action, so an error in its tags also goes to OnErro.
    const bool feito = Executar("SubtotalizaCupom", {FormatarDecimal(valor), mensagemRodape},
                                [&] { driver_->SubtotalizaCupom(valor, TextoDeRodape(mensagemRodape)); });
    if (feito && RFDAtivo())
        rfd_->SubTotalizaCupom(valor);
}

void TVEVaECF::Pagar(const QString& operacao, const QString& codFormaPagto, Currency valor, QString observacao,
                     bool imprimeVinculado,
                     const std::function<void(const QString&, Currency, const QByteArray&)>& pagar)
{
    const QString codigo = codFormaPagto.trimmed();
    // An unknown form, or one that allows no linked voucher when one is asked for, is refused
    // before anything is sent.
    const TVEVaECFFormaPagamento* forma = driver_->AchaFPGIndice(codigo);
    if (!forma)
        throw EVEVaECFErro("Forma de Pagamento: " + codigo + " inválida");
    if (imprimeVinculado && !forma->PermiteVinculado)
        throw EVEVaECFErro("Forma de Pagamento: " + forma->Descricao + " \nnão permite Cupom Vinculado");

    // Copied, because the row belongs to a table of the driver and the pointer would dangle if the
    // table were reloaded during the payment.
    const QString descricao = forma->Descricao;
    valor = ArredondarMeioPar(valor);
    // Line breaks are dropped without a blank in their place: "a", a newline and "b" become "ab".
    observacao.remove('\r').remove('\n');
    const bool pago = Executar(operacao, {codigo, FormatarDecimal(valor), observacao},
                               [&] { pagar(codigo, valor, driver_->CodificarPaginaDeCodigoECF(observacao)); });
    if (pago && RFDAtivo())
        rfd_->EfetuaPagamento(descricao, valor);
}

void TVEVaECF::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QString& observacao,
                               bool imprimeVinculado, int codMeioPagamento)
{
    Pagar("EfetuaPagamento", codFormaPagto, valor, observacao, imprimeVinculado,
          [&](const QString& codigo, Currency pago, const QByteArray& texto) {
              // Phase and sum change only once the driver has returned, so a refused payment is
              // not counted. Payments of 10.00 and 5.50 bring pago to 15.50.
              driver_->EfetuaPagamento(codigo, pago, texto, imprimeVinculado, codMeioPagamento);
              driver_->cupom_.fase = FaseDoCupom::Pagamento;
              driver_->cupom_.pago += pago;
          });
}

void TVEVaECF::FechaCupom(const QString& observacao, int indiceBMP)
{
    QStringList linhas = InfoRodapeCupom().Linhas();
    linhas << (observacao.isEmpty() ? mensagemRodape_ : observacao);
    // The customer is added as plain text only if the driver does not identify the customer in the
    // footer itself and the data have not been sent yet.
    if (!driver_->IdentificaConsumidorRodape() && !Consumidor().Enviado())
        linhas << LinhasDoConsumidor(Consumidor());
    // Entries left empty would otherwise print as blank lines.
    linhas.removeAll("");

    // A failure leaves the footer, the customer and the message in place, so the closing can be
    // tried again.
    if (!Executar("FechaCupom", {observacao},
                  [&] { driver_->FechaCupom(TextoDeRodape(linhas.join('\n')), indiceBMP); }))
        return;
    // The guard acts on leaving, after the writer has run with the customer still set. It acts
    // even if the writer throws, since the coupon is closed by then.
    const auto esquecer = qScopeGuard([this] { EsquecerDocumento(); });
    driver_->cupom_ = {};
    InfoRodapeCupom().Clear();
    if (RFDAtivo())
        rfd_->FechaCupom();
}

// With no number given, the counter is read only for an active writer, which is the one that needs
// the cancelled number.
void TVEVaECF::CancelaCupom(int numCOOCancelar)
{
    // Read first: cancelling a closed coupon prints a document, which takes the next COO.
    const int cancelado = numCOOCancelar == 0 && RFDAtivo() ? LerContador(Dado::NumCupom) : numCOOCancelar;
    // Phase and amount paid are cleared even if the command fails, while the customer and the
    // footer go only after success.
    driver_->cupom_ = {};
    if (Executar("CancelaCupom", {}, [&] { driver_->CancelaCupom(numCOOCancelar); }))
        RegistrarCancelamento(cancelado);
}

void TVEVaECF::RegistrarCancelamento(int COO)
{
    EsquecerDocumento();
    InfoRodapeCupom().Clear();
    if (RFDAtivo())
        rfd_->CancelaCupom(COO);
}

void TVEVaECF::EsquecerDocumento()
{
    // Otherwise a next coupon closed without a text could print the old message, or name the
    // previous customer.
    Consumidor().Zera();
    mensagemRodape_.clear();
}

void TVEVaECF::AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco)
{
    VerificarRFD();
    // The customer goes to the driver as arguments, and Consumidor() is not changed as it is in
    // AbreCupom.
    if (Executar("AbreNaoFiscal", {CPF_CNPJ, nome, endereco},
                 [&] { driver_->AbreNaoFiscal(CPF_CNPJ, nome, endereco); }))
        RegistrarDocumento("CN");
}

void TVEVaECF::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QString& obs)
{
    const QString codigo = codCNF.trimmed();
    // Refused before Executar, so an unknown voucher code raises at the caller and not through
    // OnErro.
    if (!driver_->AchaCNFIndice(codigo))
        throw EVEVaECFErro("Comprovante não fiscal: " + codigo + " inválido");
    Executar("RegistraItemNaoFiscal", {codigo, FormatarDecimal(valor), obs}, [&] {
        driver_->RegistraItemNaoFiscal(codigo, ArredondarMeioPar(valor),
                                       driver_->CodificarPaginaDeCodigoECF(obs.trimmed()));
    });
}

void TVEVaECF::SubtotalizaNaoFiscal(Currency descontoAcrescimo, const QString& mensagemRodape)
{
    // FechaNaoFiscal falls back on this when it gets no text.
    mensagemRodape_ = mensagemRodape;
    Executar("SubtotalizaNaoFiscal", {FormatarDecimal(descontoAcrescimo), mensagemRodape}, [&] {
        driver_->SubtotalizaNaoFiscal(ArredondarMeioPar(descontoAcrescimo), TextoDeRodape(mensagemRodape));
    });
}

void TVEVaECF::EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor, const QString& observacao,
                                        bool imprimeVinculado)
{
    // The checks are those of the fiscal payment, but cupom_ is left alone: what a voucher is paid
    // does not count towards a coupon.
    Pagar("EfetuaPagamentoNaoFiscal", codFormaPagto, valor, observacao, imprimeVinculado,
          [&](const QString& codigo, Currency pago, const QByteArray& texto) {
              driver_->EfetuaPagamentoNaoFiscal(codigo, pago, texto, imprimeVinculado);
          });
}

void TVEVaECF::FechaNaoFiscal(const QString& observacao, int indiceBMP)
{
    // Chosen before Executar, so the log shows the text that is printed, even when it comes from
    // the subtotal.
    const QString texto = observacao.isEmpty() ? mensagemRodape_ : observacao;
    if (Executar("FechaNaoFiscal", {texto}, [&] { driver_->FechaNaoFiscal(TextoDeRodape(texto), indiceBMP); }))
        EsquecerDocumento();
}

void TVEVaECF::CancelaNaoFiscal()
{
    if (!Executar("CancelaNaoFiscal", {}, [this] { driver_->CancelaNaoFiscal(); }))
        return;
    // The cancellation is registered as a document of its own, "NC", next to the "CN" of the
    // opening.
    EsquecerDocumento();
    RegistrarDocumento("NC");
}

void TVEVaECF::Sangria(Currency valor, const QString& obs, const QString& descricaoCNF, const QString& descricaoFPG,
                       int indiceBMP)
{
    // Rounded here so that the driver, the log and the writer all get the same amount.
    valor = ArredondarMeioPar(valor);
    MovimentarCaixa("Sangria", valor, descricaoFPG,
                    [&] { driver_->Sangria(valor, obs, descricaoCNF, descricaoFPG, indiceBMP); });
}

void TVEVaECF::Suprimento(Currency valor, const QString& obs, const QString& descricaoCNF, const QString& descricaoFPG,
                          int indiceBMP)
{
    valor = ArredondarMeioPar(valor);
    // Capturing by reference holds because the action runs before MovimentarCaixa returns.
    MovimentarCaixa("Suprimento", valor, descricaoFPG,
                    [&] { driver_->Suprimento(valor, obs, descricaoCNF, descricaoFPG, indiceBMP); });
}

void TVEVaECF::MovimentarCaixa(const QString& operacao, Currency valor, const QString& descricaoFPG,
                               const std::function<void()>& acao)
{
    VerificarRFD();
    // A driver may carry this out as an ordinary voucher through the component, which registers
    // the document and its payment on the way. The count then differs, and registering again below
    // would enter the same movement twice.
    const int registrados = documentosRegistrados_;
    const bool feito = Executar(operacao, {FormatarDecimal(valor), descricaoFPG}, acao);
    // A printer with a command of its own for this does not come back through AbreNaoFiscal.
    if (feito && RFDAtivo() && documentosRegistrados_ == registrados) {
        // The document is registered first, and the payment that belongs to it follows.
        RegistrarDocumento("CN");
        rfd_->EfetuaPagamento(descricaoFPG, valor);
    }
}

} // namespace velvora::ecf
