#include "gallery/galeria.h"
#include "sample_db/mes_de_negocios.h"

namespace velvora::galeria {
namespace {

void Negocia(Estudio& estudio)
{
    amostra::CriaMesDeNegocios(estudio.Ctx(), 20);
}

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
    operador.Menu("Pedidos e Orçamentos");
    Localiza(estudio, "0 - Código do Pedido", "13");
    estudio.Foto("consulta");
    operador.Tecla(Qt::Key_Return);
    estudio.Foto();
    operador.Tecla(Qt::Key_F7);

    estudio.Ctx().config.ModeloPedido = ModeloDePedido::Comum;
    operador.Tecla(Qt::Key_F7);
    estudio.Db().Execute("update classificacao set tipo = 4 where tipo = 3");
    operador.Tecla(Qt::Key_F7);
}

void Compras(Estudio& estudio)
{
    test::Operador& operador = estudio.operador;
    Negocia(estudio);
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
