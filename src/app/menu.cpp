/*
 * Holds the menu tree and the shortcut table as fixed data and answers questions about an entry
 * from its path in the tree. ItensComPermissao joins the two into one tree, built once and kept
 * for the whole run. Caminho finds an entry in it, and the path it gives serves to tell commands
 * from submenus, to list the permission rows and to find the caption. PermiteAlguma puts these
 * together: it checks the rows of each entry it is given and tells the user when none passes.
 * Entries are matched by name, never by caption.
 */
#include "app/menu.h"

#include "shell/contexto.h"
#include "shell/permissoes.h"

namespace velvora::app {
namespace {

// Each row has a button, a key or both: "Funcionários" has no key, "Agenda" and "Entradas" have no
// button. No key occurs twice. The first field must repeat the menu's name exactly, case included,
// since a name that the menu lacks is taken as an entry of its own, outside every submenu.
constexpr Atalho atalhos[] = {
    {"CadastrodeClientes1", "Clientes", "resource-group", "F2", "Cadastro de Clientes de dados adcionais"},
    {"CadastrodeFuncionarios1", "Funcionários", "tag-people"},
    {"CadastrodeProdutos2", "Produtos", "view-barcode", "F3", "Cadastro de Produtos e composição"},
    {"actAjustePreco", "Ajuste de Preço", "tag-edit"},
    {"CadastrodeUsuarios1", "Usuarios", "object-locked"},
    {"ContasaReceber1", "Contas a Receber", "edit-download", "F6", "Lançamentos de contas a receber e Quitação"},
    {"ContasaPagar1", "Contas a Pagar", "cloud-upload", "F7", "Lançamentos de contas a pagar e Quitação"},
    {"PedidoseOramentos1", "Pedidos", "amarok_cart_view", "F4", "Lançamento de pedidos e orçamentos"},
    {"MovimentodeCaixa1", "Caixa", "view-financial-account-cash", "F8", "Movimentação de caixa diário"},
    {"Sair1", "Sair", "system-shutdown", "F10", "Encerrar o uso do aplicativo"},
    {"AgendadeCompromisso1", "Agenda", nullptr, "F5", "Agenda de Compromissos"},
    {"ActEntradas", "Entradas", nullptr, "F9", "Lançamento de compras de mercadorias"},
};

// From the menu bar down to the item; empty when the menu does not hold it.
std::vector<const ItemDeMenu*> Caminho(const std::vector<ItemDeMenu>& itens, const QString& nome)
{
    // The pointers given back point into the list passed in, so that list must outlive them and
    // must not change meanwhile. The callers here that keep the path pass the static list of
    // ItensComPermissao.
    for (const ItemDeMenu& item : itens) {
        // Searches depth first: an item's sub-items are looked through before its own name is
        // compared.
        std::vector<const ItemDeMenu*> caminho = Caminho(item.subitens, nome);
        if (item.nome == nome || !caminho.empty()) {
            // Each level puts itself in front as the recursion returns, which gives the order from
            // the top down. "CadastrodeTanque1" is found first, then "PostodeCombustivel1" and
            // "Cadastro1" go before it.
            caminho.insert(caminho.begin(), &item);
            return caminho;
        }
    }
    // Reached only when no item at this level or below it matches, so an empty path always means
    // not found.
    return {};
}

} // namespace

// Built on the first call and kept, so references to it and to its items stay valid. Names must be
// unique over the whole tree, because a search stops at the first match; captions may repeat, as
// "Cadastro de Produtos" does for a submenu and the item in it.
const std::vector<ItemDeMenu>& MenuPrincipal()
{
    // clang-format off
    static const std::vector<ItemDeMenu> menu{
        {"Cadastro1", "Cadastro", {
            {"CadastrodeClientes1", "Cadastro de Clientes"},
            {"CadastrodeProdutos1", "Cadastro de Produtos", {
                {"CadastrodeProdutos2", "Cadastro de Produtos"},
                {"GruposeSubGrupos1", "Grupos e SubGrupos"},
                {"AtualizarTabeladePreos71", "Atualizar Tabela de Preços"},
                {"FechamentodeEstoque1", "Fechamento de Estoque"},
                {"GravaFechamentoInicial1", "Grava Fechamento Inicial"},
                {"CadastrodeComposies1", "Produto Composto"},
            }},
            {"CadastrodeFuncionarios1", "Cadastro de Funcionarios"},
            {"CadastrodeContabilidade1", "Cadastro de Contabilidade"},
            {"CadastrodePontosdeVenda1", "Cadastro de Pontos de Venda"},
            {"CentrodeCusto1", "Centro de Custo"},
            {"PlanosdeContas1", "Planos de Contas"},
            {"CadastrodeFornecedores1", "Cadastro de Fornecedores"},
            {"PostodeCombustivel1", "Posto de Combustivel", {
                {"CadastrodeTanque1", "Cadastro de Tanque"},
                {"CadastrodeBomba1", "Cadastro de Bomba"},
                {"CadastrodeCombustivel1", "Cadastro de Combustivel"},
                {"OpesdePosto1", "Opções de Posto"},
            }},
            {"Cadastrodebancos1", "Cadastro de bancos"},
        }},
        {"Movimentao1", "Movimentação", {
            {"Cadastro2", "Cadastro", {
                {"CadastrarClassificaodeSada1", "Cadastrar Classificação"},
                {"CadastrarFormasdePagamento1", "Cadastrar Formas de Pagamento"},
            }},
            {"PedidoseOramentos1", "Pedidos e Orçamentos"},
            {"CompradeMercadorias1", "Compra de Mercadorias"},
            {"EmissoSrieD11", "Emissão Série D1"},
            {"Acompanhamentodevendas1", "Acompanhamento de vendas"},
        }},
        {"Servios1", "Serviços", {
            {"OrdemdeServio1", "Ordem de Serviço"},
        }},
        {"Financeira1", "Financeira", {
            {"ContasaPagar1", "Contas a Pagar"},
            {"ContasaReceber1", "Contas a Receber"},
            {"MovimentodeCaixa1", "Movimento de Caixa"},
            {"ControledeCheques1", "Controle de Cheques"},
            {"Emissodeboletos1", "Emissão de boletos"},
        }},
        {"Relatrios1", "Relatórios", {
            {"RelatoriosemGeral1", "Relatorios em Geral"},
            {"RelatoriodeVendaseComisses1", "Relatorio de Vendas e Comissões"},
            {"Etiquetasdepostagem1", "Etiquetas de postagem"},
            {"Produtos1", "Produtos", {
                {"GirodeProdutos1", "Giro de Produtos"},
                {"ListadeCompras1", "Lista de Compras"},
                {"N1", "-"},
                {"LivrodemovimentaodecombustvelLMC2", "Livro de movimentação de combustível - LMC"},
            }},
            {"Financeiro1", "Financeiro", {
                {"Contaapagarereceber1", "Conta a pagar e receber"},
                {"MovimentaodeCaixaDirio1", "Movimentação de Caixa Diário"},
                {"ResultadoFinanceirodoPerodo1", "Resultado Financeiro do Período"},
            }},
            {"MovimentodeMercadorias1", "Movimento de Mercadorias", {
                {"CurvaABC1", "Curva ABC"},
                {"Movimentodeestoque1", "Movimento de estoque"},
                {"RegistrodeEntrada1", "Registro de Entrada"},
                {"RegistrodeSada1", "Registro de Saída"},
                {"LivrodemovimentaodecombustvelLMC1", "Livro de movimentação de combustível (LMC)"},
            }},
            {"Quillet1", "Quillet"},
        }},
        {"Utilitarios1", "Utilitarios", {
            {"Geral1", "Geral", {
                {"Configurao1", "Configuração"},
                {"AgendadeCompromisso1", "Agenda de Compromisso"},
                {"Usurios1", "Usuários", {
                    {"CadastrodeUsuarios1", "Cadastro de Usuarios"},
                    {"rocadeUsuarios1", "Troca de Usuarios"},
                }},
            }},
            {"GeradorSPEDFiscaleConstrinuies1", "Gerador SPED Fiscal e Constribuições"},
            {"CadastrodeReduesZ1", "Cadastro de Reduções Z"},
            {"Sintegra1", "Sintegra"},
            {"SEF21", "SEF2"},
            {"ImportardadosV151", "Importar dados R15"},
        }},
        {"SobreoAplicativo1", "Sobre o Aplicativo"},
        {"Sair1", "Sair"},
    };
    // clang-format on
    return menu;
}

std::span<const Atalho> Atalhos()
{
    // The table has static storage, so the span never dangles.
    return atalhos;
}

const std::vector<ItemDeMenu>& ItensComPermissao()
{
    static const std::vector<ItemDeMenu> itens = [] {
        // Works on a copy, so that MenuPrincipal goes on showing only what belongs in the menu
        // bar.
        std::vector<ItemDeMenu> todos = MenuPrincipal();
        // Adds "actAjustePreco" and "ActEntradas", the two rows whose names the menu does not
        // hold. They go in at the top level without sub-items, so their path is one step long and
        // no other row governs them. The search runs over the growing list, so a name repeated in
        // the table would still be added once.
        for (const Atalho& atalho : atalhos) {
            if (Caminho(todos, atalho.item).empty())
                todos.push_back({atalho.item, atalho.legenda});
        }
        return todos;
    }();
    return itens;
}

bool EhComando(const QString& item)
{
    const auto caminho = Caminho(ItensComPermissao(), item);
    // The last step of the path is the entry itself. "CadastrodeProdutos1" holds sub-items and is
    // no command, while "CadastrodeProdutos2" inside it is one. An unknown name is none either.
    return !caminho.empty() && caminho.back()->subitens.empty();
}

QStringList PermissoesExigidas(const QString& item)
{
    // Nobody may be locked in.
    if (item == "rocadeUsuarios1" || item == "Sair1")
        return {};
    // For "CadastrodeProdutos2" this collects "Cadastro1", "CadastrodeProdutos1" and
    // "CadastrodeProdutos2", so denying a submenu denies whatever it holds.
    QStringList nomes;
    for (const ItemDeMenu* nivel : Caminho(ItensComPermissao(), item))
        nomes << nivel->nome;
    // A name that no item records has no row, and so is refused.
    return nomes.isEmpty() ? QStringList{item} : nomes;
}

QString LegendaDe(const QString& item)
{
    // The menu's caption wins over the button's, because the table adds only names that the menu
    // lacks: "PedidoseOramentos1" gives "Pedidos e Orçamentos" and not "Pedidos".
    const auto caminho = Caminho(ItensComPermissao(), item);
    return caminho.empty() ? item : caminho.back()->legenda;
}

bool PermiteAlguma(Contexto& ctx, const QStringList& entradas)
{
    // The profile is read from the context at each check, so a change of user counts from the next
    // call on.
    const auto concedida = [&ctx](const QString& nome) { return PermissaoConcedida(ctx, ctx.IdPerfilAtual, nome); };
    for (const QString& entrada : entradas) {
        // One entry suffices, but all of its rows must allow it. An entry that requires no rows
        // passes at once, as all_of holds for an empty list; this is what keeps "Sair1" open to
        // everyone.
        if (std::ranges::all_of(PermissoesExigidas(entrada), concedida))
            return true;
    }
    // An empty list of entries also ends here and is refused. Of several entries only the first is
    // named. As a refusal shows a message, this suits the moment of choosing, not a silent query.
    ctx.prompts.Avisar(MensagemSemPermissao(entradas.isEmpty() ? QString() : LegendaDe(entradas.front())));
    return false;
}

} // namespace velvora::app
