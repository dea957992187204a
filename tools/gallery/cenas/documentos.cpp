/*
 * Drives the windows for orders, purchases and service orders over a generated month of business
 * and photographs them. The three scenes first call Negocia to fill the database, then open their
 * window from the menu, bring up a document and take pictures on the way. The orders scene also
 * changes a setting and some rows between its prints, so its steps can't be reordered freely.
 */
#include "gallery/galeria.h"
#include "sample_db/mes_de_negocios.h"

namespace velvora::galeria {
namespace {

void Negocia(Estudio& estudio)
{
    amostra::CriaMesDeNegocios(estudio.Ctx(), 20);
}

// Works on the window in front: F6 comes first, then the kind of query and the text, and F2 last.
// Opening the row that was found is left to the caller, who presses Return.
void Localiza(Estudio& estudio, const QString& tipo, const QString& texto)
{
    estudio.operador.Tecla(Qt::Key_F6);
    estudio.operador.Escolhe("Tipo de Consulta", tipo);
    estudio.operador.Preenche("Localizar", texto);
    estudio.operador.Tecla(Qt::Key_F2);
}

void Pedidos(Estudio& estudio)
{
    test::Operador& operador = estudio.operador;
    Negocia(estudio);
    // The condition is pasted right after "where", so it may end in its own "order by", which
    // decides the row that "first 1" returns. The query for the sale asks for exactly three
    // accounts of type 0 and prefers the order with the most items, the lowest id breaking a tie.
    const auto primeiro = [&](const QString& condicao) {
        return estudio.Db().Scalar("select first 1 p.id from pedido p where " + condicao).Text();
    };
    // A finalised sale in three instalments, so that every page has something to show.
    const QString venda = primeiro("(select count(*) from contas c where c.idpedido = p.id and c.tipo = 0) = 3 "
                                   "order by (select count(*) from pedido_itens i where i.idpedido = p.id) desc, p.id");
    operador.Menu("Pedidos e Orçamentos");
    Localiza(estudio, "0 - Código do Pedido", venda);
    estudio.Foto("consulta");
    operador.Tecla(Qt::Key_Return);
    estudio.Foto();

    // The prints, of a DAV.
    Localiza(estudio, "0 - Código do Pedido",
             primeiro("exists (select 1 from classificacao c where c.id = p.id_classificacao and c.tipo = 3) "
                      "order by p.id"));
    operador.Tecla(Qt::Key_Return);
    operador.Tecla(Qt::Key_F7);
    // F7 is pressed three times, and something changes between the presses: first this setting,
    // then the classification type, from 3 to 4. That update has to come after the search above,
    // which looks for a classification of type 3.
    estudio.Ctx().config.ModeloPedido = ModeloDePedido::Comum;
    operador.Tecla(Qt::Key_F7);
    estudio.Db().Execute("update classificacao set tipo = 4 where tipo = 3");
    operador.Tecla(Qt::Key_F7);
}

void Compras(Estudio& estudio)
{
    test::Operador& operador = estudio.operador;
    Negocia(estudio);
    // The sample's notes come without substitution or IPI, and by a carrier.
    estudio.Db().Execute("update compras set base_icms_st = 0, valor_icms_st = 0, valor_ipi = 0, "
                         "transp_cnpj_cpf = '45.997.418/0001-53', transp_insc_rg = '110.042.490.114', "
                         "transp_nome = 'TRANSPORTES RODOVIA SUL LTDA', transp_endereco = 'RODOVIA ANHANGUERA', "
                         "transp_num_end = '1500', transp_bairro_end = 'JARDIM SÃO JOÃO', "
                         "transp_codcidade = '3550308', transp_cidade_end = 'SÃO PAULO', transp_uf_end = 'SP', "
                         "transp_cep_end = '05276000', transp_telefone = '1139445500'");
    operador.Menu("Compra de Mercadorias");
    Localiza(estudio, "3 - Nome do Fornecedor", "");
    estudio.Foto("consulta");
    operador.Tecla(Qt::Key_Return);
    estudio.Foto();

    operador.Tecla(Qt::Key_F2);
    operador.Preenche("IDFORNECEDOR", "4");
    operador.Tecla(Qt::Key_Insert);
    operador.Preenche("Cód. Produto", "8");
    operador.Preenche("Quantidade", "24");
    operador.Tecla(Qt::Key_Return);
    // The rest of the line as the supplier's note has it: a reduced base and no substitution.
    const auto informa = [&](const QString& caixa, const QString& valor) {
        operador.Preenche(caixa, valor);
        operador.Tecla(Qt::Key_Return);
    };
    informa("Redução Base", "61,11");
    informa("Alíq. ICMS", "18,00");
    informa("Base ST", "0");
    informa("Alíq. ST", "0");
    informa("Alíq. PIS", "1,65");
    informa("Alíq. COFINS", "7,60");
    // Escolhe is given the full text of an option, but just its code is known here, so the options
    // are searched for one that starts with it. Adding " - " makes the whole code match: "50" is
    // looked for as "50 - ".
    for (const auto& [lista, codigo] :
         {std::pair<QString, QString>{"CST IPI", "49"}, {"CST PIS", "50"}, {"CST COFINS", "50"}})
        for (const QString& opcao : operador.Opcoes(lista))
            if (opcao.startsWith(codigo + " - "))
                operador.Escolhe(lista, opcao);
    estudio.Foto("item");
}

void OrdensDeServico(Estudio& estudio)
{
    test::Operador& operador = estudio.operador;
    Negocia(estudio);
    operador.Menu("Ordem de Serviço");
    operador.Tecla(Qt::Key_F6);
    operador.Clica("Localizar");
    estudio.Foto("consulta");
    operador.Tecla(Qt::Key_Return);
    estudio.Foto();
    operador.Tecla(Qt::Key_F8);
    estudio.Foto("horas");
    // The hours window has to close first, so that F7 goes to the service order again.
    operador.FechaJanela();
    operador.Tecla(Qt::Key_F7);
    estudio.Foto("relatorio");
    operador.Clica("Imprimir");
}

const Cena pedidos{"documentos-pedido", Pedidos};
const Cena compras{"documentos-compra", Compras};
const Cena ordens{"documentos-os", OrdensDeServico};

} // namespace
} // namespace velvora::galeria
