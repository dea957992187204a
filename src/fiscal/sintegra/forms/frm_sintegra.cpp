/*
 * Lays out the window's fields, turns them into a PedidoDeSintegra and has GeraSintegraDaJanela
 * write the file. The constructor creates the controls through the Descreve methods, and Pedido
 * later reads them back. GeraArquivo builds the request first, then generates behind a waiting
 * message, and reports either the path or the error.
 */
#include "fiscal/sintegra/forms/frm_sintegra.h"

#include "base/exige.h"
#include "shell/contexto.h"
#include "ui/form_mensagem.h"

namespace velvora::fiscal {
namespace {

constexpr int larguraDasListas = 66;

/// Each choice begins with its code.
QString Codigo(const ui::Controle* lista)
{
    // The code comes from the text and not from the position, since the two differ: "5 -
    // Desfazimento" is the fourth purpose yet must give "5". This holds while codes have a single
    // character.
    return lista->Texto().left(1);
}

bool Marcado(const ui::Controle* marca)
{
    return marca->Valor().Flag();
}

} // namespace

TFrmSintegra::TFrmSintegra(Contexto& ctx) : TFrmPadrao(ctx.prompts, "Emitir Sintegra"), ctx_(ctx)
{
    periodo_.Descreve(Corpo().Grupo("Período"), ctx.relogio.DataAtual());
    DescreveIdentificacao(Corpo().Grupo("Identificação"));
    DescreveRegistros(Corpo().Grupo("Registros"));
    Corpo()
        .Linha()
        .Campo("Arquivo", arquivo_)
        .Estica()
        .Inicial(ctx.instalacao.Caminho("sintegra.txt"))
        .BotaoAoLado("Procurar Arquivo", ui::icone::Abrir, [this] { EscolheArquivo(); });
    Rodape().Espaco().Botao("Gerar o arquivo", ui::icone::Confirmar, [this] { GeraArquivo(); }).Botao(AcaoDeFechar());
}

void TFrmSintegra::DescreveIdentificacao(ui::Painel& grupo)
{
    grupo
        .Lista("Estrutura do arquivo", estrutura_,
               ui::PorIndice({"1 - Convênio ICMS 57/95, na versão do Convênio ICMS 30/02",
                              "2 - Convênio ICMS 57/95, na versão do Convênio ICMS 142/02",
                              "3 - Convênio ICMS 57/95, com as alterações do Convênio ICMS 76/03"}))
        .Inicial(2)
        .Largura(larguraDasListas)
        .Linha()
        .Lista("Natureza das operações", natureza_,
               ui::PorIndice({"1 - Interestaduais, somente as sujeitas à substituição tributária",
                              "2 - Interestaduais, com ou sem substituição tributária",
                              "3 - Totalidade das operações do informante"}))
        .Inicial(2)
        .Largura(larguraDasListas)
        .Linha()
        .Lista("Finalidade", finalidade_,
               ui::PorIndice({"1 - Normal", "2 - Retificação total do arquivo", "3 - Retificação aditiva do arquivo",
                              "5 - Desfazimento"}))
        .Largura(larguraDasListas);
}

void TFrmSintegra::DescreveRegistros(ui::Painel& grupo)
{
    // The 60M and 60A box is ticked and can't be changed; it only shows that these records go in,
    // and Pedido passes on no answer for it.
    grupo.Bloco()
        .Marca("60M e 60A - Reduções Z", registro60M_)
        .Inicial("S")
        .HabilitadoSe([] { return false; })
        .Linha()
        .Marca("60D - Resumo diário", registro60D_)
        .Linha()
        .Marca("60I - Itens dos cupons", registro60I_)
        .Linha()
        .Marca("60R - Resumo mensal", registro60R_);
    // The 61R box is enabled only while 61 is marked, as it details the same notes.
    grupo.Bloco()
        .Marca("61 - Notas de venda a consumidor", registro61_)
        .Linha()
        .Marca("61R - Itens das notas", registro61R_)
        .HabilitadoSe([this] { return Marcado(registro61_); })
        .Linha()
        .Marca("75 - Produtos", registro75_);
}

void TFrmSintegra::EscolheArquivo()
{
    // A cancelled dialog returns no path, and the name already in the field stays.
    if (const auto caminho = prompts_.EscolherCaminho(Prompts::Escolha::SalvarArquivo, "Arquivo do Sintegra",
                                                      "Arquivos de texto (*.txt)", arquivo_->Texto()))
        arquivo_->Define(*caminho);
}

PedidoDeSintegra TFrmSintegra::Pedido() const
{
    // A blank name is refused before the path is worked out, so Caminho never gets an empty name
    // from here.
    Exige(!arquivo_->Valor().IsBlank(), "Informe um nome de arquivo!");
    // Trimming keeps stray spaces out of the file name, and Caminho resolves it just as it does
    // for the suggested "sintegra.txt".
    return {.arquivo = ctx_.instalacao.Caminho(arquivo_->Texto().trimmed()),
            .periodo = periodo_.Valor(),
            .estrutura = Codigo(estrutura_),
            .natureza = Codigo(natureza_),
            .finalidade = Codigo(finalidade_),
            .itens = {Marcado(registro60D_), Marcado(registro60I_), Marcado(registro60R_)},
            .registro61 = Marcado(registro61_),
            .registro61R = Marcado(registro61R_),
            .registro75 = Marcado(registro75_)};
}

void TFrmSintegra::GeraArquivo()
{
    // Built outside the try, so that a missing file name is not reported as a failure to write.
    const PedidoDeSintegra pedido = Pedido();
    try {
        // The waiting window lives only inside the try block, so it is destroyed before an error
        // goes up or the final message appears.
        ui::TFormMensagem espera("Aguarde...");
        espera.mostrar();
        GeraSintegraDaJanela(ctx_, pedido);
    } catch (const Recusa&) {
        throw; // what the data lack, told as every fiscal file tells it
    } catch (const Erro& erro) {
        // Other errors keep their own message below the general one, so the cause is still shown.
        throw Erro("Erro ao gravar o arquivo. verifique!\n" + erro.Mensagem());
    }
    // Shows the resolved path of the request, which may differ from what was typed.
    prompts_.Informar("Arquivo gerado em: " + pedido.arquivo);
}

} // namespace velvora::fiscal
