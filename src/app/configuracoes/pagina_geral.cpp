#include "app/configuracoes/pagina_geral.h"

#include "base/texto.h"
#include "commercial/cadastros/cadastros.h"
#include "commercial/cadastros/dm_clientes.h"
#include "commercial/cadastros/empresas.h"
#include "commercial/dm_vidu_dad.h"
#include "shell/contexto.h"

namespace velvora {
namespace {

struct Marcacao {
    const char* legenda;
    const char* coluna;
    /// The rule holds unless the column says "N", so an empty one shows ticked.
    bool salvoSeNao = false;
};

constexpr Marcacao permissoes[]{
    {"Permitir Editar Nome do Cliente no Pedido", "PED_EDITAR_CLI"},
    {"Permitir cadastrar cheques na  venda", "CADASTRAR_CHEQUES"},
    {"Permite Estoque Negativo", "ESTOQUE_NEGATICO", true},
    {"Permitir lançar itens c/ preço venda menor que preço compra", "PERMITIRVALORNEGATIVO", true},
    {"Número de Pedido Sequencial", "NUMPED_SEQ"},
};

constexpr Marcacao opcoesDeProduto[]{
    {"Grade de produtos", "GRADE_PRODUTOS"},
    {"Seleção Múltipla de Produtos", "GRADE_MULTIPLA"},
    {"Clonar produtos no pedido", "CLONAR_PRODUTO"},
    {"Controlar Estoque Prod.Composto", "CONTROLAR_ESTCOMP", true},
    {"Atualizar Preços nos Lançamentos", "ATUALIZAR_PRECO"},
};

constexpr Marcacao opcoesDeCaixa[]{
    {"Exibir Valor Aproximado Imposto", "EXIBE_IMPOSTO"}, {"Exibir Imposto na Mensagem", "IMPOSTO_MENSAGEM"},
    {"Emitir Gerencial NFCe na ECF", "GERENCIAL_NFCE"},   {"Confirmar Lançamento em Caixa", "CONF_LANC_CAIXA"},
    {"Abrir tela posto automatico", "ABRE_POSTO_AUTO"},
};

constexpr Marcacao diasDeComissao[]{
    {"Segunda-feira", "COMISSAO_INTEGRAL_SEG"}, {"Terça-feira", "COMISSAO_INTEGRAL_TER"},
    {"Quarta-feira", "COMISSAO_INTEGRAL_QUA"},  {"Quinta-feira", "COMISSAO_INTEGRAL_QUI"},
    {"Sexta-feira", "COMISSAO_INTEGRAL_SEX"},   {"Sabado", "COMISSAO_INTEGRAL_SAB"},
    {"Domingo", "COMISSAO_INTEGRAL_DOM"},
};

void DescreveTipos(ui::Painel& pagina)
{
    pagina.Radio(" Tipo de Empresa ", "TIPO_EMPRESA",
                 ui::PorIndice({"0 - Comercio Varejista", "1 - Fabrica de Laje", "2 - Bar e Restaurante",
                                "3 - Posto de Combustivel"}));
    pagina.Radio(
        " Tipo de Documento Padrão ", "TIPODOC_PADRAO",
        ui::PorIndice({"0 - Dinheiro", "1 - Cheque", "2 - Cartao", "3 - NP", "4 - Carne", "5 - Boleto", "6 - Outros"}),
        2);
    pagina.Radio(" Tipo de Busca de Cliente ", "TIPO_BUSCA_CLIENTE", ui::PorIndice({"0 - Código", "1 - Documento"}));
    pagina.Radio(" Exibir na tela principal ", "EXIBIR",
                 ui::PorIndice({"0 - Calendario", "1 - Plano de Fundo", "2 - Nenhum"}));
    pagina.Radio("Modelo Pedido", "MODELO_PEDIDO", ui::PorIndice({"0 - DAV", "1 - Comum"}));
}

void DescreveOpcoes(ui::Painel& grupo)
{
    for (const auto& marcacoes : {std::span(permissoes), std::span(opcoesDeProduto), std::span(opcoesDeCaixa)}) {
        ui::Painel& bloco = grupo.Bloco();
        for (const auto& [legenda, coluna, salvoSeNao] : marcacoes)
            bloco.Linha().Marca(legenda, coluna).NaFalta(salvoSeNao ? "S" : "N");
    }
}

ui::Opcoes DiasDeAviso()
{
    ui::Opcoes dias;
    for (int dia = 1; dia <= 31; ++dia)
        dias.push_back({ZerosEsquerda(dia, 2), dia});
    return dias;
}

} // namespace

PaginaGeral::PaginaGeral(TDmViduDad& dados, EscolhaDeCliente escolheCliente)
    : dados_(dados), escolheCliente_(std::move(escolheCliente)), config_(dados.empresas->CdsConfig),
      grupos_(config_.Db()), classificacoesDeSaida_(config_.Db()), classificacoesDeEntrada_(config_.Db())
{
}

void PaginaGeral::Descreve(ui::Painel& paginas)
{
    ui::Painel& geral = paginas.Aba("Geral");
    DescreveTipos(geral);
    DescrevePadroes(geral.Grupo(" Dados Padrão do Pedido "));
    DescreveOpcoes(geral.Grupo());
    ui::Painel& loja = geral.Grupo("Empresa").Estica(60);
    loja.Arquivo(" Path da Logomarca", "PATHLOGOMARCA").Numero(" Aliquota de ISS ", "ALIQ_ISS", 2);
    geral.GrupoAoLado("Dados para NFSe ").Estica(40).Senha("Senha", "NFSE_SENHA").Senha("Frase", "NFSE_FRASE").Estica();

    DescreveOutras(paginas.Aba("Outras configurações"));
}

void PaginaGeral::DescrevePadroes(ui::Painel& grupo)
{
    const auto lista = [&](const char* legenda, const char* coluna, ClientDataSet& origem) {
        grupo.Lista(legenda, coluna, origem, "ID", {"DESCRICAO"});
    };
    ui::Tarefa consultar;
    if (escolheCliente_)
        consultar = [this] { EscolheClientePadrao(); };

    grupo.Codigo("Cliente", "CLIENTE_PADRAO", "Consultar", consultar).Estica();
    grupo.Lista("Vendedor", "VENDEDOR_PADRAO", dados_.clientes->CdsFuncionarios, "ID", {"NOME"});
    lista("Classificação", "CLASSIFICA_PADRAO", classificacoesDeSaida_);
    lista("Forma de Pagto.", "FORMAPAG_PADRAO", dados_.cadastros->CdsFormaPag);
    grupo.Linha();
    lista("Grupo", "GRUPO_PADRAO", grupos_);
    lista("Classificação NFCe", "CLASSIFICA_NFCE", classificacoesDeSaida_);
    lista("Classificação de compra", "ID_CLASS_COMPRA", classificacoesDeEntrada_);
    lista("Forma de Pagto. de compra", "ID_FP_COMPRA", dados_.cadastros->CdsFormaPag);
}

void PaginaGeral::DescreveOutras(ui::Painel& pagina)
{
    pagina.Radio(" Tipo de Calculo Percentual ", "TIPO_CALC_PERC", ui::PorIndice({"0 - Multiplicação", "1 - Divisão"}));
    pagina.Largura(28);
    ui::Painel& padroes = pagina.GrupoAoLado("Padrões");
    padroes.Numero("Margem de Lucro Padrão", "MARGEM_LUCRO", 2)
        .Lista(" Nº Dias Aviso Agenda", "DIAS_AGENDA", DiasDeAviso());

    pagina.Linha().Radio(" Tipo de Comissão ", "TIPO_COMISSAO",
                         ui::PorIndice({"0 - Do Funcionario", "1 - Do Produto", "2 - Por Faixa"}));
    pagina.Largura(28);
    ui::Painel& dias = pagina.GrupoAoLado("Dias de Comissão Integral ");
    dias.VisivelSe([this] { return config_["TIPO_COMISSAO"].As<ModoDeComissao>() == ModoDeComissao::DoFuncionario; });
    for (const auto& [legenda, coluna, _] : diasDeComissao)
        dias.Marca(legenda, coluna, "T", "F");
    dias.Linha().Rotulo("Nos pedidos dos dias sem marca, o vendedor recebe metade da comissão.");

    ui::Painel& indices = pagina.Grupo(" Indice p/ Calculos ");
    indices.VisivelSe([this] { return config_["TIPO_EMPRESA"].As<RamoDaEmpresa>() == RamoDaEmpresa::BarERestaurante; });
    indices.Campo("Tijolo", "INDICE_TIJOLO").Campo("Isopor", "INDICE_ISOPOR").Campo("Outros", "INDICE_OUTROS");
}

void PaginaGeral::Carrega()
{
    dados_.clientes->Dados_Funcionario();
    dados_.cadastros->Dados_FormaPagto();
    grupos_.Open("select id, descricao from grupo order by descricao");
    for (auto [classificacoes, movimento] : {std::pair{&classificacoesDeSaida_, MovimentoDaClassificacao::Saida},
                                             std::pair{&classificacoesDeEntrada_, MovimentoDaClassificacao::Entrada}})
        classificacoes->Open("select id, descricao from classificacao where tipo_movimento = :movimento "
                             "order by descricao",
                             {{"movimento", movimento}});
}

void PaginaGeral::EscolheClientePadrao()
{
    if (const int cliente = escolheCliente_(); cliente > 0) {
        config_.Edit();
        config_.Set("CLIENTE_PADRAO", cliente);
    }
}

} // namespace velvora
