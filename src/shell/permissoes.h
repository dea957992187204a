// What a profile may do. A menu item with no permission row is refused.
#pragma once

#include <QString>

namespace velvora {

struct Contexto;

// Tells the user when the answer is no.
bool VerificaPermissao(Contexto& ctx, int idPerfil, const QString& itemDeMenu);
// Tells nothing.
bool PermissaoConcedida(Contexto& ctx, int idPerfil, const QString& itemDeMenu);
// What a refusal says, naming the item when its caption is given.
QString MensagemSemPermissao(const QString& legenda = {});
// Whether the profile has any permission row, of whatever application.
bool PerfilTemPermissoes(Contexto& ctx, int idPerfil);

} // namespace velvora
