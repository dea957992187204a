/*
 * Offers the fuels that have a tank, plus an entry for all of them, and hands the chosen period
 * and fuel to LivroLMC when the report is asked for.
 */
#include "store/posto/forms/frm_livro_lmc.h"

#include "data/connection.h"
#include "shell/contexto.h"
#include "store/posto/print/livro_lmc.h"

namespace velvora {

TFrmLivroLMC::TFrmLivroLMC(TDmViduDad& dados, report::Output& saida)
    : TFrmDeRelatorio(dados, saida, "Livro de Movimentação de Combustíveis - LMC")
{
    ui::Opcoes combustiveis{{"Todos", posto::todosOsCombustiveis}};
    // A fuel with several tanks is listed once. The description is selected first because `order
    // by 1` sorts by it.
    for (const Row& produto : ctx_.db.Select("select distinct p.descricao, p.id from tanques_abastec t "
                                             "join produtos p on p.id = t.id_produto order by 1"))
        combustiveis.push_back({produto["DESCRICAO"].Text(), produto["ID"]});

    DescrevePeriodo();
    Corpo().Linha().Lista("Combustível", combustivel_, combustiveis).Estica();
    BotoesImprimirEFechar();
}

report::Document TFrmLivroLMC::Gera()
{
    return posto::LivroLMC(ctx_, periodo_.Valor(), combustivel_->Valor().Int());
}

} // namespace velvora
