/*
 * Answers questions that several blocks ask, mostly by reading a record that the Geracao finds
 * above the current one.
 */
#include "sped/icms_ipi/comum.h"

#include "sped/icms_ipi/bloco_0.h"

namespace velvora::sped::icms_ipi {

TVEVaCodVer Versao(const Geracao& geracao)
{
    return geracao.Acima<TRegistro0000>().COD_VER;
}

TVEVaIndPerfil Perfil(const Geracao& geracao)
{
    return geracao.Acima<TRegistro0000>().IND_PERFIL;
}

bool ItemCadastrado(const Geracao& geracao, const QString& codItem)
{
    return geracao.Acima<TRegistro0001>().Registro0200.LocalizaRegistro(codItem);
}

bool Anulado(TVEVaCodSit situacao)
{
    using enum TVEVaCodSit;
    // The regular, late, complementary and special-regime situations give false, so their amounts
    // are treated as real.
    return situacao == sdCancelado || situacao == sdCanceladoExtemp || situacao == sdDoctoDenegado ||
           situacao == sdDoctoNumInutilizada;
}

} // namespace velvora::sped::icms_ipi
