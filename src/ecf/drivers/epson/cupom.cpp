// The fiscal coupon and non-fiscal vouchers. They have the same steps, under the commands 0Axx and 0Exx.
#include "ecf/drivers/epson/epson.h"
#include "ecf/ecf.h"
#include "ecf/kit/linhas.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

// The footer command takes this many lines each time, used or not.
constexpr int linhasDoRodape = 8;
constexpr int tamanhoDaLinha = 40; // of an address, and of a payment's observation

// Names for the first two fields of a cancellation's reply, in the order in which Alterar pairs
// them.
QStringList CamposDoCancelamento()
{
    return {"SubTotal", "ValorCancelado"};
}

// The extension alone carries the direction and kind of the adjustment, since the amount is sent
// without a sign. Percentages have the same codes on all models, but amounts do not: a surcharge
// of a fixed value is "0011" on an FBIII and "0005" elsewhere.
const char* ExtensaoDoAjuste(const AjusteDeItem& ajuste, bool ehFBIII)
{
    const bool desconto = ajuste.DescontoAcrescimo == Variacao::Desconto;
    if (ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual)
        return desconto ? "0000" : "0001";
    if (ehFBIII)
        return desconto ? "0010" : "0011";
    return desconto ? "0004" : "0005";
}

} // namespace

void TVEVaECFEpson::EnviaConsumidor(const QByteArray& extensao)
{
    // The address is encoded and cut to 80 bytes before it is split, so both halves are measured
    // in the bytes that are sent. One of 55 bytes gives 40 and 15; one of 30 gives 30 and an empty
    // field, which keeps the number of fields fixed.
    const QByteArray endereco = Campo(Consumidor.Endereco(), 2 * tamanhoDaLinha);
    Enviar(Comando("0A20", extensao)
               .AddParamString(Campo(Consumidor.Documento(), 20))
               .AddParamString(Campo(Consumidor.Nome(), 30))
               .AddParamString(endereco.left(tamanhoDaLinha))
               .AddParamString(endereco.mid(tamanhoDaLinha)));
}

void TVEVaECFEpson::EnviaRodape(const QByteArray& observacao)
{
    if (observacao.trimmed().isEmpty())
        return;
    const QByteArrayList linhas = QuebrarComComandos(observacao, Colunas(), TamanhoDaTagEpson);
    Comando rodape("0A22");
    // value() gives an empty line past the end of the list, so a text of three lines is sent as
    // three and five empty ones. Lines after the eighth are not sent.
    for (int linha = 0; linha < linhasDoRodape; ++linha)
        rodape.AddParamString(linhas.value(linha));
    Enviar(rodape);
}

void TVEVaECFEpson::EnviaIdentificacaoPAF()
{
    // Under Tentar, a refusal of these lines does not keep the document from being closed.
    if (!PAF1_.isEmpty() || !PAF2_.isEmpty())
        Tentar([this] { Enviar(Comando("0A23").AddParamString(PAF1_).AddParamString(PAF2_)); });
}

void TVEVaECFEpson::AjustarSubtotal(const QByteArray& comando, Currency descontoAcrescimo)
{
    // The sign chooses the extension and only the size is sent: -2.50 goes as "0006" with 2.50.
    // Zero sends nothing at all.
    if (descontoAcrescimo != 0)
        Alterar(Comando(comando, descontoAcrescimo < 0 ? "0006" : "0007").AddParamDouble(Abs(descontoAcrescimo)),
                {"SubTotal"});
}

void TVEVaECFEpson::Pagar(const QByteArray& comando, const QString& codFormaPagto, Currency valor,
                          const QByteArray& observacao)
{
    // The observation fills two fields of 40 bytes, and what goes beyond 80 is left out.
    Alterar(Comando(comando)
                .AddParamString(codFormaPagto.toLatin1())
                .AddParamDouble(valor)
                .AddParamString(observacao.left(tamanhoDaLinha))
                .AddParamString(observacao.mid(tamanhoDaLinha, tamanhoDaLinha)),
            {"TotalAPagar", "TotalTroco"});
}

void TVEVaECFEpson::AbreCupom()
{
    // The consumer has to be sent before the command that opens the coupon.
    if (Consumidor.Atribuido())
        EnviaConsumidor("0001");
    Alterar(Comando("0A01").AddParamsVazios(2));
    // Reached only when nothing above has raised. It is set even if no consumer was assigned, so
    // that FechaCupom does not send an empty one.
    Consumidor.SetEnviado(true);
}

void TVEVaECFEpson::VendeItem(const ItemDeVenda& item)
{
    Comando venda(ehFBIII_ ? "0A12" : "0A02");
    venda.AddParamString(SomenteAlfanumericos(item.Codigo.left(14)).toLatin1())
        .AddParamString(Campo(item.Descricao, 233))
        .AddParamDouble(item.Qtd, decimaisQtd_)
        .AddParamString(Campo(SomenteAlfanumericos(item.Unidade), 3))
        .AddParamDouble(item.ValorUnitario, decimaisPreco_)
        .AddParamString(item.Aliquota.toLatin1());
    // These fields follow the common ones by position, so they must stay last and in this order.
    // The decimals repeat those used above for the quantity and the price.
    if (ehFBIII_)
        venda.AddParamInteger(decimaisQtd_)
            .AddParamInteger(decimaisPreco_)
            .AddParamBool(ArredondaItemMFD)
            .AddParamBool(false);
    else
        ArredondaItemMFD = false; // the earlier models only truncate

    // Alterar returns normally when the printer is out of paper, so the reply may be an
    // unsuccessful one and has to be tested before it is used.
    const RespostaEpson resposta = Alterar(venda);
    if (!resposta.Params.isEmpty())
        RespostasComando.AddField("NumUltItem", resposta.Param(0).Texto());
    // An item refused for lack of paper must not leave its discount on the one before.
    if (resposta.Sucesso() && item.Ajuste.ValorDescontoAcrescimo > 0)
        DescontoAcrescimoItemAnterior(item.Ajuste, 0);
}

void TVEVaECFEpson::DescontoAcrescimoItemAnterior(const AjusteDeItem& ajuste, int numItem)
{
    // Only the FBIII command has a field for the item's number; on the other models numItem has no
    // effect. VendeItem passes 0 for the item it has just sold.
    Comando comando(ehFBIII_ ? "0A07" : "0A04", ExtensaoDoAjuste(ajuste, ehFBIII_));
    if (ehFBIII_)
        comando.AddParamInteger(numItem);

    // The item's number stays among the answers.
    const RespostasDeComando anteriores = RespostasComando;
    // Alterar empties RespostasComando through LimpaCache, which is why the earlier answers are
    // copied first and put back afterwards. After a sale with a discount, both NumUltItem and
    // SubTotal can then be read.
    const Resposta subtotal = Alterar(comando.AddParamDouble(ajuste.ValorDescontoAcrescimo)).Param(0);
    RespostasComando = anteriores;
    RespostasComando.AddField("SubTotal", subtotal.Texto());
}

void TVEVaECFEpson::CancelaItemVendido(int numItem)
{
    // The extension says what 0A18 cancels: "0004" an item, "0000" its discount, "0001" its
    // surcharge and "0008" the coupon.
    Alterar(Comando("0A18", "0004").AddParamInteger(numItem), CamposDoCancelamento());
}

void TVEVaECFEpson::CancelaDescontoAcrescimoItem(int numItem, Variacao qual)
{
    Alterar(Comando("0A18", qual == Variacao::Desconto ? "0000" : "0001").AddParamInteger(numItem),
            CamposDoCancelamento());
}

void TVEVaECFEpson::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray&)
{
    AjustarSubtotal("0A04", descontoAcrescimo);
}

void TVEVaECFEpson::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao, bool,
                                    int)
{
    Pagar("0A05", codFormaPagto, valor, observacao);
}

void TVEVaECFEpson::FechaCupom(const QByteArray& observacao, int)
{
    // A consumer who was not sent at the opening goes now, with another extension. The flag is set
    // only on success, and a refusal does not stop the closing.
    if (!Consumidor.Enviado() && Tentar([this] { EnviaConsumidor("0002"); }))
        Consumidor.SetEnviado(true);
    // The footer and the identification must reach the printer before 0A06, which ends the coupon.
    EnviaRodape(observacao);
    EnviaIdentificacaoPAF();
    Alterar(Comando("0A06", "0001"), {"NumCCF", "TotalPago", "TotalTroco"});
}

void TVEVaECFEpson::CancelaCupom(int)
{
    const auto cancelar = [this] { Alterar(Comando("0A18", "0008").AddParamInteger(1), CamposDoCancelamento()); };
    // A refusal is handled by its cause. For "0A15" the vouchers are reversed and the coupon is
    // tried once more, with a second failure going to the caller. Otherwise, if a report is open
    // and can be closed, the method returns with that alone done; in the remaining cases the first
    // error is raised again.
    try {
        return cancelar();
    } catch (const EVEVaECFErro& erro) {
        if (erro.TemCodigo({"0A15"})) { // the coupon's linked vouchers must go first
            Owner().EstornaCCD(true);
            return cancelar();
        }
        // With a report open, that is the document to be got rid of.
        if (Estado() != estRelatorio || !Tentar([this] { FechaRelatorio(); }))
            throw;
    }
}

void TVEVaECFEpson::AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco)
{
    // A blank document number leaves a consumer assigned earlier in place, and that one is then
    // sent.
    if (!CPF_CNPJ.trimmed().isEmpty())
        Consumidor.AtribuiConsumidor(CPF_CNPJ, nome, endereco);
    if (Consumidor.Atribuido())
        EnviaConsumidor("0001");
    Alterar(Comando("0E01").AddParamsVazios(1));
}

void TVEVaECFEpson::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray&)
{
    Alterar(Comando("0E15").AddParamString(codCNF.toLatin1()).AddParamDouble(valor));
}

void TVEVaECFEpson::CancelaItemNaoFiscal(int numItem)
{
    Alterar(Comando("0E18", "0004").AddParamInteger(numItem));
}

void TVEVaECFEpson::SubtotalizaNaoFiscal(Currency descontoAcrescimo, const QByteArray&)
{
    AjustarSubtotal("0E16", descontoAcrescimo);
}

void TVEVaECFEpson::EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                                             bool)
{
    Pagar("0E1A", codFormaPagto, valor, observacao);
}

void TVEVaECFEpson::FechaNaoFiscal(const QByteArray& observacao, int)
{
    // The consumer is not sent here, unlike in FechaCupom: for these vouchers it goes only at the
    // opening.
    EnviaRodape(observacao);
    EnviaIdentificacaoPAF();
    Alterar(Comando("0E06", "0001"));
}

void TVEVaECFEpson::CancelaNaoFiscal()
{
    Alterar(Comando("0E18", "0008").AddParamInteger(1), CamposDoCancelamento());
}

void TVEVaECFEpson::Suprimento(Currency valor, const QString& obs, const QString& descricaoCNF,
                               const QString& descricaoFPG, int indiceBMP)
{
    // The base class carries out the whole movement; only the voucher's name is replaced on the
    // way.
    TVEVaECFClass::Suprimento(valor, obs, NomeDoComprovante(descricaoCNF), descricaoFPG, indiceBMP);
}

} // namespace velvora::ecf
