#include "gallery/galeria.h"

namespace velvora::galeria {
namespace {

void JanelaPrincipal(Estudio& estudio)
{
    estudio.Foto();
}

void Perfis(Estudio& estudio)
{
    estudio.operador.Menu("Cadastro de Usuarios");
    estudio.operador.Clica("Cadastro de Perfil");
    estudio.Foto();
    estudio.operador.Tecla(Qt::Key_F8);
    estudio.Foto("permissoes");
}

const Cena principal{"principal", JanelaPrincipal};
const Cena perfis{"perfis", Perfis};

} // namespace
} // namespace velvora::galeria
