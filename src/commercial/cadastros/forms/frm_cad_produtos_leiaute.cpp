// What the product register shows, and which of its operations each control and command leads to.
#include "commercial/cadastros/forms/frm_cad_produtos.h"

#include "commercial/cadastros/cadastros.h"
#include "commercial/cadastros/dm_produtos.h"
#include "commercial/cadastros/forms/frm_cad_grupo.h"
#include "commercial/cadastros/forms/frm_grade_do_produto.h"
#include "commercial/dm_vidu_dad.h"
#include "data/saving.h"
#include "shell/contexto.h"
#include "shell/rotinas/precos.h"

#include <QAbstractButton>

namespace velvora {

namespace {

constexpr int letrasDeUmPercentual = 6;

void Percentual(ui::Painel& painel, const QString& legenda, const char* coluna)
{
    painel.Numero(legenda, coluna, 2).Largura(letrasDeUmPercentual);
}

} // namespace

TFrmCadProdutos::TFrmCadProdutos(TDmViduDad& dados, report::Output& saida)
    : TFrmCadPadrao(dados.ctx.prompts, "Cadastro de Produtos", dados.produtos->CdsProdutos), dados_(dados),
      produtos_(*dados.produtos), saida_(saida)
{
    ui::Painel& produto = Corpo().Aba("Dados do produto");
    DescreveIdentificacao(produto);
    DescreveTributacao(produto.Linha());
    DescreveValores(produto.Grupo(" Valores "));
    DescreveOpcoes(produto.Grupo("Outras Opções"));
    DescreveComplementos(produto);
    DescreveAliquotas(Corpo().Aba("Aliquotas para NFe e NFCe"));
    DescreveComandos();

    FocoAoIncluir("DESCRICAO");
    AoRolar(DataWork, [this] {
        if (DataWork.IsOpen() && DataWork["ID"].Int() != produtoDosDetalhes_)
            AbreDetalhes();
    });
    Tamanho(1300, 0);
}

void TFrmCadProdutos::DescreveIdentificacao(ui::Painel& pagina)
{
    pagina.Campo("ID", "ID").SomenteLeitura();
    pagina.Campo("EAN13", "EAN13").AoSair([this] { ConfereCodigoDeBarras(); });
    pagina.Campo("Descrição", "DESCRICAO").Maiusculas().Campo("Referencia", "REFERENCIA").Largura(18);
    pagina.Campo("DUN14", "DUN14");
    pagina.ListaEditavel("Unidade", "UNIDADE", {}).Maiusculas().Guarda(unidade_).Largura(6);
    pagina.Numero("Embalagem", "QUANT_CAIXA", 3).Largura(9);

    pagina.Linha().Lista("Grupo", "GRUPO", produtos_.CdsGrupo, "ID", {"DESCRICAO"}).AoMudar([this] {
        if (produtos_.CdsSubGrupo.Find({{"ID", DataWork["SUBGRUPO"]}}) < 0)
            DataWork.Set("SUBGRUPO", {});
    });
    pagina.BotaoAoLado("Cadastrar Grupo", ui::icone::Incluir, [this] {
        ui::AbreFormModal<TFrmCadGrupo>(dados_);
        AbreGrupos();
    });
    pagina.Lista("Sub-Grupos", "SUBGRUPO", produtos_.CdsSubGrupo, "ID", {"DESCRICAO"}).Estica(22);
    pagina.Campo("Cód. NCM", "CODIGO_NCM").AoSair([this] { ConfereNcm(); });
    pagina.Campo("Exceção", "EXCECAO_NCM").SomenteLeitura().Largura(4);
    pagina.Lista("CEST", "COD_CEST", produtos_.CdsCest, "CEST", {"CEST", "DESCRICAO"}).Estica(22);
    // A row of their own shows the common situations whole.
    pagina.Linha();
    for (const auto& [legenda, coluna] : {std::pair{"CST Pis", "CST_PIS"}, {"CST Cofins", "CST_COFINS"}})
        pagina.Lista(legenda, coluna, produtos_.CdsCSTPisCofins, "COD_CST_PIS_COFINS",
                     {"COD_CST_PIS_COFINS", "DESCRICAO"});
}

void TFrmCadProdutos::DescreveTributacao(ui::Painel& pagina)
{
    pagina.Radio(" Tipo de Produto ", "TIPOPROD", ui::PorIndice({" Normal", "Composto"})).Largura(0);

    ui::Painel& aliquotas = pagina.GrupoAoLado(" Tributação ").Largura(0);
    Percentual(aliquotas, "Aliq. ICMS", "ALIQUOTA_ICMS");
    Percentual(aliquotas, "Aliq. IPI", "ALIQUOTA_IPI");
    Percentual(aliquotas, "Aliq. Pis", "ALIQUOTA_PIS");
    Percentual(aliquotas.Linha(), "Aliq. Cofins", "ALIQUOTA_COFINS");
    Percentual(aliquotas, "MVA", "MVA");
    Percentual(aliquotas, "Red. Base", "REDUCAO_BASE");

    pagina
        .Radio(
            " Tipo de Tributação ", "TRIBUTACAO",
            ui::PorIndice({"0 - Isento", "1 - Sub. Tributária", "2 - Tributado", "3 - Não Tributado", "4 - Serviço"}),
            2)
        .Largura(0);

    Cadastros& tabelas = *dados_.cadastros;
    ui::Painel& interna = pagina.GrupoAoLado(" Tributação Interna ").Estica(40);
    interna.Campo("Índice(A)", "INDICEA").Largura(7);
    interna.Lista("CST", "CST_INTERNO", tabelas.CdsCST, "CODIGO", {"CODIGO", "DESCRICAO"});
    interna.Linha().Campo("CFOP", "CFOP_INTERNO").Largura(7);
    interna.Lista("CSOSN", "CSOSN_INTERNO", tabelas.CdsCSOSN, "CODIGO", {"CODIGO", "DESCRICAO"});

    ui::Painel& grade = pagina.GrupoAoLado("Grade").Largura(0);
    grade.Lista(" Cor do produto ", "ID_COR", produtos_.CdsProdutoCor, "ID", {"NOME"}).Estica(12);
    grade.BotaoAoLado("Cadastrar Cores", ui::icone::Incluir, [this] {
        ui::AbreFormModal<TFrmProdutoCores>(dados_);
        produtos_.Dados_ProdCor();
    });
    grade.Linha().Lista(" Tamanho do produto ", "ID_TAMANHO", produtos_.CdsProdutoTamanho, "ID",
                        {"NUMERO", "METRAGEM"});
    grade.Estica(12).BotaoAoLado("Cadastrar Tamanhos", ui::icone::Incluir, [this] {
        ui::AbreFormModal<TFrmProdutoTamanho>(dados_);
        produtos_.Dados_ProdTamanho();
    });
}

void TFrmCadProdutos::DescreveValores(ui::Painel& grupo)
{
    grupo.Moeda("R$Compra", "PRECO_COMPRA");
    Percentual(grupo, "%Lucro", "MARGEM_LUCRO");
    grupo.Numero("R$Venda", "PRECO_VENDA", std::max(casasDoPrecoCalculado, dados_.ctx.paf.gDecimais)).Negrito();
    Percentual(grupo, "Desc.máx.", "PERC_DESC");
    Percentual(grupo, "Comissão", "PERC_COM");
    Percentual(grupo, "Frete", "FRETE");
    Percentual(grupo, "Custos Op.", "CUSTO_OPER");
    Percentual(grupo, "Outras desp.", "OUTRAS_DESP");
    Percentual(grupo, "Aliq.S.Simples", "ALIQ_SSIMPLES");
    grupo.Botao("Calcular Valores", "accessories-calculator", [this] { CalculaValores(); });
    grupo.Espaco().Dados(produtos_.CdsEstoque).Numero("Estoque", "QUANTIDADE", 3).SomenteLeitura();
}

void TFrmCadProdutos::DescreveOpcoes(ui::Painel& grupo)
{
    grupo.Largura(0);
    ui::Painel& venda = grupo.Bloco().Largura(0);
    venda.Marca("Ativo", "ATIVO", "T", "F").Linha().Marca("Fracionada", "FRACIONADO");
    venda.Linha().Marca("Pesável", "PESAVEL").Linha().Marca("A Granel", "A_GRANEL");

    ui::Painel& fiscal = grupo.Bloco().Largura(0);
    fiscal.Marca("Combustível", "COMBUSTIVEL").Linha().Marca("Produção Propria", "IPPT", "P", "T");
    fiscal.Linha().Marca("Arredondamento", "IAT", "A", "T").Linha().Marca("Bens de Consumo", "BENS_CONSUMO");

    ui::Painel& uso = grupo.Bloco().Largura(0);
    uso.Marca("Controlar Estoque", "CONTROLAR_ESTOQUE").Linha().Marca("Mudar Descrição Ped.", "EDITA_DESC_PED");
    uso.Linha().Marca("Tipo Prod.Componente", "PROD_COMPONENTE").Linha().Marca("Item de Composição", "ITEM_A_COMPOR");
}

void TFrmCadProdutos::DescreveComplementos(ui::Painel& pagina)
{
    ClientDataSet& faixas = dados_.cadastros->CdsTabelaComissao;
    ui::Painel& comissao = pagina.GrupoAoLado(" Faixa de Comissão ").Estica(34);
    comissao.HabilitadoSe([this] { return dados_.ctx.config.TipoComissao == ModoDeComissao::PorFaixa; });
    comissao
        .Grade(faixas, {ui::Coluna("Minimo", "FAIXA_INI").Editavel(), ui::Coluna("Máximo", "FAIXA_FIM").Editavel(),
                        ui::Coluna("Comissão", "COMISSAO").Editavel()})
        .PermiteIncluirEExcluir()
        .AoTeclar(Qt::Key_Return, [&faixas] { GravaOQueFoiDigitado(faixas); });

    ui::Painel& bem = pagina.GrupoAoLado(" Ativo Permanente ").Estica(26);
    bem.HabilitadoSe([this] { return DataWork["BENS_CONSUMO"].Flag() || DataWork["PROD_COMPONENTE"].Flag(); });
    bem.Campo("Produto", "IDPRODPRINCIPAL").Campo("Vida útil", "VIDAUTIL_MESES");
    bem.Linha().Memo("Finalidade", "PROD_FINALIDADE", 2);

    pagina.Imagem({}, imagem_, {150, 150});
}

void TFrmCadProdutos::DescreveAliquotas(ui::Painel& pagina)
{
    ClientDataSet& aliquotas = produtos_.CdsProduto_Aliquota;
    ui::Acao& inserir = NovaAcao("Inserir Aliquota para o produto", ui::icone::Incluir, [this, &aliquotas] {
        aliquotas.Append();
        EditaAliquota();
    });
    ui::Acao& excluir = NovaAcao("Deletar Aliquota do produto", ui::icone::Excluir, [this] { ExcluiAliquota(); });
    pagina
        .Grade(aliquotas, {{"UF", "UF"},
                           {"CST", "CST"},
                           {"CFOP", "CFOP"},
                           ui::Coluna("Aliquota", "ALIQUOTA").Casas(2),
                           ui::Coluna("Redução", "REDUCAO_BASE").Casas(2),
                           {"CSOSN", "CSOSN"}})
        .AoEscolher([this] { EditaAliquota(); })
        .Menu({&inserir.Tecla(Qt::Key_Insert), &excluir.Tecla(Qt::Key_Delete)});
    pagina.Botao(inserir).Botao(excluir);

    Cadastros& tabelas = *dados_.cadastros;
    ui::Painel& edicao = pagina.Grupo().Dados(aliquotas).HabilitadoSe([&aliquotas] { return aliquotas.IsEditing(); });
    edicao.Lista("UF", "UF", ui::OpcoesDeUf());
    edicao.Lista("CST", "CST", tabelas.CdsCST, "CODIGO", {"CODIGO", "DESCRICAO"});
    edicao.Lista("CSOSN", "CSOSN", tabelas.CdsCSOSN, "CODIGO", {"CODIGO", "DESCRICAO"});
    edicao.Linha().Lista("CFOP", "CFOP", tabelas.CdsCFOP, "CFCOD", {"CFCOD", "CFNOME"});
    Percentual(edicao, "Aliquota", "ALIQUOTA");
    Percentual(edicao, "Redução", "REDUCAO_BASE");
    edicao.Botao("Confirmar", ui::icone::Confirmar, [&aliquotas] { GravaDados(aliquotas); });
    edicao.Botao(NovaAcao("Cancelar", ui::icone::Cancelar, [this] { CancelaAliquota(); }).SemValidar());
}

void TFrmCadProdutos::DescreveComandos()
{
    ActPesquisar.AoExecutar([this] { PesquisaProduto(); });
    ui::Acao& ActFornecedor = NovaAcao("F8 - Fornecedores", "resource-group", [this] { AbreFornecedores(); });
    ui::Acao& ActProdComposto = NovaAcao("Composição", "view-list-tree", [this] { AbreComposicao(); });
    ActProdComposto.HabilitadaSe(
        [this] { return DataWork["TIPOPROD"].As<TipoDeProduto>() == TipoDeProduto::Composto; });

    Rodape().Botao("Imagem do Produto", "insert-image", [this] { EscolheImagem(); });
    Rodape().Botao(ActFornecedor.Tecla(Qt::Key_F8)).Botao(ActProdComposto);
    Rodape().Botao("Isentar Trib/Aliq Simples", "tag", [this] { IsentaTributos(dados_.ctx, produtos_); });
    botaoConfirmar_ = ui::CriaBotao(ActConfirmar, ui::FormaDoBotao::Grande);
    Rodape().Espaco().Inclui(botaoConfirmar_).Botao(ActCancelar, ui::FormaDoBotao::Grande);

    ui::Acao& acertar = NovaAcao("Acertar Estoque Manual", ui::icone::Alterar, [this] { AcertaEstoque(); });
    ui::Acao& ActGerarDadosEstoque =
        NovaAcao("Gerar Dados do Estoque", ui::icone::Executar, [this] { GeraDadosDoEstoque(); });
    MenuDaJanela(
        {&acertar.Tecla(Qt::CTRL | Qt::ALT | Qt::Key_G), &ActGerarDadosEstoque.Tecla(Qt::CTRL | Qt::ALT | Qt::Key_K)});
}

} // namespace velvora
