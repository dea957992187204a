#include "dfe/nfse/componente.h"
#include "dfe/nfse/rps_de_teste.h"
#include "gallery/cenas/logo_de_exemplo.h"
#include "gallery/galeria.h"
#include "store/dm_veva.h"

namespace velvora::galeria {
namespace {

using namespace nfse;

/// The note as the provider gave it back, printed by the program's own layout.
void Imprime(Estudio& estudio, const std::function<void(TNFSe&, TVEVaNFSeDANFSeClass&)>& ajusta)
{
    TVEVaNFSe& componente = *estudio.Servicos().veva->VEVaNFSe1;
    TVEVaNFSeDANFSeClass& danfse = *componente.DANFSE();
    danfse.Logo = SalvaLogoDeExemplo(estudio.pasta.Caminho(), "prefeitura.png", {120, 120}, "SP");
    danfse.PrestLogo = SalvaLogoDeExemplo(estudio.pasta.Caminho(), "oficina.png", {160, 80}, "Oficina");
    danfse.Prefeitura = "PREFEITURA DO MUNICÍPIO DE SÃO PAULO\nSECRETARIA MUNICIPAL DA FAZENDA";
    TNFSe& nota = componente.NotasFiscais.Add().NFSe = nfse::test::RpsCompleto();
    nota.Numero = "202600000000042";
    nota.CodigoVerificacao = "A1B2-C3D4-E5F6-G7H8";
    nota.PrestadorServico.IdentificacaoPrestador.Cnpj = "11222333000181";
    for (TItemServicoCollectionItem& item : nota.Servico.ItemServico)
        item.ValorTotal = item.ValorServicos;
    ajusta(nota, danfse);
    componente.NotasFiscais.Imprimir();
    componente.NotasFiscais.Clear();
}

const Cena cenas[] = {
    {"nfse-danfse", [](Estudio& estudio) { Imprime(estudio, [](TNFSe&, TVEVaNFSeDANFSeClass&) {}); }},
    {"nfse-danfse-cancelada-com-canhoto",
     [](Estudio& estudio) {
         Imprime(estudio, [](TNFSe& nota, TVEVaNFSeDANFSeClass& danfse) {
             nota.Cancelada = snSim;
             nota.Transportadora = {"Transportes Rápidos Ltda",
                                    "11222333000181",
                                    "123456789",
                                    "ABC1D23",
                                    "Rua do Porto, 9",
                                    3550308,
                                    "São Paulo",
                                    "SP",
                                    1058,
                                    "Brasil",
                                    tfTomador};
             danfse.ImprimeCanhoto = true;
             danfse.ExpandirLogoMarca = true;
         });
     }},
};

} // namespace
} // namespace velvora::galeria
