#include "dfe/nfse/escritores/abrasf_v1.h"

#include "dfe/nfse/leiaute/abrasf.h"

namespace velvora::nfse {

bool TNFSeW_ABRASFv1::GerarXml()
{
    Comecar();
    if (Entre(Provedor, {proProdemge, proBHISS, proNatal, proPronim, proNFSeBrasil, proTinus}))
        DefTipos = ServicoEnviar;
    else if (Provedor == proWebISS)
        DefTipos.clear();
    DeclararNameSpace();

    TNFSe& nota = Nota();
    const QString numero = SomenteNumeros(nota.IdentificacaoRps.Numero);
    nota.InfID.ID = Entre(Provedor, {proRecife, proSalvador}) ? "RPS" + numero : numero + nota.IdentificacaoRps.Serie;

    const Escrita xml(Gerador);
    xml.Raiz("Rps", Entre(Provedor, {proBetha, proNFSeBrasil}) ? QString() : Atributo, [&] {
        DescreverRpsV1(LeiauteNFSe(dfe::Leiaute(Gerador), Provedor), nota, {Identificador, QuebradeLinha});
        AnexarAssinatura();
    });
    return Terminar();
}

} // namespace velvora::nfse
