/*
 * Carries out a workstation's commands on the real commercial services, with choices drawn from a
 * seeded generator. Executa finds the action by name, and each action returns the id it worked on,
 * the number typed, or 0 where no single record stands for the result. Some actions come in pairs
 * that share state: MostraConta loads the account that QuitaMostrada settles, and DigitaNumero
 * begins the order that GravaPedido saves.
 */
#include "system/estacao/balcao.h"

#include "commercial/cadastros/empresas.h"
#include "commercial/financeiro/caixa.h"
#include "commercial/financeiro/cobranca/cobranca_bancaria.h"
#include "commercial/financeiro/cobranca/cobrancas.h"
#include "commercial/financeiro/contas.h"
#include "sample_db/loja.h"
#include "sped/icms_ipi/sped_fiscal.h"

namespace velvora::test {
namespace {

constexpr int empresa = 1, banco = 1, cliente = 1;
constexpr int produtosDaLoja = 6;

} // namespace

Balcao::Balcao(const QString& pasta, unsigned semente) : sorteio_(semente), instalacao_(pasta)
{
    ctx_.IdEmpresaAtual = empresa;
    dados_.empresas->Dados_Empresa(empresa);
    dados_.empresas->CarregaDadosEmpresa();
}

// The meaning of numero depends on the action: an id, where 0 often asks for a draw, the order
// number to type, or the number of parts for "quita-mostrada". An unknown action throws
// std::out_of_range from at().
int Balcao::Executa(const QString& acao, int numero)
{
    static const std::map<QString, int (Balcao::*)(int)> acoes{
        {"abre-caixa", &Balcao::AbreCaixa},
        {"lanca", &Balcao::Lanca},
        {"finaliza", &Balcao::Finaliza},
        {"vende", &Balcao::Vende},
        {"reabre", &Balcao::Reabre},
        {"compra", &Balcao::Compra},
        {"digita-numero", &Balcao::DigitaNumero},
        {"grava-pedido", &Balcao::GravaPedido},
        {"altera-preco", &Balcao::AlteraPreco},
        {"mostra-conta", &Balcao::MostraConta},
        {"quita-mostrada", &Balcao::QuitaMostrada},
        {"quita", &Balcao::Quita},
        {"quita-metade", &Balcao::QuitaMetade},
        {"estorna", &Balcao::Estorna},
        {"cobra", &Balcao::Cobra},
        {"remete", &Balcao::Remete},
        {"escritura", &Balcao::Escritura},
    };
    return (this->*acoes.at(acao))(numero);
}

// A given id is returned unchecked. For 0 it draws from the first three rows, so with "order by id
// desc" and ids up to 9 the choice is 9, 8 or 7. Stations working at once therefore often meet on
// the same record. No rows gives 0.
int Balcao::Escolhe(int id, const QString& tabelaEFiltro)
{
    if (id != 0)
        return id;
    std::vector<int> ids;
    for (const Row& linha : ctx_.db.Select("select first 3 id from " + tabelaEFiltro))
        ids.push_back(linha["ID"].Int());
    return ids.empty() ? 0 : ids[Sorteia(ids.size())];
}

int Balcao::AbreCaixa(int)
{
    Caixa& caixa = *dados_.caixa;
    caixa.Dados_Caixa(relogio_.DataAtual());
    caixa.CdsCaixa.Append({{"IDFUNC", amostra::gerente}});
    caixa.GravaAbertura();
    return caixa.CdsCaixa["ID"].Int();
}

// The lines come in any order, and a product may repeat.
int Balcao::Lanca(int)
{
    // Two to four lines, each of one to five units.
    std::vector<NovoItem> itens(2 + Sorteia(3));
    for (NovoItem& item : itens)
        item = {.produto = 1 + Sorteia(produtosDaLoja), .quantidade = 1.0 + Sorteia(5)};
    // One order in four is paid at once; the others make instalments.
    const int forma = Sorteia(4) == 0 ? amostra::aVista : amostra::emTresVezes;
    return LancaPedido(*dados_.pedidos, itens, {{"ID_FORMAPAG", forma}});
}

int Balcao::Finaliza(int id)
{
    // Opened by id, so the order may have been entered by another workstation.
    dados_.pedidos->Abrir(id);
    dados_.pedidos->Finalizar();
    return id;
}

int Balcao::Vende(int)
{
    return Finaliza(Lanca(0));
}

int Balcao::Reabre(int id)
{
    dados_.pedidos->Abrir(Escolhe(id, "pedido where confirmada = 'S' order by id desc"));
    dados_.pedidos->Reabrir();
    return dados_.pedidos->Id();
}

int Balcao::Compra(int)
{
    const int id = LancaCompra(*dados_.compras, 1 + Sorteia(produtosDaLoja), 1 + Sorteia(20));
    dados_.compras->Finalizar();
    return id;
}

// Leaves the order unsaved, so that another station can act before "grava-pedido". Sequential
// numbering stays off for the later actions of this Balcao.
int Balcao::DigitaNumero(int numero)
{
    ctx_.config.NumPedidoSequencial = false;
    prompts_.textos = {QString::number(numero)};
    dados_.pedidos->Incluir();
    dados_.pedidos->DefineCliente(cliente);
    return numero;
}

int Balcao::GravaPedido(int)
{
    dados_.pedidos->GravaCabecalhoPedido();
    return dados_.pedidos->Id();
}

int Balcao::AlteraPreco(int id)
{
    const int produto = Escolhe(id, "produtos order by id");
    // The new price is a whole number from 30 to 39.
    AtualizaPrecoCompraVenda(ctx_, produto, TipoDePreco::Venda, 30 + Sorteia(10));
    return produto;
}

int Balcao::MostraConta(int id)
{
    const int conta = Escolhe(id, "contas where status = 0 order by id desc");
    dados_.contas->Dados_Contas(conta);
    return conta;
}

// Works on the record that MostraConta left current, without reading it again, so another station
// may have changed the account in between. With 80 due, partes 1 pays 80 and partes 2 pays 40;
// partes must not be 0.
int Balcao::QuitaMostrada(int partes)
{
    Contas& contas = *dados_.contas;
    contas.Quita(Currency(ValorDevido(contas.CdsContas.Current()).ToDouble() / partes));
    return contas.CdsContas["ID"].Int();
}

int Balcao::Quita(int id)
{
    MostraConta(id);
    return QuitaMostrada(1);
}

int Balcao::QuitaMetade(int id)
{
    MostraConta(id);
    return QuitaMostrada(2);
}

int Balcao::Estorna(int id)
{
    const int conta = Escolhe(id, "contas where status = 1 order by id desc");
    dados_.contas->RemoveQuitacao(conta);
    return conta;
}

int Balcao::Cobra(int)
{
    // The three instalments must match Feitos::parcelasPorSerie, which counts each "cobra" as that
    // many charges.
    const SerieDeCobrancas serie{.idCliente = cliente, .documento = "CONTRATO", .valorDaParcela = 80, .parcelas = 3};
    GeraParcelas(ctx_, *dados_.contas, serie, banco, CobrancaBancaria(ctx_, banco).DigitosDoNossoNumero());
    return 0;
}

int Balcao::Remete(int)
{
    const QDate hoje = relogio_.DataAtual();
    std::vector<Row> cobrancas;
    for (const Row& conta : ctx_.db.Select(FiltroDeCobrancas{.periodo = {hoje, hoje}}.Consulta())) {
        // Accounts without a bank number are left out of the remittance.
        if (!conta["NOSSO_NUMERO"].IsBlank())
            cobrancas.push_back(conta);
    }
    CobrancaBancaria(ctx_, banco).GeraRemessa(cobrancas);
    return 0;
}

// In passes, as a long month is written.
int Balcao::Escritura(int)
{
    using namespace sped::icms_ipi;
    // A pass is written after notes 20, 40 and so on. As 400 is a multiple of 20, the last of the
    // twenty passes falls on the last note.
    constexpr int notas = 400, notasPorPassada = 20;

    TVEVaSPEDFiscal efd(relogio_);
    efd.SetArquivo(instalacao_.Caminho("sped.txt"));
    efd.SetDT_INI({2024, 2, 1});
    efd.SetDT_FIN({2024, 2, 29});
    efd.IniciaGeracao();
    efd.Bloco_C.New<TRegistroC001>().IND_MOV = sped::TVEVaIndMov::imComDados;
    for (int nota = 1; nota <= notas; ++nota) {
        efd.Bloco_C.New<TRegistroC100>().NUM_DOC = QString::number(nota);
        efd.Bloco_C.New<TRegistroC170>();
        if (nota % notasPorPassada == 0)
            efd.WriteBloco_C(false);
    }
    efd.SaveFileTXT();
    return 0;
}

} // namespace velvora::test
