// The fiscal coupon, management reports and linked vouchers, the readings, the drawer, the clock and the operator.
#include "ecf/drivers/yanco/yanco.h"

#include "ecf/kit/montador.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

constexpr double maiorQuantidade = 9999;
constexpr int timeOutDoDocumento = 40, timeOutDoItem = 12, timeOutDoPagamento = 10;
constexpr int colunasDaLinha = 46, bytesDaObservacao = 168, bytesDoOperador = 13;
constexpr int caracteresDaDescricao = 26;
constexpr int pausaDaGaveta = 100;

} // namespace

QByteArray TVEVaECFYanco::Texto(const QString& texto, int largura)
{
    return Montador().Texto(CodificarPaginaDeCodigoECF(texto), largura).Bytes();
}

QByteArray TVEVaECFYanco::OP()
{
    return Texto(Operador, bytesDoOperador);
}

void TVEVaECFYanco::AbreCupom()
{
    EnviaComando("130", timeOutDoDocumento);
    numItem_ = 1;
    emVenda_ = true;
}

void TVEVaECFYanco::VendeItem(const ItemDeVenda& item)
{
    if (item.Qtd > maiorQuantidade)
        throw EVEVaECFCMDInvalido("Quantidade deve ser inferior a 9999.");
    if (!emVenda_)
        numItem_ = 1;
    const AjusteDeItem& ajuste = item.Ajuste;
    QByteArray ajusteDoItem;
    if (ajuste.ValorDescontoAcrescimo > Currency()) {
        const bool desconto = ajuste.DescontoAcrescimo == Variacao::Desconto;
        if (ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual)
            ajusteDoItem =
                QByteArray(12, '0') + CampoNumerico(ajuste.ValorDescontoAcrescimo, 4, 2) + (desconto ? "1" : "3");
        else
            ajusteDoItem = CampoNumerico(ajuste.ValorDescontoAcrescimo, 12, 3) + "0000" + (desconto ? "0" : "2");
    }
    const QString descricao =
        QString::number(numItem_).rightJustified(3, '0', true) + " " + item.Descricao.left(caracteresDaDescricao);
    EnviaComando("14" + Texto(item.Codigo, 13) + Texto(descricao, 30) + CampoNumerico(item.ValorUnitario, 9, 3) +
                     CampoNumerico(item.Qtd, 7, 3) + CampoNumerico(item.ValorUnitario * item.Qtd, 12, 3) +
                     item.Aliquota.toLatin1() + "0",
                 timeOutDoItem);
    ++numItem_;
    emVenda_ = true;
    if (!ajusteDoItem.isEmpty())
        EnviaComando("18" + ajusteDoItem);
}

void TVEVaECFYanco::CancelaItemVendido(int numItem)
{
    EnviaComando("35" + CampoNumerico(numItem, 3) + QByteArray(20, ' '));
}

void TVEVaECFYanco::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray&)
{
    if (emPagamento_)
        return;
    if (descontoAcrescimo != Currency())
        EnviaComando("1B" + CampoNumerico(Abs(descontoAcrescimo), 13, 3) + "0000" +
                     (descontoAcrescimo < Currency() ? "0" : "2"));
    emPagamento_ = true;
    AtualizaTotalPago({});
}

void TVEVaECFYanco::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray&, bool, int)
{
    EnviaComando("15" + Montador().Texto(codFormaPagto.toLatin1(), 2).Bytes() + CampoNumerico(valor, 13, 3),
                 timeOutDoPagamento);
    AtualizaTotalPago(valor);
    emPagamento_ = true;
}

void TVEVaECFYanco::FechaCupom(const QByteArray& observacao, int)
{
    QByteArray texto = observacao;
    texto.replace('\n', QByteArray());
    EnviaComando("1600" + Montador().Texto(texto, bytesDaObservacao).Bytes(), timeOutDoDocumento);
    emVenda_ = emPagamento_ = false;
    AtualizaTotalPago({});
    Tentar([this] { device_->Limpar(); });
}

void TVEVaECFYanco::CancelaCupom(int)
{
    EnviaComando(Resposta(Status()).Byte(11) == '1' ? "1D" : "1E", timeOutDoDocumento);
    emVenda_ = Estado() == estVenda;
    emPagamento_ = Subtotal() > Currency();
    if (!emPagamento_)
        AtualizaTotalPago({});
}

void TVEVaECFYanco::LeituraX()
{
    if (Resposta(Status()).Byte(3) == '3')
        EnviaComando("241" + OP(), timeOutDoDocumento);
    else
        EnviaComando("121", timeOutDoDocumento);
}

void TVEVaECFYanco::ReducaoZ(const QDateTime&)
{
    EnviaComando("221" + OP(), timeOutDoDocumento);
    Esquecer(Dado::NumCRZ);
}

void TVEVaECFYanco::AbreGaveta()
{
    EnviaComando("26");
    Pausar(pausaDaGaveta);
}

void TVEVaECFYanco::MudaHorarioVerao()
{
    EnviaComando(HorarioVerao() ? "080" : "081");
}

void TVEVaECFYanco::MudaHorarioVerao(bool horarioVerao)
{
    if (horarioVerao != HorarioVerao())
        MudaHorarioVerao();
}

void TVEVaECFYanco::IdentificaOperador(const QString& nome)
{
    EnviaComando("11" + Texto(nome, bytesDoOperador));
}

void TVEVaECFYanco::AbreRelatorioGerencial(int)
{
    if (Resposta(Status()).Byte(3) == '3')
        EnviaComando("240" + QByteArray(13, ' '), timeOutDoDocumento);
    else
        EnviaComando("120", timeOutDoDocumento);
}

void TVEVaECFYanco::ImprimirLinhas(const QByteArray& comando, const QByteArray& texto)
{
    for (const QByteArray& linha : QuebrarBytes(texto.isEmpty() ? QByteArray(" ") : texto, colunasDaLinha))
        EnviaComando(comando + linha.leftJustified(colunasDaLinha, ' ', true));
}

void TVEVaECFYanco::LinhaRelatorioGerencial(const QByteArray& linha, int)
{
    ImprimirLinhas("2A0", linha);
}

void TVEVaECFYanco::AbreCupomVinculado(const QString&, const QString& codFormaPagto, const QString&, Currency)
{
    if (!AchaFPGIndice(codFormaPagto))
        throw EVEVaECFErro("Forma de Pagamento: " + codFormaPagto + " não foi cadastrada.");
    EnviaComando("132", timeOutDoDocumento);
}

void TVEVaECFYanco::LinhaCupomVinculado(const QByteArray& linha)
{
    ImprimirLinhas("2B0", linha);
}

void TVEVaECFYanco::FechaRelatorio()
{
    if (Resposta(Status()).Byte(11) == '2')
        EnviaComando("2C", timeOutDoDocumento);
    else
        EnviaComando("1600" + QByteArray(bytesDaObservacao, ' '), timeOutDoDocumento);
}

void TVEVaECFYanco::LeituraMemoriaFiscal(const Intervalo& intervalo, bool)
{
    if (const Periodo* periodo = std::get_if<Periodo>(&intervalo)) {
        EnviaComando("28" + Montador().Data(periodo->Inicial, u"ddmmyy").Bytes() +
                         Montador().Data(periodo->Final, u"ddmmyy").Bytes() + "00000000" + "0",
                     int(periodo->Inicial.daysTo(periodo->Final)) + 10);
        return;
    }
    const Faixa& faixa = std::get<Faixa>(intervalo);
    EnviaComando("28000000000000" + CampoNumerico(faixa.Inicial, 4) + CampoNumerico(faixa.Final, 4) + "1",
                 faixa.Final - faixa.Inicial + 10);
}

QStringList TVEVaECFYanco::LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool)
{
    int timeOut = TimeOut();
    if (const Faixa* faixa = std::get_if<Faixa>(&intervalo))
        timeOut += (faixa->Final - faixa->Inicial) / 5;
    return QString::fromLatin1(EnviaComando("2F", timeOut)).split('\n');
}

} // namespace velvora::ecf
