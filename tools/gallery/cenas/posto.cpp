/*
 * Creates a fiscal month for a fuel station, then photographs its tanks, pumps, nozzles, Z
 * reductions and D1 notes, and finally runs the fuel movement book. The month comes first so that
 * the windows have data to show.
 */
#include "gallery/galeria.h"
#include "sample_db/mes_de_negocios.h"

namespace velvora::galeria {
namespace {

void PostoEmAtividade(Estudio& estudio)
{
    test::Operador& operador = estudio.operador;
    amostra::CriaMesFiscal(estudio.Ctx(), 10);
    // Pairs a menu item with the name of its picture. The window is closed at the end of a turn,
    // so the next item starts from the main window again.
    for (const auto& [item, nome] : {std::pair{"Cadastro de Tanque", "tanques"},
                                     {"Cadastro de Bomba", "bombas"},
                                     {"Cadastro de Combustivel", "bicos"},
                                     {"Cadastro de Reduções Z", "reducoes"},
                                     {"Emissão Série D1", "notas"}}) {
        operador.Menu(item);
        estudio.Foto(nome);
        operador.FechaJanela();
    }
    // No Foto call follows here: the scene ends with F2 in the book's window.
    operador.Menu("LivrodemovimentaodecombustvelLMC2");
    operador.Tecla(Qt::Key_F2);
}

const Cena posto{"posto", PostoEmAtividade};

} // namespace
} // namespace velvora::galeria
