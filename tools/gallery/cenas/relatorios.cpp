/*
 * Plays one scene that fills the shop with a month of trade, varies the orders' documents, then
 * opens each report window from the menu, prints and closes it. What was printed is saved as PDF
 * once the scene has returned.
 */
#include "gallery/galeria.h"
#include "sample_db/mes_de_negocios.h"

namespace velvora::galeria {
namespace {

void TodosOsRelatorios(Estudio& estudio)
{
    test::Operador& operador = estudio.operador;
    const auto imprimeEFecha = [&](const QString& botao) {
        operador.Clica(botao);
        operador.FechaJanela();
    };
    // The month comes first because the update below rewrites its orders: id 3 keeps its number,
    // id 4 loses it and gets coo 4, id 5 loses it and gets coo 0.
    amostra::CriaMesDeNegocios(estudio.Ctx());
    // The sample sells by NF-e alone, and today's cash has only been opened.
    estudio.Db().Execute("update pedido set numero_doc = null, coo = iif(mod(id, 3) = 1, id, 0) where mod(id, 3) > 0");
    estudio.relogio.agora = estudio.relogio.agora.addDays(-1);

    operador.Menu("Relatorios em Geral");
    // The choices are read from the window once, before the loop, so a type added to that list is
    // printed without a change here.
    for (const QString& relatorio : operador.Opcoes("Tipo de Relatório")) {
        operador.Escolhe("Tipo de Relatório", relatorio);
        operador.Tecla(Qt::Key_F2);
    }
    operador.FechaJanela();

    operador.Menu("Relatorio de Vendas e Comissões");
    operador.Escolhe("Vendedor", "ANA PAULA RIBEIRO");
    imprimeEFecha("F2 - Imprimir");
    operador.Menu("Giro de Produtos");
    operador.Escolhe("Tipo de Filtro", "0 - Todos os produtos");
    imprimeEFecha("Confirmar");
    operador.Menu("Conta a pagar e receber");
    imprimeEFecha("F2 - Imprimir");
    operador.Menu("Movimentação de Caixa Diário");
    imprimeEFecha("Confirmar");
    operador.Menu("Resultado Financeiro do Período");
    imprimeEFecha("Confirmar");

    operador.Menu("Etiquetas de postagem");
    operador.Clica("Todos os Clientes");
    operador.Sim();
    estudio.Foto("etiquetas");
    imprimeEFecha("Imprimir Etiquetas");
}

const Cena relatorios{"relatorios", TodosOsRelatorios};

} // namespace
} // namespace velvora::galeria
