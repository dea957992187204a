// The fuel movement by day, tank and nozzle, as the LMC book and block 1 of the EFD show it. It is worked out from the
// tanks' initial stock, the finalised purchases and the fuellings. Every volume is in litres, to the millilitre.
//
// A book that opens on the first of a month keeps what each tank held the evening before when the company has closed
// that month's stock (`estoque_tanques`), and a later book opens from the latest such closing that still stands, so
// that its cost is that of the days since, not of the station's whole history.
#pragma once

#include "base/periodo.h"

#include <QString>

#include <vector>

namespace velvora {
class Connection;
}

namespace velvora::posto {

// Nothing records a measured stock, so the physical closing is the book stock and there is no loss or gain.
struct Volumes {
    double EST_ABERTURA = 0;
    double VOL_ENTRADA = 0;
    double VOL_DISPONIVEL = 0;
    double VOL_SAIDA = 0; // without the gaugings, which are poured back
    double EST_ESCRITURAL = 0;
    double VAL_AJUSTE_PERDA = 0;
    double VAL_AJUSTE_GANHO = 0;
    double FECH_FISICO = 0;
};

struct MovimentoDoBico {
    QString NUM_BICO;
    // The day's first intervention on it, if there was one.
    QString NR_INTERV = {};
    QString MOT_INTERV = {};
    QString NOM_INTERV = {};
    QString CNPJ_INTERV = {};
    QString CPF_INTERV = {};
    // The totalizer at the end and at the start of the day. An idle nozzle keeps its last reading.
    double VAL_FECHA = 0;
    double VAL_ABERT = 0;
    double VOL_AFERI = 0;
    double VOL_VENDAS = 0;
};

struct MovimentoDoTanque : Volumes {
    int ID_TANQUE = 0;
    int NUM_TANQUE = 0;
    std::vector<MovimentoDoBico> bicos;
};

struct MovimentoDoCombustivel : Volumes {
    int ID_PRODUTO = 0;
    QDate DATA_EMISSAO;
    std::vector<MovimentoDoTanque> tanques;
};

// One entry for each day on which a fuel came in or went out, by day and then by product. Tanks and fuellings belong to
// no company: `empresa` chooses the purchases. A purchase names no tank, so the tanks of one fuel share it by capacity.
std::vector<MovimentoDoCombustivel> RetornaMovCombustivel(Connection& db, Periodo periodo, int empresa);

// What the book says that the fuel's tanks hold at the end of `dia`.
double EstoqueEscritural(Connection& db, int produto, QDate dia, int empresa);

} // namespace velvora::posto
