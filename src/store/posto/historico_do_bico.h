// What the fuellings and the interventions say of one nozzle, for the control of its totalizer.
#pragma once

#include "data/connection.h"
#include "shell/rotinas/posto.h"

#include <optional>

namespace velvora::posto {

class HistoricoDoBico {
public:
    // `numero` is the nozzle's on the concentrator, and `id` its key.
    HistoricoDoBico(Connection& db, int id, QString numero) : db_(db), id_(id), numero_(std::move(numero)) {}

    // Whether it fuelled on the day.
    bool VerificaMovtoBicoAbast(QDate dia) const;
    // Whether a coupon was issued for it after the day.
    bool VerificaMovimentoBico(QDate dia) const;
    // Whether it fuelled after the day against a note, with no coupon.
    bool VerificaMovimentoBicoNF(QDate dia) const;

    // The reading after its last fuelling up to the day; 0 when there is none.
    double RetornaEncerranteUltZ(QDate dia) const;
    // The day's highest reading.
    double RetornaEncerranteFim(QDate dia) const;

    // The litres with a coupon issued after the day, and those fuelled after it against a note.
    double RetornaQuantVendida(QDate dia) const;
    // The same on the day itself, before or after an hour.
    double RetornaQuantVendidaPeriodo(QDate dia, QTime hora, Horario horario) const;

    struct Vespeb {
        double variacao = 0; // how far the day's interventions moved the totalizer
        double encerranteIn = 0;
    };
    Vespeb RetornaDadosVespeb(QDate dia) const;

    struct Descontinuidade {
        double encerranteOut = 0; // when the nozzle was stopped
        double encerranteIn = 0;  // when it went back to work
        QTime hora;
    };
    // The day's first intervention.
    std::optional<Descontinuidade> RetornaDadosDescontinuidade(QDate dia) const;

private:
    Row Consulta(const QString& colunas, const QString& condicao, Params parametros) const;

    Connection& db_;
    int id_;
    QString numero_;
};

} // namespace velvora::posto
