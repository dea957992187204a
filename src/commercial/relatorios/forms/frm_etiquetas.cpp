/*
 * Builds a list of addresses in memory and previews it as mailing labels. Contacts come from the
 * customers' data module, either one chosen by the user or the whole register, and both ways pass
 * through Inclui, which puts each one in the label's format. Printing uses the list as it stands
 * and does not empty it.
 */
#include "commercial/relatorios/forms/frm_etiquetas.h"

#include "commercial/cadastros/dm_clientes.h"
#include "commercial/cadastros/forms/frm_clientes.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/relatorios/print/cadastrais.h"
#include "shell/contexto.h"
#include "ui/form_mensagem.h"

namespace velvora {

TFrmEtiquetas::TFrmEtiquetas(TDmViduDad& dados, report::Output& saida)
    : TFrmPadrao(dados.ctx.prompts, "Etiquetas para postagem"), dados_(dados), saida_(saida)
{
    Corpo()
        .Grupo(" Selecionados ")
        .Grade(CdsEtiquetas,
               {{"Nome", "NOME"}, {"Endereço", "ENDERECO"}, {"Cidade", "CIDADE"}, {"UF", "UF"}, {"CEP", "CEP"}});

    for (ui::Acao* acao : {&NovaAcao("Incluir Etiqueta", ui::icone::Incluir, [this] { IncluiEscolhido(); }),
                           &NovaAcao("Excluir Etiqueta", ui::icone::Excluir, [this] { Exclui(); }),
                           &NovaAcao("Todos os Clientes", ui::icone::Importar, [this] { IncluiTodos(); }),
                           &NovaAcao("Imprimir Etiquetas", ui::icone::Imprimir, [this] { Imprime(); })})
        Rodape().Botao(*acao, ui::FormaDoBotao::Grande);
    Rodape().Espaco().Botao(AcaoDeFechar("Fechar tela"), ui::FormaDoBotao::Grande);
    Tamanho(960, 520);
}

void TFrmEtiquetas::Inclui(const Row& contato)
{
    const auto texto = [&](const char* coluna) { return contato[coluna].Text().trimmed(); };
    // Street, number and district share one column, as in "Rua A, 10 - Centro". The separators are
    // fixed, so they appear even when a part is blank.
    CdsEtiquetas.Append({{"NOME", contato["NOME"]},
                         {"ENDERECO", texto("ENDERECO") + ", " + texto("NUM_END") + " - " + texto("BAIRRO_END")},
                         {"CIDADE", contato["CIDADE_END"]},
                         {"UF", contato["UF_END"]},
                         {"CEP", contato["CEP_END"]}});
    CdsEtiquetas.Post();
}

void TFrmEtiquetas::IncluiEscolhido()
{
    // Inclui reads the current contact, so it runs only if Dados_Contato reports success for the
    // chosen customer.
    if (dados_.clientes->Dados_Contato(EscolheCliente(dados_, saida_)))
        Inclui(dados_.clientes->CdsContatos.Current());
}

void TFrmEtiquetas::IncluiTodos()
{
    if (!prompts_.PerguntaConfirmacao("Confirma a inclusão de todos os clientes do cadastro?"))
        return;
    ui::TFormMensagem espera("Aguarde... enquanto o sistema é inicializado!");
    espera.mostrar();
    // Starts from an empty list, so labels gathered before are dropped and a customer picked by
    // hand does not appear twice.
    CdsEtiquetas.OpenEmpty();
    dados_.clientes->Dados_Contato(TipoContato::Cliente);
    for (const Row& contato : dados_.clientes->CdsContatos.Rows())
        Inclui(contato);
    // Each label added moves the cursor, so the grid is taken back to the top.
    CdsEtiquetas.First();
}

void TFrmEtiquetas::Exclui()
{
    // The list is tested first, so that no question is asked when there is nothing to delete.
    if (!CdsEtiquetas.IsEmpty() && prompts_.PerguntaConfirmacao("Confirma a exclusão da etiqueta?"))
        CdsEtiquetas.Delete();
}

void TFrmEtiquetas::Imprime()
{
    if (!CdsEtiquetas.IsEmpty())
        saida_.Preview(EtiquetasDePostagem(CdsEtiquetas.Rows()));
}

} // namespace velvora
