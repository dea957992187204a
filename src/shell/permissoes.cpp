#include "shell/permissoes.h"

#include "shell/contexto.h"

namespace velvora {

bool PermissaoConcedida(Contexto& ctx, int idPerfil, const QString& itemDeMenu)
{
    const Value permite =
        ctx.db.Scalar("select permite from usuarios_permissoes where menuitem = :item and id_perfil = :perfil"
                      " and upper(nome_app) = :aplicativo",
                      {{"item", itemDeMenu}, {"perfil", idPerfil}, {"aplicativo", ctx.NomeAplicativo.toUpper()}});
    return permite == "S";
}

QString MensagemSemPermissao(const QString& legenda)
{
    const QString ponto = legenda.isEmpty() ? QString() : QString(" (%1)").arg(legenda);
    return "Usuário não tem permissão nesse ponto do aplicativo" + ponto + ". Verifique!!!";
}

bool VerificaPermissao(Contexto& ctx, int idPerfil, const QString& itemDeMenu)
{
    if (PermissaoConcedida(ctx, idPerfil, itemDeMenu))
        return true;
    ctx.prompts.Avisar(MensagemSemPermissao());
    return false;
}

bool PerfilTemPermissoes(Contexto& ctx, int idPerfil)
{
    return ctx.db.Exists("select id from usuarios_permissoes where id_perfil = :perfil", {{"perfil", idPerfil}});
}

} // namespace velvora
