// The library that plays a SAT device, and a sale to send through it.
#pragma once

#include "dfe/sat/componente.h"
#include "support/fixtures.h"
#include "support/sat/aparelho/bancada.h"

namespace velvora::test {

/// A device just switched on, which signs with a certificate of the default test authority.
class AparelhoSat {
public:
    AparelhoSat();

    static QString Arquivo();
    static QString ArquivoSemExtrairLogs();

    BancadaDoSat* operator->() const { return bancada_; }

    /// Gives the component this library, its activation code and an emitter, and initialises it.
    void Liga(sat::TVEVaSAT& componente) const;

private:
    PastaTemporaria pasta_;
    Biblioteca biblioteca_;
    BancadaDoSat* bancada_;
};

/// Fuel, an item with a discount and one with a surcharge: 202,24, paid with 150,00 in cash and 60,00 by card.
void PreencheVenda(sat::TVEVaSAT& componente);

/// A complete cancellation of a CF-e, every field of its layout filled, as a file holds it.
QByteArray CancelamentoCompleto();

/// What the device gives its first two documents.
inline constexpr const char* kChaveDaVenda = "35240311222333000181599000040190045671234562";
inline constexpr const char* kChaveDoCancelamento = "35240311222333000181599000040190045681234565";

} // namespace velvora::test
