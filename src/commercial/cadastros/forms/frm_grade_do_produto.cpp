#include "commercial/cadastros/forms/frm_grade_do_produto.h"

#include "commercial/cadastros/dm_produtos.h"
#include "commercial/dm_vidu_dad.h"
#include "data/saving.h"
#include "shell/contexto.h"

namespace velvora {

TFrmGradeDoProduto::TFrmGradeDoProduto(TDmViduDad& dados, const QString& titulo, ClientDataSet& linhas,
                                       ui::Colunas colunas)
    : TFrmPadrao(dados.ctx.prompts, titulo), produtos_(*dados.produtos), linhas_(linhas), colunas_(std::move(colunas)),
      grade_(Corpo().Grade(linhas, {}))
{
    colunas_.insert(colunas_.begin(), {"Cód.", "ID"});
    grade_.DefineColunas(colunas_).AoEscolher([this] {
        if (!sApenasConsulta)
            return;
        Devolve(linhas_.Current());
        Close();
    });
    Corpo().Rotulo(ui::teclasDaGrade).VisivelSe([this] { return !sApenasConsulta; });
    Tamanho(420, 360);
}

void TFrmGradeDoProduto::FormShow()
{
    if (!sApenasConsulta)
        PermiteEditar();
    AbreLinhas();
    grade_.Foca();
}

void TFrmGradeDoProduto::PermiteEditar()
{
    for (ui::Coluna& coluna : std::span(colunas_).subspan(1))
        coluna.Editavel();
    grade_.DefineColunas(colunas_).PermiteIncluirEExcluir().AoTeclar(Qt::Key_Return, [this] {
        if (!prompts_.PerguntaConfirmacao("Confirma os dados?"))
            return;
        GravaOQueFoiDigitado(linhas_);
        AbreLinhas();
    });
}

TFrmProdutoCores::TFrmProdutoCores(TDmViduDad& dados)
    : TFrmGradeDoProduto(dados, "Cores para produtos", dados.produtos->CdsProdutoCor, {{"Nome da Cor", "NOME"}})
{
}

void TFrmProdutoCores::AbreLinhas()
{
    produtos_.Dados_ProdCor();
}

void TFrmProdutoCores::Devolve(const Row& escolhida)
{
    sIDCor = escolhida["ID"].Int();
    sNomeCor = escolhida["NOME"].Text();
}

TFrmProdutoTamanho::TFrmProdutoTamanho(TDmViduDad& dados)
    : TFrmGradeDoProduto(dados, "Tamanhos para produtos", dados.produtos->CdsProdutoTamanho,
                         {ui::Coluna("Número", "NUMERO"), ui::Coluna("Metragem", "METRAGEM")})
{
}

void TFrmProdutoTamanho::AbreLinhas()
{
    produtos_.Dados_ProdTamanho();
}

void TFrmProdutoTamanho::Devolve(const Row& escolhida)
{
    sIDTamanho = escolhida["ID"].Int();
    xTamanho = escolhida["METRAGEM"].Text();
}

} // namespace velvora
