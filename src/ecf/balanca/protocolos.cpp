#include "ecf/balanca/protocolos.h"

#include <algorithm>

namespace velvora::ecf {
namespace {

using namespace std::chrono_literals;
using namespace resposta;
using enum TVEVaBALClass::Espera;

constexpr TVEVaBALClass kProtocolos[] = {
    {balGenerica, "Generica", Generica, PedirAteEstabilizar},
    {balFilizola, "Filizola", Filizola, PedirAteEstabilizar},
    {balToledo, "Toledo", Toledo},
    {.modelo = balToledo2090, .ModeloStr = "Toledo 2090", .interpretar = Toledo2090, .limpaAntesDePedir = false},
    {.modelo = balToledo2180, .ModeloStr = "Toledo 2180", .interpretar = Toledo2180, .quadros = 5},
    {balUrano, "Urano", Urano, PedirAteEstabilizar},
    {.modelo = balLucasTec, .ModeloStr = "LucasTec", .interpretar = LucasTec, .quadros = 4},
    {.modelo = balMagna, .ModeloStr = "Magna", .interpretar = Magna, .pedido = 'P'},
    {balDigitron, "Digitron", Digitron},
    {.modelo = balMagellan, .ModeloStr = "Magellan", .interpretar = Magellan, .pedido = 'W'},
    {.modelo = balUranoPOP, .ModeloStr = "Urano", .interpretar = UranoPOP, .pausaAposPedir = 600ms},
    {.modelo = balLider,
     .ModeloStr = "Lider",
     .interpretar = Lider,
     .espera = OuvirAteEstabilizar,
     .fimDaResposta = "\x02"},
    {balRinnert, "Rinnert", Rinnert, PedirAteEstabilizar},
    {balMuller, "Muller", Muller, PedirAteEstabilizar},
    {balSaturno, "Saturno", Saturno},
    {balAFTS, "AFTS", AFTS},
    {.modelo = balLibratek,
     .ModeloStr = "Libratek",
     .interpretar = Libratek,
     .espera = OuvirAteHaverPeso,
     .fimDaResposta = "\n",
     .PosIni = 7,
     .PosFim = 9},
};

} // namespace

const TVEVaBALClass& ProtocoloDe(TVEVaBALModelo modelo)
{
    const auto* protocolo = std::ranges::find(kProtocolos, modelo, &TVEVaBALClass::modelo);
    return protocolo == std::end(kProtocolos) ? kProtocolos[0] : *protocolo;
}

} // namespace velvora::ecf
