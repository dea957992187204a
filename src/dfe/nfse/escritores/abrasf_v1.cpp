/*
 * Writes one RPS in the first ABRASF layout: the provider's profile settles the types prefix, the
 * identifier and the root's attributes, then the shared layout description writes the body.
 */
#include "dfe/nfse/escritores/abrasf_v1.h"

#include "dfe/nfse/leiaute/abrasf.h"

namespace velvora::nfse {

bool TNFSeW_ABRASFv1::GerarXml()
{
    Comecar();
    const PerfilV1& perfil = Perfil(Provedor).v1;
    if (perfil.Tipos == TiposV1::DoServico)
        DefTipos = ServicoEnviar;
    else if (perfil.Tipos == TiposV1::Nenhum)
        DefTipos.clear();
    DeclararNameSpace();

    TNFSe& nota = Nota();
    const QString numero = SomenteNumeros(nota.IdentificacaoRps.Numero);
    // Number 12 with series A gives RPS12 under the prefixed form, which drops the series, and 12A
    // otherwise.
    nota.InfID.ID = perfil.IdComPrefixoRps ? "RPS" + numero : numero + nota.IdentificacaoRps.Serie;

    const Escrita xml(Gerador);
    xml.Raiz("Rps", perfil.RpsSemAtributo ? DeclaracaoDoPrefixo() : Atributo, [&] {
        DescreverRpsV1(LeiauteNFSe(dfe::Leiaute(Gerador), Provedor), nota, {Identificador, QuebradeLinha});
        AnexarAssinatura();
    });
    return Terminar();
}

} // namespace velvora::nfse
