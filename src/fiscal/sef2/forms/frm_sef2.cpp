/*
 * Shows the choices for a SEF2 file and runs its generation. The constructor loads the profile
 * from its INI file and draws the pages, with one answer control for each indicator. Both buttons
 * go through SalvaPerfil, which copies the answers back into the profile and writes it, and
 * GeraArquivo then passes that profile to GeraSEF2.
 */
#include "fiscal/sef2/forms/frm_sef2.h"

#include "fiscal/sef2/geracao.h"
#include "shell/contexto.h"
#include "ui/form_mensagem.h"

namespace velvora::fiscal {
namespace {

using namespace sped::sef2;

constexpr const char* kArquivoDoPerfil = "REG_030.ini";

} // namespace

// The answers are sized from the loaded profile, which works because perfil_ is declared before
// respostas_ in the class.
TFrmSEF2::TFrmSEF2(Contexto& ctx)
    : TFrmPadrao(ctx.prompts, "SEF 2 / eDOC"), ctx_(ctx), perfil_(ctx.instalacao.Caminho(kArquivoDoPerfil)),
      respostas_(perfil_.indicadores.size())
{
    ui::Painel& geracao = Corpo().Aba("Geração do arquivo");
    periodo_.Descreve(geracao.Grupo(" Período "), ctx.relogio.DataAtual());
    // The answer is later cast to TVEVaSEF2Arquivo, so the order of these options matters, as does
    // that of the purposes below.
    geracao.Linha().Radio("Tabela Conteúdo do Arquivo-texto", conteudo_,
                          ui::PorIndice({"20 -(SEF2)  Lançamentos de operações e resultados fiscais",
                                         "91 -(eDOC)  Extrato de documentos fiscais"}));
    geracao.Linha().Radio(" Finalidade ", finalidade_, ui::PorIndice({"Original", "Substituitiva"}));
    geracao.Linha().Botao("Gerar o arquivo", ui::icone::Confirmar, [this] { GeraArquivo(); });

    DescrevePerfil();
    Rodape().Botao("Salva as configurações", ui::icone::Confirmar, [this] { SalvaPerfil(); });
    Rodape().Espaco().Botao(AcaoDeFechar());
}

// One indicator to a row, for their long captions, over as many pages as it takes to keep the window low.
void TFrmSEF2::DescrevePerfil()
{
    constexpr size_t indicadoresPorPagina = 10;
    // Rounds up: 23 indicators give (23 + 9) / 10 = 3 pages. The count just decides whether the
    // captions are numbered.
    const size_t paginas = std::max<size_t>((respostas_.size() + indicadoresPorPagina - 1) / indicadoresPorPagina, 1);
    ui::Painel* pagina = nullptr;
    for (size_t i = 0; i < respostas_.size(); ++i) {
        if (i % indicadoresPorPagina == 0)
            pagina = &Corpo().Aba(paginas == 1 ? QString("0030 Perfil")
                                               : QString("0030 Perfil (%1)").arg(i / indicadoresPorPagina + 1));
        const IndicadorDoPerfil& indicador = perfil_.indicadores[i];
        const QString legenda = indicador.chave.endsWith(':') ? indicador.chave : indicador.chave + ':';
        pagina->Linha()
            .Lista(legenda, respostas_[i], ui::PorIndice(indicador.opcoes))
            .Inicial(indicador.escolhida)
            .Estica();
    }
}

void TFrmSEF2::SalvaPerfil()
{
    for (size_t i = 0; i < respostas_.size(); ++i)
        perfil_.indicadores[i].escolhida = respostas_[i]->Valor().Int();
    perfil_.Grava(ctx_.instalacao.Caminho(kArquivoDoPerfil));
}

void TFrmSEF2::GeraArquivo()
{
    const PedidoDeSEF2 pedido{ctx_.IdEmpresaAtual, periodo_.Valor(), conteudo_->Valor().As<TVEVaSEF2Arquivo>(),
                              finalidade_->Valor().As<TSEFIICodFinalidade>(), ctx_.instalacao.Caminho("sef2.txt")};
    // Must come before the generation, which reads the choices from perfil_ and not from the
    // controls. The choices stay saved even if the generation fails.
    SalvaPerfil();
    {
        // The inner block ends the waiting window before the success message appears. A failure
        // leaves by exception and skips that message.
        ui::TFormMensagem espera("Aguarde...");
        espera.mostrar();
        GeraSEF2(ctx_.db, ctx_.relogio, pedido, perfil_, espera.Andamento());
    }
    prompts_.Informar("Arquivo gerado com sucesso!\n" + pedido.arquivo);
}

} // namespace velvora::fiscal
