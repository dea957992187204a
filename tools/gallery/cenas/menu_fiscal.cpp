/*
 * Opens the fiscal menu from the cash movement window, with an emulated fiscal printer set in an
 * INI file, and photographs the menu and the list of a partial stock report. The INI has to be
 * written and read before the window opens.
 */
#include "ecf/tipos.h"
#include "gallery/galeria.h"

namespace velvora::galeria {
namespace {

void MenuFiscal(Estudio& estudio)
{
    test::Operador& operador = estudio.operador;
    // MODELO is the number of the enum value, taken from ecf::ecfECFVirtual so that the file
    // follows the enum.
    estudio.pasta.Gravar("ArqVerifica.ini", "[PAFECF]\nPORTA=EMULADOR\nSerial=VEVA01NF150324103000\nMODELO=" +
                                                QByteArray::number(ecf::ecfECFVirtual));
    estudio.Ctx().paf.LeArquivoINI(estudio.Ctx().instalacao, estudio.Db());
    operador.Menu("MovimentodeCaixa1");
    operador.Tecla(Qt::Key_F2);
    operador.Tecla(Qt::CTRL | Qt::ALT | Qt::Key_M);
    estudio.Foto("menu");

    operador.Escolhe("Estoque", "Estoque Parcial");
    operador.Clica("Registros do PAF-ECF");
    // The search is opened anew for both products, and the double click needs the product's full
    // description as the list shows it.
    for (const QString produto : {"ARROZ AGULHINHA TIPO 1 5KG", "CAFÉ TORRADO E MOÍDO 500G"}) {
        operador.Clica("Incluir");
        operador.Preenche("Localizar", produto);
        operador.Tecla(Qt::Key_Return);
        operador.DuploClique(produto);
    }
    estudio.Foto("lista-de-estoque");
}

const Cena menuFiscal{"menu-fiscal", MenuFiscal};

} // namespace
} // namespace velvora::galeria
