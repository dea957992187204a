// The fiscal coupon and the non-fiscal voucher. The voucher's subtotal, payment and closing are the coupon's.
#include "base/numeros.h"
#include "ecf/drivers/fiscnet/fiscnet.h"
#include "ecf/kit/montador.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

/// The code of a payment form or a voucher: a decimal number, or nothing is sent.
qint64 Codigo(const QString& codigo)
{
    return ParaInteiro(codigo.trimmed());
}

} // namespace

// Shared by the openings of both documents and by the late identification in FechaCupom. The
// document goes even when empty, while the address goes only together with a name: without a name
// it is dropped.
void TVEVaECFFiscNET::EnviaConsumidor(const char* comando, const QString& documento, const QString& nome,
                                      const QString& endereco, int timeOut)
{
    Novo(comando, timeOut).AddParamString("IdConsumidor", Campo(documento, 29));
    if (!nome.isEmpty())
        comando_.AddParamString("NomeConsumidor", Campo(nome, 30))
            .AddParamString("EnderecoConsumidor", Campo(endereco, 80));
    Enviar();
}

void TVEVaECFFiscNET::AbreCupom()
{
    EnviaConsumidor("AbreCupomFiscal", Consumidor.Documento(), Consumidor.Nome(), Consumidor.Endereco(), 10);
    // Set once the opening has gone through, so that FechaCupom does not identify the same
    // consumer a second time.
    Consumidor.SetEnviado(true);
    emPagamento_ = false;
}

// Makes one attempt at the sale, without the item's discount; VendeItem chooses the department, or
// -1 to leave it out, and calls again after a refusal that it can work around.
void TVEVaECFFiscNET::Vender(const ItemDeVenda& item, int departamento)
{
    Novo(comandoVendeItem_.isEmpty() ? QByteArray("VendeItem") : comandoVendeItem_);
    if (departamento != -1)
        comando_.AddParamInteger("CodDepartamento", departamento);
    // Texts are cut to these byte limits, and the unit is made exactly two bytes long: "L" goes as
    // "L " and "PCT" as "PC".
    comando_.AddParamInteger("CodAliquota", item.Aliquota.trimmed().toInt())
        .AddParamString("CodProduto", Campo(item.Codigo, 48))
        .AddParamString("NomeProduto", Campo(item.Descricao, 200))
        .AddParamDouble("PrecoUnitario", item.ValorUnitario)
        .AddParamDouble("Quantidade", item.Qtd)
        .AddParamString("Unidade", Campo(item.Unidade, 2).leftJustified(2, ' '));
    Enviar();
}

void TVEVaECFFiscNET::VendeItem(const ItemDeVenda& item)
{
    // The rate has to be the printer's numeric code: " 03 " passes and is sent as 3, while "FF"
    // throws before any command.
    bool numero = false;
    item.Aliquota.trimmed().toInt(&numero);
    if (!numero)
        throw EVEVaECFCMDInvalido("Aliquota Inválida: " + item.Aliquota);

    const bool semDepartamento = item.CodDepartamento == -1;
    // Department 1 stands in only when the caller gave none, ArredondaItemMFD is on and the
    // printer does not round by itself.
    const int departamento = semDepartamento && ArredondaItemMFD && !Arredonda() ? 1 : item.CodDepartamento;
    try {
        Vender(item, departamento);
    } catch (const EVEVaECFErro& erro) {
        // A department given by the caller is not dropped: its refusal with 8031 goes on to the
        // caller.
        if (Recusou(erro, "8031") && semDepartamento) {
            // The printer rounds only in its own department, and refused it.
            ArredondaItemMFD = false;
            Vender(item, -1);
        } else if (Recusou(erro, "ComandoInexistente") && comandoVendeItem_.isEmpty()) {
            // Kept until the next activation, so later items use this name at once; being no
            // longer empty, it also rules out another retry.
            comandoVendeItem_ = "VendaDeItem";
            Vender(item, departamento);
        } else {
            throw;
        }
    }
    // Once, whichever attempt sold the item.
    if (item.Ajuste.ValorDescontoAcrescimo > 0)
        DescontoAcrescimoItemAnterior(item.Ajuste, 0);
    emPagamento_ = false;
}

// An item number of 0 leaves NumItem out, which is how VendeItem adjusts the item that it has just
// sold.
void TVEVaECFFiscNET::DescontoAcrescimoItemAnterior(const AjusteDeItem& ajuste, int numItem)
{
    Novo("AcresceItemFiscal").AddParamBool("Cancelar", false);
    if (numItem > 0)
        comando_.AddParamInteger("NumItem", numItem);
    // A discount travels as a negative increase: a discount of 5 goes as -5, in percent or in
    // money according to the parameter chosen below.
    const Currency valor =
        ajuste.DescontoAcrescimo == Variacao::Desconto ? -ajuste.ValorDescontoAcrescimo : ajuste.ValorDescontoAcrescimo;
    comando_.AddParamDouble(
        ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual ? "ValorPercentual" : "ValorAcrescimo", valor);
    Enviar();
}

void TVEVaECFFiscNET::CancelaDescontoAcrescimoItem(int numItem, Variacao)
{
    Novo("AcresceItemFiscal").AddParamBool("Cancelar", true);
    if (numItem > 0)
        comando_.AddParamInteger("NumItem", numItem);
    Enviar();
}

void TVEVaECFFiscNET::CancelaItemVendido(int numItem)
{
    Novo("CancelaItemFiscal").AddParamInteger("NumItem", numItem);
    Enviar();
}

void TVEVaECFFiscNET::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray&)
{
    // The value is signed, negative for a discount. With zero no command is sent, and only the
    // driver's own state changes.
    if (descontoAcrescimo != 0) {
        Novo("AcresceSubtotal").AddParamBool("Cancelar", false).AddParamDouble("ValorAcrescimo", descontoAcrescimo);
        Enviar();
    }
    emPagamento_ = true;
}

void TVEVaECFFiscNET::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao, bool,
                                      int)
{
    const qint64 codigo = Codigo(codFormaPagto);
    Novo("PagaCupom")
        .AddParamInteger("CodMeioPagamento", codigo)
        .AddParamString("TextoAdicional", observacao)
        .AddParamDouble("Valor", valor);
    Enviar();
}

void TVEVaECFFiscNET::FechaCupom(const QByteArray& observacao, int)
{
    QByteArray texto = observacao;
    const QByteArray PAF = CodificarPaginaDeCodigoECF(PAF_);
    // The identification goes ahead of the message, so the line limit cuts the message's end: with
    // 8 lines allowed, two of identification leave six for the message. A message that already
    // contains it is sent as it came, neither wrapped nor cut.
    if (!PAF.isEmpty() && !texto.contains(PAF)) {
        QByteArrayList linhas = QuebrarBytes(texto.isEmpty() ? PAF : PAF + '\n' + texto, Colunas());
        if (NumMaxLinhasRodape() > 0)
            linhas = linhas.mid(0, NumMaxLinhasRodape());
        texto = linhas.join('\n') + '\n';
    }
    if (!texto.isEmpty()) {
        Novo("ImprimeTexto").AddParamString("TextoLivre", texto);
        Enviar();
    }
    if (!Consumidor.Enviado()) {
        Tentar([&] {
            EnviaConsumidor("IdentificaConsumidor", Consumidor.Documento(), Consumidor.Nome(), Consumidor.Endereco(),
                            0);
        });
        Consumidor.SetEnviado(true);
    }
    Novo("EncerraDocumento", 5).AddParamString("Operador", OperadorDoCaixa());
    Enviar();
    emPagamento_ = false;
}

void TVEVaECFFiscNET::CancelaCupom(int)
{
    const auto cancelar = [this] {
        Novo("CancelaCupom", 30).AddParamString("Operador", OperadorDoCaixa());
        Enviar();
    };
    std::optional<EVEVaECFErro> falha;
    try {
        cancelar();
    } catch (const EVEVaECFErro& erro) {
        falha = erro;
    }
    if (falha) {
        // A coupon that still has linked vouchers is cancelled only after they are reversed, from the last one back.
        qint64 coo = LerDado(Dado::NumCupom).toLongLong();
        // If the last document is 120, the first round reverses 120, closes that reversal and
        // cancels again; if this is refused with 8000 or 8086, the next round takes 119. Any other
        // failure ends the loop, as does the limit of rounds.
        for (int rodada = 0; falha && rodada < limiteDeEstornos && (Recusou(*falha, "8000") || Recusou(*falha, "8086"));
             ++rodada) {
            falha.reset();
            try {
                Novo("EstornaCreditoDebito").AddParamInteger("COO", coo);
                Enviar();
                // Counted down only after the reversal is accepted, so that a failure in closing
                // it does not make the next round reverse the same number.
                --coo;
                Novo("EncerraDocumento").AddParamString("Operador", OperadorDoCaixa());
                Enviar();
                cancelar();
            } catch (const EVEVaECFErro& erro) {
                falha = erro;
            }
        }
        // The caller gets the last failure, which may come from a reversal and not from the first
        // cancellation.
        if (falha)
            throw EVEVaECFErro(falha->Mensagem(), falha->Codigo());
    }
    emPagamento_ = false;
    FechaRelatorio();
}

void TVEVaECFFiscNET::AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco)
{
    EnviaConsumidor("AbreCupomNaoFiscal", CPF_CNPJ, nome, endereco, 5);
}

void TVEVaECFFiscNET::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray&)
{
    const qint64 codigo = Codigo(codCNF);
    Novo("EmiteItemNaoFiscal", 5).AddParamInteger("CodNaoFiscal", codigo).AddParamDouble("Valor", valor);
    Enviar();
}

} // namespace velvora::ecf
