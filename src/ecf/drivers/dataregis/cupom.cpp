// The fiscal coupon and the non-fiscal voucher. The printer closes a coupon by itself once it is paid, and takes the
// subtotal's discount or increase with the first payment; the driver keeps both, and the items, in its state file.
#include "ecf/drivers/dataregis/dataregis.h"

#include "base/arredondamento.h"
#include "base/numeros.h"
#include "ecf/kit/montador.h"
#include "ecf/kit/tentativas.h"

#include <cmath>

namespace velvora::ecf {
namespace {

constexpr double maiorQuantidade = 999.999;
constexpr int descricaoCurta = 36, descricaoLonga = 76;
constexpr int linhasDoRodape = 6;
constexpr int timeOutDoPrimeiroItem = 10, timeOutDoPagamento = 15, timeOutDoCancelamento = 20;
constexpr int menorTotalizadorNaoFiscal = 90, maiorTotalizadorNaoFiscal = 99;

QByteArray Z(qint64 numero, int largura)
{
    return QByteArray::number(numero).rightJustified(largura, '0', true);
}

bool TemTerceiraCasa(double preco)
{
    return std::abs(preco - ArredondarMeioPar(preco, 2)) > 1e-9;
}

} // namespace

QByteArray TVEVaECFDataRegis::Imprimir(const QByteArray& comando, int timeOut)
{
    AguardaImpressao = true;
    return EnviaComando(comando, timeOut);
}

QByteArray TVEVaECFDataRegis::Texto(const QString& texto, int largura)
{
    return Montador().Texto(CodificarPaginaDeCodigoECF(texto), largura).Bytes();
}

void TVEVaECFDataRegis::AbreCupom()
{
    if (Estado() == estLivre)
        FechaCupom({}, 0);
}

void TVEVaECFDataRegis::VendeItem(const ItemDeVenda& item)
{
    if (item.Qtd > maiorQuantidade)
        throw EVEVaECFCMDInvalido("Quantidade deve ser inferior a 9999.");
    const AjusteDeItem& ajuste = item.Ajuste;
    QString codigo = item.Codigo.trimmed();
    if (codigo.size() < 6)
        codigo = codigo.rightJustified(6, '0');
    const QByteArray texto = CodificarPaginaDeCodigoECF(
        codigo + " " + QString::number(itens_.size() + 1).rightJustified(3, '0') + " " + item.Descricao.trimmed());
    const int largura = DescricaoGrande && texto.size() > descricaoCurta ? descricaoLonga : descricaoCurta;
    const QByteArray descricao = Montador().Texto(texto, largura).Bytes();
    const QByteArray quantidade = CampoNumerico(item.Qtd, 6, 3);

    QByteArray percentual = "0000";
    if (ajuste.ValorDescontoAcrescimo != Currency()) {
        if (ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual) {
            percentual = CampoNumerico(ajuste.ValorDescontoAcrescimo, 4, 2);
        } else {
            const double total = item.ValorUnitario * item.Qtd;
            if (total == 0)
                throw EVEVaECFCMDInvalido("Desconto ou acréscimo em item de total zero");
            percentual = CampoNumerico(ajuste.ValorDescontoAcrescimo.ToDouble() / total * 100, 4, 2);
        }
    }
    const bool acrescimo = ajuste.DescontoAcrescimo == Variacao::Acrescimo;
    const bool tresCasas = TemTerceiraCasa(item.ValorUnitario);
    const char letra = tresCasas ? (acrescimo ? 'w' : 'a') : (acrescimo ? 'v' : 'A');
    const QByteArray preco = CampoNumerico(item.ValorUnitario, 9, tresCasas ? 3 : 2);
    QByteArray registro = descricao + item.Aliquota.toLatin1() + quantidade + preco + percentual;
    QByteArray comando = letra + registro + (tresCasas ? "A" : "");
    if (ComUnidades()) {
        const TVEVaECFUnidadeMedida* unidade = AchaUMDDescricao(item.Unidade.left(2).leftJustified(2, ' '));
        if (!unidade)
            unidade = AchaUMDDescricao("UN");
        if (!unidade)
            throw EVEVaECFErro("Unidade de Medida não cadastrada");
        registro += unidade->Indice.toLatin1();
        comando += unidade->Indice.toLatin1();
    }

    const bool primeiro = itens_.isEmpty();
    if (primeiro)
        Imprimir(comando, timeOutDoPrimeiroItem);
    else
        EnviaComando(comando);

    descontoAcrescimo_ = totalPago_ = {};
    itens_ << registro;
    const double bruto = item.Qtd * item.ValorUnitario;
    totalAcumulado_ = totalAcumulado_ + (tresCasas ? Currency(ArredondarABNT(bruto, 2)) : TruncaDecimais(2, bruto));
    if (primeiro)
        GravaArqINI();
    else
        GravaItemNoArqINI();
}

void TVEVaECFDataRegis::CancelaItemVendido(int numItem)
{
    if (numItem < 1 || numItem > itens_.size())
        throw EVEVaECFErro("Item (" + QString::number(numItem).rightJustified(3, '0', true) + ") não encontrado");
    EnviaComando("b" + itens_[numItem - 1]);
    totalAcumulado_ = Subtotal();
}

void TVEVaECFDataRegis::EnviaRodape(const QByteArray& texto)
{
    if (texto.trimmed().isEmpty())
        return;
    const QByteArrayList linhas = QuebrarBytes(texto, Colunas()).mid(0, linhasDoRodape);
    QByteArray comando = "S";
    for (int linha = 0; linha < linhasDoRodape; ++linha)
        comando += linha < linhas.size() ? 'S' + Montador().Texto(linhas[linha], Colunas()).Bytes()
                                         : 'N' + QByteArray(Colunas(), ' ');
    EnviaComando(comando);
}

void TVEVaECFDataRegis::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray& mensagemRodape)
{
    if (totalPago_ != Currency())
        throw EVEVaECFErro("SubTotalizaCupom já efetuado");
    EnviaRodape(mensagemRodape);
    descontoAcrescimo_ = descontoAcrescimo;
    totalPago_ = {};
    GravaArqINI();
}

void TVEVaECFDataRegis::Pagar(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                              bool comAjuste)
{
    const QByteArray obs = DialetoNovo() ? Montador().Texto(observacao, 18).Bytes() : QByteArray();
    const QByteArray forma = codFormaPagto.toLatin1();
    if (comAjuste && descontoAcrescimo_ != Currency())
        Imprimir("c" + forma + obs + CampoNumerico(valor, 14, 2) + CampoNumerico(Abs(descontoAcrescimo_), 14, 2) +
                     (descontoAcrescimo_ < Currency() ? "D" : "A"),
                 timeOutDoPagamento);
    else
        Imprimir("D" + forma + obs + CampoNumerico(valor, 14, 2), timeOutDoPagamento);
    totalAcumulado_ = {};
    totalPago_ = totalPago_ + valor - descontoAcrescimo_;
    descontoAcrescimo_ = {};
}

void TVEVaECFDataRegis::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                                        bool, int)
{
    Pagar(codFormaPagto, valor, observacao, true);
    GravaArqINI();
}

void TVEVaECFDataRegis::FechaCupom(const QByteArray&, int)
{
    itens_.clear();
    totalPago_ = descontoAcrescimo_ = {};
    GravaArqINI();
}

void TVEVaECFDataRegis::CancelaCupom(int)
{
    bool cancelar = true;
    switch (Estado()) {
    case estVenda: {
        const Currency subtotal = Subtotal();
        SubtotalizaCupom({}, {});
        EfetuaPagamento("00", subtotal, {}, false, 0);
        cancelar = subtotal != Currency();
        break;
    }
    case estPagamento: EfetuaPagamento("00", Subtotal(), {}, false, 0); break;
    default: break;
    }
    if (cancelar)
        Imprimir("F", timeOutDoCancelamento);
    Zerar();
}

void TVEVaECFDataRegis::AbreNaoFiscal(const QString&, const QString&, const QString&)
{
    totalPago_ = descontoAcrescimo_ = {};
}

void TVEVaECFDataRegis::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs)
{
    QByteArray texto = obs.trimmed();
    if (texto.isEmpty())
        texto = QByteArray(descricaoCurta, '_');
    texto = Montador().Texto(texto, texto.size() > descricaoCurta ? descricaoLonga : descricaoCurta).Bytes();
    const qint64 codigo = LerInteiro(codCNF).value_or(0);
    if (codigo < menorTotalizadorNaoFiscal || codigo > maiorTotalizadorNaoFiscal)
        throw EVEVaECFErro("CodCnf fora da faixa permitida de 90 a 99");
    Imprimir("A" + texto + Z(codigo, 2) + "001000" + CampoNumerico(valor, 9, 2) + "000000");
}

void TVEVaECFDataRegis::SubtotalizaNaoFiscal(Currency, const QByteArray& mensagemRodape)
{
    EnviaRodape(mensagemRodape);
    if (totalPago_ != Currency())
        throw EVEVaECFErro("SubTotalizaCupom já efetuado");
    totalPago_ = {};
}

void TVEVaECFDataRegis::EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor,
                                                 const QByteArray& observacao, bool)
{
    Pagar(codFormaPagto, valor, observacao, false);
}

void TVEVaECFDataRegis::FechaNaoFiscal(const QByteArray& observacao, int)
{
    EnviaRodape(observacao);
}

void TVEVaECFDataRegis::CancelaNaoFiscal()
{
    throw EVEVaECFErro("Impressora Dataregis não possui esse recurso");
}

} // namespace velvora::ecf
