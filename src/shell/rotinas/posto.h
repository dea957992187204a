// Look-ups over the fuel station's tanks, pumps, nozzles and fuellings.
// `bico` is a nozzle's number on the concentrator; `idBico` is its key.
#pragma once

#include "shell/contexto.h"

namespace velvora {

int QuantidadeBicos(const Contexto& ctx);
bool ExisteBico(const Contexto& ctx, const QString& bico);
bool ExisteBomba(const Contexto& ctx, int numero);
bool ExisteTanque(const Contexto& ctx, int numero);
/// The first nozzle whose tank holds the product; empty when there is none.
QString BicoProduto(const Contexto& ctx, int produto);
/// The stock of what the nozzle's tank holds. Tanks belong to no company, so the first stock row counts.
double EstoqueTanqueBico(const Contexto& ctx, const QString& bico);
/// That of the first tank that holds the product; 0 when none does.
double RetornaCapacidadeTanque(const Contexto& ctx, int produto);

/// The column STATUS_ABASTEC.
enum class StatusAbastecimento { Pendente = 1, Afericao, EmitidoNF, EmitidoCF };
/// As the PAF-ECF files write it; empty for an unknown status.
QString TextoDoStatus(StatusAbastecimento status);

struct FiltroDeAbastecimentos {
    enum class Dias { NoDia, DesdeODia };

    QString bico;
    int produto = 0;
    StatusAbastecimento status = StatusAbastecimento::Pendente;
    QDate dia;
    Dias dias = Dias::NoDia;
};

/// Both include the time itself.
enum class Horario { Ate, APartirDe };

double LitrosBicoDia(const Contexto& ctx, const FiltroDeAbastecimentos& filtro);
double LitrosBicoHorario(const Contexto& ctx, const FiltroDeAbastecimentos& filtro, Horario horario, QTime hora);
/// How far the day's interventions moved the nozzle's totalizer.
double SomaVespebBico(const Contexto& ctx, int idBico, QDate dia);

struct Encerrante {
    int tanque = 0;
    int bomba = 0;
    QString bico;
    double EI = 0; ///< the totalizer before the fuelling
    double EF = 0; ///< and after it
    bool automatico = false;
};

enum class Encerrantes { PorItem, PorBico };

/// The totalizer readings of an order's fuel items. By nozzle, they run from its lowest to its highest.
std::vector<Encerrante> CarregaEncerrantesPedido(const Contexto& ctx, int pedido, Encerrantes agrupamento);

} // namespace velvora
