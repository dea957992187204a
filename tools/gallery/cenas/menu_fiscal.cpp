#include "ecf/tipos.h"
#include "gallery/galeria.h"

namespace velvora::galeria {
namespace {

void MenuFiscal(Estudio& estudio)
{
    test::Operador& operador = estudio.operador;
    estudio.pasta.Gravar("ArqVerifica.ini", "[PAFECF]\nPORTA=EMULADOR\nSerial=VEVA01NF150324103000\nMODELO=" +
                                                QByteArray::number(ecf::ecfECFVirtual));
    estudio.Ctx().paf.LeArquivoINI(estudio.Ctx().instalacao, estudio.Db());
    operador.Menu("MovimentodeCaixa1");
    operador.Tecla(Qt::Key_F2);
    operador.Tecla(Qt::CTRL | Qt::ALT | Qt::Key_M);
    estudio.Foto("menu");

    operador.Escolhe("Estoque", "Estoque Parcial");
    operador.Clica("Registros do PAF-ECF");
    estudio.Foto("lista-de-estoque");
}

const Cena menuFiscal{"menu-fiscal", MenuFiscal};

} // namespace
} // namespace velvora::galeria
