// The documents that print: the fiscal coupon, the non-fiscal document, the linked voucher and the management report,
// and the X and Z readings.
#include "ecf/drivers/mecaf/mecaf.h"

#include "ecf/kit/montador.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

/// The shortest time-out of each command, in seconds.
constexpr int prazoDaAbertura = 8, prazoDoItem = 2, prazoDoPagamento = 5, prazoDoCancelamento = 18;
constexpr int prazoDoNaoFiscal = 10, prazoDoFechamento = 12, prazoDaLeitura = 40;
constexpr int larguraDoDocumento = 28;
constexpr int maximoDaDescricao = 190, descricaoCurta = 20, linhaDaDescricao = 38;
constexpr int maximoDeLinhasDaObservacao = 8;
/// A Z whose cancellation is refused so has no item to cancel; one of a cent makes it cancellable.
const QString semItemParaCancelar = "51";

QByteArray Centavos(Currency valor, int largura = 15)
{
    return Montador().Numero(valor, largura, 2).Bytes();
}

bool TemMaisDeDuasCasas(double valor)
{
    constexpr int casasDaComparacao = 6;
    return Escalar(valor, casasDaComparacao) % 10'000 != 0;
}

} // namespace

QByteArray TVEVaECFMecaf::Texto(const QString& texto)
{
    return ImprimivelMecaf(CodificarPaginaDeCodigoECF(texto));
}

void TVEVaECFMecaf::AbreCupom()
{
    RearmarAvisoDePoucoPapel();
    const QString documento = Consumidor.Documento().trimmed();
    const bool comDocumento = !VersaoNova() && !documento.isEmpty();
    EnviaComando("10" + (comDocumento ? Montador().Texto(Texto(documento), larguraDoDocumento).Bytes() : QByteArray()),
                 prazoDaAbertura);
    Consumidor.SetEnviado(comDocumento && Consumidor.Nome().trimmed().isEmpty() &&
                          Consumidor.Endereco().trimmed().isEmpty());
}

void TVEVaECFMecaf::VendeItem(const ItemDeVenda& item)
{
    if (item.Qtd > 9999)
        throw EVEVaECFCMDInvalido("Quantidade deve ser inferior a 9999.");
    const AjusteDeItem& ajuste = item.Ajuste;
    if (ajuste.ValorDescontoAcrescimo > Currency() && ajuste.DescontoAcrescimo == Variacao::Acrescimo)
        throw EVEVaECFCMDInvalido("ECF " + ModeloStr() + " não permite Acréscimo por Item");

    QByteArray descricao = Texto(item.Descricao).trimmed().left(maximoDaDescricao);
    const qsizetype tamanho = descricao.size();
    int linhas = 0;
    if (tamanho <= descricaoCurta || !DescricaoGrande)
        descricao = descricao.leftJustified(descricaoCurta, ' ', true);
    else {
        linhas = int((tamanho + linhaDaDescricao - 1) / linhaDaDescricao);
        descricao = descricao.leftJustified(linhas * linhaDaDescricao);
    }

    const bool recente = VersaoNova();
    const bool tresCasas = !recente && TemMaisDeDuasCasas(item.ValorUnitario);
    const char* marca = recente ? (DescricaoGrande ? "" : "-") : (tresCasas ? "H" : "G");
    Montador comando;
    comando.Literal("11").Literal(marca);
    comando.Numero(Decimal(item.Qtd), recente ? 6 : 7, 3).Numero(Decimal(item.ValorUnitario), 11, tresCasas ? 3 : 2);
    comando.Literal(item.Aliquota.toLatin1());
    if (ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual)
        comando.Literal("%").Numero(ajuste.ValorDescontoAcrescimo, 4, 2);
    else
        comando.Literal("&").Numero(ajuste.ValorDescontoAcrescimo, 15, 2);
    comando.Texto(Texto(item.Unidade), 2).Texto(Texto(item.Codigo), 13);
    comando.Literal(QByteArray::number(linhas)).Literal(descricao);
    EnviaComando(comando.Bytes(), prazoDoItem);
}

void TVEVaECFMecaf::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray&)
{
    EnviaComando(QByteArray("06") + (descontoAcrescimo > Currency() ? "@" : "") + "&" +
                     Centavos(descontoAcrescimo < Currency() ? -descontoAcrescimo : descontoAcrescimo),
                 prazoDoItem);
    vinculado_ = false;
}

void TVEVaECFMecaf::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                                    bool imprimeVinculado, int)
{
    if (imprimeVinculado && vinculado_)
        throw EVEVaECFErro("Já existe Forma de Pagamento com \ncomprovante NAO fiscal vinculado pendente. "
                           "\nImpressora: " +
                           ModeloStr() + " aceita apenas um \nComprovante não Fiscal Viculado por Cupom.");
    QByteArray obs = VersaoNova() ? QByteArray() : ImprimivelMecaf(observacao);
    QByteArray linhas;
    if (obs.size() >= 42) {
        obs = obs.leftJustified(80, ' ', true);
        linhas = "4";
    } else if (obs.size() >= 2) {
        obs = obs.leftJustified(40);
        linhas = "2";
    }
    const QByteArray pagamento = "07" + codFormaPagto.toLatin1() + Centavos(valor) + linhas + obs;
    EnviaComando(pagamento, prazoDoPagamento);
    // Only an accepted payment holds its voucher: a refused one may be tried again with it.
    vinculado_ = vinculado_ || imprimeVinculado;

    if (LerTotal(Totalizador::TotalPago) > LerTotal(Totalizador::Subtotal)) {
        const TVEVaECFFormaPagamento* dinheiro = AchaFPGDescricao("Dinheiro", false, false, true);
        EnviaComando("07" + (dinheiro ? dinheiro->Indice.toLatin1() : QByteArray("00")) + Centavos({}),
                     prazoDoPagamento);
    }
}

void TVEVaECFMecaf::FechaCupom(const QByteArray& observacao, int)
{
    QByteArray texto;
    const QByteArrayList linhas = QuebrarBytes(ImprimivelMecaf(observacao), Colunas());
    for (const QByteArray& linha : linhas.isEmpty() ? QByteArrayList{{}} : linhas.mid(0, maximoDeLinhasDaObservacao))
        texto += linha.leftJustified(Colunas(), ' ', true) + '\n';
    EnviaComando("08S" + Montador().Numero(texto.size(), 3).Bytes() + texto, int(texto.count('\n')) + 7);
    vinculado_ = false;
}

void TVEVaECFMecaf::CancelaCupom(int)
{
    try {
        EnviaComando("14", prazoDoCancelamento);
    } catch (const EVEVaECFErro& erro) {
        if (erro.Codigo() != semItemParaCancelar)
            throw;
        VendeItem({.Codigo = "00000",
                   .Descricao = "CUPOM SERA CANCELADO",
                   .Aliquota = "N00",
                   .Qtd = 1,
                   .ValorUnitario = 0.01,
                   .Ajuste = {.TipoDescontoAcrescimo = TipoDeAjuste::Percentual}});
        EnviaComando("14", prazoDoCancelamento);
    }
    vinculado_ = false;
    FechaRelatorio();
}

void TVEVaECFMecaf::CancelaItemVendido(int numItem)
{
    EnviaComando("12" + Montador().Numero(numItem, 3).Bytes());
}

void TVEVaECFMecaf::AbreNaoFiscal(const QString&, const QString&, const QString&)
{
    EnviaComando("22", prazoDoNaoFiscal);
}

void TVEVaECFMecaf::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs)
{
    EnviaComando("23" + codCNF.toLatin1() + Centavos(valor) + "&" + Centavos({}), prazoDoPagamento);
    if (!obs.trimmed().isEmpty())
        LinhaRelatorioGerencial(obs.left(2 * Colunas()), 0);
}

void TVEVaECFMecaf::FechaNaoFiscal(const QByteArray&, int)
{
    EnviaComando("21", prazoDoFechamento);
}

void TVEVaECFMecaf::CancelaNaoFiscal()
{
    EnviaComando("25", prazoDoNaoFiscal);
}

void TVEVaECFMecaf::AbreRelatorioGerencial(int)
{
    EnviaComando("151", prazoDaLeitura);
}

void TVEVaECFMecaf::LinhaRelatorioGerencial(const QByteArray& linha, int)
{
    ImprimirLinhaALinha(ImprimivelMecaf(linha), "260");
}

void TVEVaECFMecaf::AbreCupomVinculado(const QString&, const QString&, const QString&, Currency)
{
    EnviaComando("20", prazoDaAbertura);
}

void TVEVaECFMecaf::FechaRelatorio()
{
    if (RelatorioAberto())
        EnviaComando("21", prazoDoFechamento);
}

void TVEVaECFMecaf::LeituraX()
{
    EnviaComando("150", prazoDaLeitura);
}

void TVEVaECFMecaf::ReducaoZ(const QDateTime&)
{
    EnviaComando("160", prazoDaLeitura);
}

} // namespace velvora::ecf
