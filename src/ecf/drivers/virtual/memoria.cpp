#include "ecf/drivers/virtual/memoria.h"

#include "base/texto.h"
#include "ecf/erros.h"

#include <map>

namespace velvora::ecf {
namespace {

constexpr const char* indicesNaoTributados[] = {"F1", "I1", "N1", "FS1", "IS1", "NS1"};

TVEVaECFAliquotas SoNaoTributados()
{
    TVEVaECFAliquotas aliquotas;
    for (int posicao = F1; posicao <= NS1; ++posicao)
        aliquotas.Add({indicesNaoTributados[posicao], 0, posicao < FS1 ? Tributo::ICMS : Tributo::ISSQN});
    return aliquotas;
}

/// Positions come from a file that people can edit.
Currency& TotalNaPosicao(auto& tabela, int posicao)
{
    if (posicao < 0 || posicao >= std::ssize(tabela))
        throw EVEVaECFErro("A memória do ECF Virtual não tem o totalizador " + ZerosEsquerda(posicao + 1, 2));
    return tabela[posicao].Total;
}

void SomarAteZero(Currency& total, Currency valor)
{
    total = std::max(total + valor, Currency());
}

void ZerarTotais(auto& tabela)
{
    for (auto& entrada : tabela)
        entrada.Total = 0;
}

} // namespace

void MemoriaDoEmulador::IniciarTabelas()
{
    Aliquotas = SoNaoTributados();
    FormasPagamento = {{"01", "DINHEIRO"}};
    ComprovantesNaoFiscais = {{"01", "SANGRIA"}, {"02", "SUPRIMENTO"}};
    RelatoriosGerenciais = {{"01", "DIVERSOS"}};
}

bool MemoriaDoEmulador::TemNaoTributados() const
{
    const auto noLugar = [this](int posicao) { return Aliquotas[posicao].Indice == indicesNaoTributados[posicao]; };
    return Aliquotas.size() > NS1 && noLugar(FS1) && noLugar(IS1) && noLugar(NS1);
}

void MemoriaDoEmulador::RepararAliquotas()
{
    const TVEVaECFAliquotas antigas = std::exchange(Aliquotas, SoNaoTributados());
    for (int posicao = 0; posicao < std::ssize(antigas); ++posicao) {
        if (posicao < FS1) {
            Aliquotas[posicao].Total = antigas[posicao].Total;
            continue;
        }
        TVEVaECFAliquota& movida = Aliquotas.Add(antigas[posicao]);
        movida.Indice = ZerosEsquerda(movida.Sequencia, 2);
    }
}

Currency MemoriaDoEmulador::TotalDe(NaoTributado totalizador) const
{
    return totalizador < std::ssize(Aliquotas) ? Aliquotas[totalizador].Total : Currency();
}

void MemoriaDoEmulador::AbreDia(const QDateTime& agora)
{
    Dia = agora;
    COOInicial = NumCOO;
}

void MemoriaDoEmulador::ZerarDia()
{
    Totais = {};
    ZerarTotais(Aliquotas);
    ZerarTotais(FormasPagamento);
    ZerarTotais(ComprovantesNaoFiscais);
}

void MemoriaDoEmulador::Faturar(Currency valor)
{
    GrandeTotal += valor;
    Totais.VendaBruta += valor;
}

void MemoriaDoEmulador::LancarAjuste(Currency valor)
{
    if (valor < 0) {
        Totais.TotalDescontos -= valor;
    } else {
        Totais.TotalAcrescimos += valor;
        Faturar(valor);
    }
}

/// Gives the discount that it took back: that much of the gross sales now counts as cancelled instead.
Currency MemoriaDoEmulador::EstornarAjuste(Currency valor)
{
    (valor < 0 ? Totais.TotalDescontos : Totais.TotalAcrescimos) -= Abs(valor);
    return std::max(-valor, Currency());
}

void MemoriaDoEmulador::SomarNaAliquota(int posicao, Currency valor)
{
    SomarAteZero(TotalNaPosicao(Aliquotas, posicao), valor);
}

const TVEVaECFVirtualClassItemCupom& MemoriaDoEmulador::VendeItem(const ItemDeVenda& item,
                                                                  const TVEVaECFAliquota& aliquota)
{
    const auto& vendido = Cupom.VendeItem(item, aliquota);
    Faturar(Cupom.TotalBruto(vendido));
    SomarNaAliquota(vendido.AliqPos, Cupom.TotalLiquido(vendido));
    return vendido;
}

void MemoriaDoEmulador::AjustarItem(int numItem, Currency valor)
{
    Cupom.DescAresItem(numItem, valor);
    LancarAjuste(valor);
    SomarNaAliquota(Cupom.ItemDeNumero(numItem).AliqPos, valor);
}

void MemoriaDoEmulador::CancelarItem(int numItem)
{
    const auto& item = Cupom.ItemDeNumero(numItem);
    const Currency liquido = Cupom.TotalLiquido(item);
    Totais.CuponsCanceladosEmAberto.Total += liquido + EstornarAjuste(item.DescAcres);
    SomarNaAliquota(item.AliqPos, -liquido);
    Cupom.CancelaItem(numItem);
}

void MemoriaDoEmulador::Subtotalizar(Currency descontoAcrescimo)
{
    Cupom.SetDescAcresSubtotal(descontoAcrescimo);
    LancarAjuste(descontoAcrescimo);
    for (const auto& vendido : Cupom.Aliquotas)
        SomarNaAliquota(vendido.AliqPos, vendido.Rateio);
}

TVEVaECFVirtualClassPagamentoCupom MemoriaDoEmulador::Pagar(int posFPG, Currency valor, const QString& observacao)
{
    const auto lancar = [this](int posicao, Currency pago, const QString& texto) {
        auto pagamento = Cupom.EfetuaPagamento(pago, texto, posicao);
        TotalNaPosicao(FormasPagamento, posicao) += pagamento.ValorPago;
        return pagamento;
    };
    auto pagamento = lancar(posFPG, valor, observacao);
    if (const Currency troco = Cupom.TotalPago() - Cupom.SubTotal(); troco > 0)
        lancar(0, -troco, "TROCO");
    return pagamento;
}

const TVEVaECFVirtualClassCNFCupom& MemoriaDoEmulador::RegistrarCNF(int posCNF, Currency valor,
                                                                    const QString& observacao)
{
    const auto& registro = Cupom.RegistraCNF(valor, observacao, posCNF);
    TotalNaPosicao(ComprovantesNaoFiscais, posCNF) += registro.Valor;
    return registro;
}

void MemoriaDoEmulador::CancelarCNF(int numItem)
{
    const auto registro = Cupom.CancelaCNF(numItem);
    Totais.CNFCancelados.Total += registro.Valor;
    TotalNaPosicao(ComprovantesNaoFiscais, registro.PosCNF) -= registro.Valor;
}

void MemoriaDoEmulador::EstornarPagamentos()
{
    // Net of the change first, or the floor at 0 would turn the change into money received.
    std::map<int, Currency> porForma;
    for (const auto& pagamento : Cupom.Pagamentos)
        porForma[pagamento.PosFPG] += pagamento.ValorPago;
    for (const auto& [posicao, liquido] : porForma)
        SomarAteZero(TotalNaPosicao(FormasPagamento, posicao), -liquido);
}

void MemoriaDoEmulador::CancelarDocumento(bool aberto)
{
    Currency cancelado = Cupom.SubTotal() + EstornarAjuste(Cupom.DescAcresSubtotal);
    for (const auto& vendido : Cupom.Aliquotas)
        SomarNaAliquota(vendido.AliqPos, -vendido.TotalLiquido());
    for (const auto& item : Cupom.Itens) {
        if (Cupom.Aliquotas.empty())
            SomarNaAliquota(item.AliqPos, -Cupom.TotalLiquido(item));
        cancelado += EstornarAjuste(item.DescAcres);
    }

    Cancelamentos& deCupons = aberto ? Totais.CuponsCanceladosEmAberto : Totais.CuponsCancelados;
    Cancelamentos& cancelamentos = Cupom.CNFs.empty() ? deCupons : Totais.CNFCancelados;
    ++cancelamentos.Quantidade;
    cancelamentos.Total += cancelado;

    EstornarPagamentos();
    for (const auto& registro : Cupom.CNFs)
        SomarAteZero(TotalNaPosicao(ComprovantesNaoFiscais, registro.PosCNF), -registro.Valor);
    Cupom.Clear();
}

} // namespace velvora::ecf
