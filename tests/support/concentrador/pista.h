// A small forecourt, and a concentrator's library that records its calls.
#pragma once

#include "data/connection.h"
#include "shell/rotinas/posto.h"
#include "support/fixtures.h"

namespace velvora::test {

// For a database with CriaAmostra's rows: product 1 becomes a fuel, in tank 1 (10,000 litres, 1,000 at the start)
// behind the nozzles "01" and "02" of pump 1.
void MontaPista(Connection& db);
// A coupon's fuelling is issued as it ends.
void Abastece(Connection& db, const QString& bico, const QDateTime& quando, double encerrante, double litros,
              StatusAbastecimento status = StatusAbastecimento::EmitidoCF);

class ConcentradorDeTeste {
public:
    static constexpr char biblioteca[] = "concentrador.so";
    static constexpr int portaOcupada = 9;

    // Copies the library into the folder. `leituras` has a line for each nozzle that answers, as in "01 123456".
    explicit ConcentradorDeTeste(const PastaTemporaria& pasta, const QByteArray& leituras = {});
    void DefineLeituras(const QByteArray& leituras) const;
    // Those since the last call.
    QStringList Chamadas() const;

private:
    QString caminho_;
};

} // namespace velvora::test
