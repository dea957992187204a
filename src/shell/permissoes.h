// What a profile may do. A menu item with no permission row is refused.
#pragma once

#include <QString>

namespace velvora {

struct Contexto;

// Tells the user when the answer is no.
bool VerificaPermissao(Contexto& ctx, int idPerfil, const QString& itemDeMenu);
// Whether the profile has any permission row, of whatever application.
bool PerfilTemPermissoes(Contexto& ctx, int idPerfil);

} // namespace velvora
