#include "commercial/cadastros/forms/frm_cons_cadastro.h"

#include "base/numeros.h"
#include "commercial/dm_vidu_dad.h"
#include "data/saving.h"
#include "shell/contexto.h"
#include "ui/controles/caixa_de_texto.h"

namespace velvora {

namespace {

enum class TipoDePesquisa { Codigo, Descricao };

} // namespace

TFrmConsCadastro::TFrmConsCadastro(TDmViduDad& dados, report::Output& saida, const QString& titulo,
                                   const std::type_info& cadastro)
    : TFrmConsPadrao(dados.ctx.prompts, dados.ctx.db, titulo), dados_(dados), saida_(saida), cadastro_(cadastro)
{
    GridDados.AoEscolher([this] { Escolhe(); });
    // Searching for the same text again would take the selection from the row that the user has just clicked.
    ActLocalizar.SemValidar();
    EdtLocalizar->AoSair = [this] {
        if (EdtLocalizar->Texto() != textoPesquisado_)
            ActLocalizarExecute();
    };
}

void TFrmConsCadastro::AjustaCaixaDePesquisa(int limite, bool maiusculas)
{
    auto& caixa = dynamic_cast<ui::CaixaDeTexto&>(*EdtLocalizar);
    caixa.limite = limite;
    caixa.maiusculas = maiusculas;
}

void TFrmConsCadastro::FormShow()
{
    EdtLocalizar->Define(textoInicial);
    CbxTipoPesq->Define(TipoDePesquisa::Descricao);
    ActLocalizarExecute();
}

void TFrmConsCadastro::ActLocalizarExecute()
{
    textoPesquisado_ = EdtLocalizar->Texto();
    if (CbxTipoPesq->Valor().As<TipoDePesquisa>() == TipoDePesquisa::Codigo)
        CdsConsulta.Open(PorCodigo(Value(ParaInteiro(textoPesquisado_)).Int()));
    else
        CdsConsulta.Open(PorDescricao(textoPesquisado_));
    GridDados.Foca();
}

void TFrmConsCadastro::ActNovoExecute()
{
    AbreCadastro(0);
    CdsConsulta.Refresh();
}

void TFrmConsCadastro::ActAlterarExecute()
{
    if (CdsConsulta.IsEmpty())
        return;
    AbreCadastro(CodigoAtual());
    CdsConsulta.Refresh();
}

void TFrmConsCadastro::Escolhe()
{
    if (!sApenasConsulta)
        return ActAlterarExecute();
    Devolve(CdsConsulta.Current());
    Close();
}

void TFrmConsCadastro::ExcluiDe(ClientDataSet& cadastro, const QString& pergunta)
{
    ExigeOCadastro();
    if (!cadastro.IsEmpty() && prompts_.PerguntaConfirmacao(pergunta))
        ExcluiEGrava(cadastro);
    CdsConsulta.Refresh();
}

void TFrmConsCadastro::ExigeOCadastro() const
{
    ui::portaria::Confere(cadastro_);
}

int TFrmConsCadastro::CodigoAtual() const
{
    return CdsConsulta["ID"].Int();
}

} // namespace velvora
